/*
 * Lists the base vehicles as rows in a container and reacts to a press on one. A row's name
 * carries its vehicle ID: 填行 writes it and 行ID parses it back on the press, so the click handler
 * needs nothing but the row. An unlocked choice is stored in 加载机型 and handed to the variant panel,
 * while a locked one ends at the unlock panel. Rows are kept between openings, refilled from the
 * front, and the surplus is hidden rather than destroyed.
 */
#include "game/ui/选择机型.h"

#include <charconv>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/player/加载机型.h"
#include "game/core/机型参数类.h"
#include "game/ui/选择机型皮肤.h"

namespace 机型列表 {

// Ask for indices in rising order without gaps: past the end a single copy is appended, so with 2
// rows both i = 2 and i = 5 yield the new third row.
eng::Object* 取行(eng::Object& 列表, size_t i) {
  if (i < 列表.child_count()) return 列表.child(i);
  eng::Object* first = 列表.child(0);
  if (!first) return nullptr;
  return eng::engine().instantiate(*first, &列表);
}

void 填行(eng::Object& 行, const 机型参数类& v) {
  行.name = std::to_string(v.ID);
  if (eng::Object* n = 行.find_child("名称/Text"))
    if (auto* t = n->get<eng::UiText>()) t->text = v.Name;
  if (eng::Object* img = 行.find_child("Image"))
    if (auto* i = img->get<eng::UiImage>()) i->sprite = v.图片地址;
  if (eng::Object* lock = 行.find_child("锁定")) lock->set_active(!v.解锁);
  行.set_active(true);
}

void 隐藏其余行(eng::Object& 列表, size_t from) {
  for (size_t i = from; i < 列表.child_count(); ++i)
    if (eng::Object* r = 列表.child(i)) r->set_active(false);
}

// The whole name must parse: "101" gives 101, while "101x", an empty name or a number too large
// for int gives 0.
int 行ID(const eng::Object& 行) {
  int id = 0;
  const std::string& s = 行.name;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
  return ec == std::errc() && p == s.data() + s.size() ? id : 0;
}

void 打开未解锁面板(eng::Object* 面板, const 机型参数类& v) {
  if (!面板) {
    eng::log_warning("载具未解锁: no panel to show \"" + v.Name + "\"'s unlock condition");
    return;
  }
  if (eng::Object* t = 面板->find_child("标题"))
    if (auto* x = t->get<eng::UiText>()) x->text = "载具未解锁";
  if (eng::Object* t = 面板->find_child("内容"))
    if (auto* x = t->get<eng::UiText>()) x->text = "解锁条件:" + v.解锁条件说明;
  面板->set_active(true);
}

void 设置显示(eng::Animator* anim, const char* 标志, eng::Object* 面板, bool on) {
  if (anim) anim->set_bool(标志, on);
  if (面板) 面板->set_active(on);
}

}  // namespace 机型列表

void 加载与选择机型::on_create() { 脚本 = eng::Ref<加载与选择机型>(this); }

void 加载与选择机型::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void 加载与选择机型::打开UI() {
  机型列表::设置显示(anim.get(), k标志, 面板.get(), true);
  加载机型列表();
}

void 加载与选择机型::加载机型列表() {
  eng::Object* box = 列表.get();
  if (!box) return;
  size_t i = 0;
  for (const auto& [id, v] : 字典::机型) {
    // 101 and 201 pass; 102 is a variant and is left to the variant panel.
    if (id % 100 != 1) continue;
    eng::Object* row = 机型列表::取行(*box, i);
    if (!row) break;
    机型列表::填行(*row, v);
    if (auto* b = row->get<eng::UiButton>()) {
      // A reused row still has the handler from the last fill; without the removal one press would
      // run 选择机型 several times.
      b->on_click.remove(this, this);
      b->on_click.add(this, this, [this, r = row->ref()] {
        if (eng::Object* o = r.get()) 选择机型(*o);
      });
    }
    ++i;
  }
  机型列表::隐藏其余行(*box, i);
}

void 加载与选择机型::选择机型(eng::Object& 行) {
  const int id = 机型列表::行ID(行);
  const 机型参数类* v = 字典::机型.find(id);
  if (!v) return;
  // Set before the lock test, so it also records a locked press, unlike 加载机型ID below.
  选中载具 = id;
  if (!v->解锁) {
    机型列表::打开未解锁面板(未解锁面板.get(), *v);
    return;
  }
  加载机型::加载机型ID = id;
  if (选择机型皮肤* s = 选择皮肤.get()) s->打开UI(id);
}

void 加载与选择机型::按钮_返回() { 关闭UI(); }

void 加载与选择机型::关闭UI() { 机型列表::设置显示(anim.get(), k标志, 面板.get(), false); }
