/*
 * Moves texts from posting threads to the screen in two stages. Static calls put them in one queue
 * shared under mutex_; on_frame then ages the copies on show and takes at most one new text, which
 * 显示 turns into a clone of the template. The list of clones belongs to the panel and has no lock,
 * so code that reads or edits it has to run on the main loop. Posting needs a panel registered by
 * on_create first.
 */
#include "game/ui/系统消息面板.h"

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"

void 系统消息面板::添加消息(const std::string& text, float seconds) {
  std::lock_guard lock(mutex_);
  // Nobody to show it to: the message is lost, as it would be on a screen without the panel.
  if (!接收面板_) return;
  queue_.push_back({text, seconds});
  while (queue_.size() > kMaxQueued) queue_.pop_front();
}

std::deque<系统消息面板::消息> 系统消息面板::取出全部() {
  std::lock_guard lock(mutex_);
  std::deque<消息> out;
  out.swap(queue_);
  return out;
}

size_t 系统消息面板::排队数量() {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void 系统消息面板::清空() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

void 系统消息面板::撤回(const std::string& 前缀) {
  // An empty prefix matches every text and so withdraws them all; a text shorter than the prefix
  // does not match.
  auto 匹配 = [&前缀](const std::string& t) { return t.compare(0, 前缀.size(), 前缀) == 0; };
  {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const 消息& m) { return 匹配(m.内容); });
  }
  if (系统消息面板* p = 脚本.get())
    for (auto it = p->显示中_.begin(); it != p->显示中_.end();) {
      if (!匹配(it->内容)) {
        ++it;
        continue;
      }
      if (eng::Object* o = it->物体.get()) eng::destroy(o);
      it = p->显示中_.erase(it);
    }
}

void 系统消息面板::on_create() {
  if (!脚本) 脚本 = eng::Ref<系统消息面板>(this);
  std::lock_guard lock(mutex_);
  if (!接收面板_) 接收面板_ = this;
}

void 系统消息面板::on_destroy() {
  {
    // The network thread reads the panel under this lock: it never sees a panel being destroyed.
    std::lock_guard lock(mutex_);
    // A second panel that was never the receiver must not cut off the one that is.
    if (接收面板_ == this) 接收面板_ = nullptr;
  }
  if (脚本.get() == this) 脚本.reset();
}

void 系统消息面板::on_frame() {
  // Real time: messages keep counting down while the game is paused.
  const float dt = eng::time().unscaled_dt;
  for (auto it = 显示中_.begin(); it != 显示中_.end();) {
    it->剩余 -= dt;
    eng::Object* o = it->物体.get();
    if (o && it->剩余 > 0) {
      ++it;
      continue;
    }
    if (o) eng::destroy(o);
    it = 显示中_.erase(it);
  }

  std::optional<消息> next;
  {
    std::lock_guard lock(mutex_);
    // Only the panel the messages go to takes them.
    if (接收面板_ != this || queue_.empty()) return;
    // Moved out under the lock but shown after it is released, so cloning a template does not hold
    // up posting threads.
    next = std::move(queue_.front());
    queue_.pop_front();
  }
  显示(std::move(*next));
}

void 系统消息面板::显示(消息 m) {
  const eng::Object* 模板 = 样板.get();
  if (!模板) {
    if (!已提示无样板_) eng::log_warning("系统消息面板: 没有消息样板, 消息无法显示");
    已提示无样板_ = true;
    return;
  }
  eng::Object* parent = 列表.get();
  eng::Object* o = eng::engine().instantiate(*模板, parent ? parent : &object());
  if (!o) return;
  o->set_local_position({0, 0, 0});
  o->set_local_scale({1, 1, 1});
  o->set_active(true);
  if (eng::Object* t = o->find_child("Text"))
    if (auto* text = t->get<eng::UiText>()) text->text = m.内容;
  显示中_.push_back({o->ref(), std::move(m.内容), m.持续时间});
}

std::vector<std::string> 系统消息面板::显示中() const {
  std::vector<std::string> out;
  for (const auto& s : 显示中_)
    if (const eng::Object* o = s.物体.get(); o && !o->destroyed_pending()) out.push_back(s.内容);
  return out;
}

std::string 系统消息面板::当前消息() const {
  // Entries are appended as they appear, so the search for the newest runs from the back.
  for (auto it = 显示中_.rbegin(); it != 显示中_.rend(); ++it)
    if (const eng::Object* o = it->物体.get(); o && !o->destroyed_pending()) return it->内容;
  return {};
}
