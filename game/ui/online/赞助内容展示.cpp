/*
 * Fills the content view from one sponsor row and plays the sounds listed there. 打开 runs the same
 * pass over pictures, sounds and messages: reuse the children present, clone child 0 when they run
 * out, hide the rest. A sound entry's object name holds its index, which 按钮_播放音效 parses to find
 * the clip in the row still referenced by 内容. The handle 正在播放 lets a new sound or closing the view
 * end the previous one.
 */
#include "game/ui/online/赞助内容展示.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/online/赞助内容.h"
#include "game/ui/播放音效.h"

namespace {

/// Entry i of the list: child i, or a clone of child 0; active. None without a first child.
eng::Object* 条目(eng::Object& list, std::vector<eng::Object*>& rows, size_t i) {
  // Callers ask for indexes in ascending order, so a clone pushed to the end of rows lands exactly
  // at index i.
  if (i < rows.size()) {
    rows[i]->set_active(true);
    return rows[i];
  }
  if (rows.empty()) return nullptr;
  eng::Object* o = eng::engine().instantiate(*rows[0], &list);
  if (!o) return nullptr;
  o->set_local_scale({1, 1, 1});
  o->set_local_position({0, 0, 0});
  o->set_active(true);
  rows.push_back(o);
  return o;
}

std::vector<eng::Object*> 子物体(eng::Object& parent) {
  std::vector<eng::Object*> out;
  for (const auto& ch : parent.children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending()) out.push_back(o);
  return out;
}

void 隐藏其余(std::vector<eng::Object*>& rows, size_t from) {
  for (size_t i = from; i < rows.size(); ++i) rows[i]->set_active(false);
}

void 写字(eng::Object& o, const std::string& text) {
  if (eng::Object* t = o.find_child("Text"))
    if (auto* label = t->get<eng::UiText>()) label->text = text;
}

}  // namespace

void 赞助内容展示::on_create() {
  if (!脚本) 脚本 = eng::Ref<赞助内容展示>(this);
}

void 赞助内容展示::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 赞助内容展示::打开(赞助内容& row) {
  内容 = eng::Ref<赞助内容>(&row);
  object().set_local_position({0, 0, 0});

  if (eng::Object* list = 图片列表.get()) {
    auto rows = 子物体(*list);
    size_t n = 0;
    for (const std::string& pic : row.图片) {
      eng::Object* e = 条目(*list, rows, n);
      if (!e) break;
      ++n;
      if (eng::Object* icon = e->find_child("图标"))
        if (auto* img = icon->get<eng::UiImage>()) img->sprite = pic;
    }
    // n counts the entries filled: with 3 pictures and 5 children, children 3 and 4 are hidden.
    隐藏其余(rows, n);
  }
  if (eng::Object* list = 音乐列表.get()) {
    auto rows = 子物体(*list);
    size_t n = 0;
    for (const std::string& clip : row.音效文件) {
      eng::Object* e = 条目(*list, rows, n);
      if (!e) break;
      // Named before n advances, so the name equals the clip's position in 音效文件.
      e->name = std::to_string(n);
      ++n;
      // A clip is named by the last part of its resource path.
      写字(*e, clip.substr(clip.find_last_of('/') + 1));
      if (auto* b = e->get<eng::UiButton>()) {
        // Entries are reused each time the view opens. Without this removal a second opening would
        // leave two listeners on the button.
        b->on_click.remove(this, this);
        // The entry is captured as a handle, so the listener does nothing once the object is gone.
        b->on_click.add(this, this, [this, r = e->ref()] {
          if (eng::Object* o = r.get()) 按钮_播放音效(*o);
        });
      }
    }
    隐藏其余(rows, n);
  }
  if (eng::Object* list = 留言列表.get()) {
    auto rows = 子物体(*list);
    size_t n = 0;
    for (const std::string& text : row.数据.留言) {
      eng::Object* e = 条目(*list, rows, n);
      if (!e) break;
      e->name = std::to_string(n);
      ++n;
      写字(*e, text);
    }
    隐藏其余(rows, n);
  }
}

void 赞助内容展示::按钮_关闭() {
  object().set_local_position(k关闭位置);
  if (eng::Object* o = 正在播放.get()) eng::destroy(o);
  正在播放.reset();
}

void 赞助内容展示::按钮_播放音效(eng::Object& entry) {
  赞助内容* row = 内容.get();
  // The row may have been destroyed while the view was open, and the clip names live in it.
  if (!row) return;
  int index = -1;
  const std::string& name = entry.name;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be a number within the list: "3" passes if there are at least four clips,
  // while "3x" fails because parsing stops before the end.
  if (ec != std::errc{} || p != name.data() + name.size() || index < 0 ||
      size_t(index) >= row->音效文件.size()) {
    eng::log_warning("赞助内容展示: 没有这个音效: " + name);
    return;
  }
  // One sound at a time.
  if (eng::Object* old = 正在播放.get()) eng::destroy(old);
  eng::Object* o = 播放音效::播放一次音效(主摄像机.get(), {row->音效文件[size_t(index)]});
  正在播放 = o ? o->ref() : eng::Ref<eng::Object>{};
}
