/*
 * Passes messages from any thread to a label on the main loop. 添加消息 fills the shared queue_ under
 * mutex_; on_frame moves it into 待显示_, which needs no lock, and shows one message at a time until
 * its seconds run out.
 */
#include "game/ui/系统消息面板.h"

#include "engine/core/engine.h"
#include "engine/core/ui_graphics.h"

void 系统消息面板::添加消息(const std::string& text, float seconds) {
  std::lock_guard lock(mutex_);
  queue_.push_back({text, seconds});
  while (queue_.size() > kMaxQueued) queue_.pop_front();
}

std::deque<系统消息面板::消息> 系统消息面板::取出全部() {
  std::lock_guard lock(mutex_);
  std::deque<消息> out;
  // The swap empties the queue in one step, so posting threads wait only briefly.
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

void 系统消息面板::on_create() {
  if (!脚本) 脚本 = eng::Ref<系统消息面板>(this);
}

void 系统消息面板::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 系统消息面板::on_frame() {
  for (auto& m : 取出全部()) {
    待显示_.push_back(std::move(m));
    while (待显示_.size() > kMaxQueued) 待显示_.pop_front();
  }
  // Real time: messages keep counting down while the game is paused.
  剩余_ -= eng::time().unscaled_dt;
  if (剩余_ <= 0) {
    if (!待显示_.empty()) {
      当前_ = std::move(待显示_.front());
      待显示_.pop_front();
      剩余_ = 当前_.持续时间;
    } else {
      当前_ = {};
      // Held at zero while idle, so 剩余时间() does not drift below it.
      剩余_ = 0;
    }
  }
  if (eng::Object* o = 文字.get()) {
    if (auto* t = o->get<eng::UiText>()) t->text = 当前_.内容;
    if (o->active_self() != !当前_.内容.empty()) o->set_active(!当前_.内容.empty());
  }
}
