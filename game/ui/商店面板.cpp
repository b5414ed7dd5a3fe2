/*
 * Connects the panel's objects to the shop model and draws its offers. 打开 binds first, handing the
 * shop the panel's text, swatch and animator references, then asks it to open; the shop's refresh
 * event calls 刷新条目. Button presses are passed on to the model, with each entry's object name
 * carrying the ID to buy. on_frame closes the panel once UI管理 reports no open UI.
 */
#include "game/ui/商店面板.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/items/商店系统.h"
#include "game/ui/UI管理.h"

namespace {

eng::Ref<eng::UiText> 文字组件(const eng::Ref<eng::Object>& o) {
  eng::Object* p = o.get();
  return eng::Ref<eng::UiText>(p ? p->get<eng::UiText>() : nullptr);
}

void 写文字(eng::Object& 项, const char* 子, const std::string& 文本) {
  if (eng::Object* c = 项.find_child(子))
    if (auto* t = c->get<eng::UiText>(); t && t->text != 文本) t->text = 文本;
}

void 显示(eng::Object* o, bool 开) {
  if (o && o->active_self() != 开) o->set_active(开);
}

}  // namespace

商店系统* 商店面板::商店() { return 商店系统::脚本.get(); }

eng::Animator* 商店面板::动画() {
  if (eng::Animator* a = anim.get()) return a;
  return object().get<eng::Animator>();
}

bool 商店面板::已打开() const {
  const 商店系统* s = 商店系统::脚本.get();
  return s && s->激活;
}

void 商店面板::绑定(商店系统& s) {
  // The shop outlives the scene: each run scene's panel takes the texts over.
  s.anim = eng::Ref<eng::Animator>(动画());
  s.材料数 = 文字组件(材料数);
  s.容量数 = 文字组件(容量数);
  s.升级价格 = 文字组件(升级价格);
  s.扩容价格 = 文字组件(扩容价格);
  s.刷新价格 = 文字组件(刷新价格);
  if (eng::Object* 行 = 等级行.get())
    for (size_t i = 0; i < s.等级划分.size(); ++i) {
      // Cell i belongs to tier i; tiers past the last cell are left as they are.
      eng::Object* 格 = 行->child(i);
      ::道具等级划分& t = s.等级划分[i];
      if (!格) break;
      if (eng::Object* c = 格->find_child("颜色")) t.等级显示 = eng::Ref<eng::UiImage>(c->get<eng::UiImage>());
      if (eng::Object* p = 格->find_child("概率")) t.概率显示 = eng::Ref<eng::UiText>(p->get<eng::UiText>());
      写文字(*格, "名称", t.等级名称);
    }
  // Removed first, since 绑定 runs at creation and again at every opening; one refresh must not
  // redraw the row several times.
  s.显示刷新事件.remove(this, this);
  s.显示刷新事件.add(this, this, [this] { 刷新条目(); });
  已绑定_ = eng::Ref<商店系统>(&s);
}

void 商店面板::打开() {
  商店系统* s = 商店();
  if (!s) {
    显示(不可用提示.get(), true);
    return;
  }
  // Bound again at every opening: a run start gives the shop fresh tier records.
  绑定(*s);
  s->打开UI();
  // The nightmare mode has no shop: the model refuses to open.
  显示(不可用提示.get(), !s->激活);
  if (!s->激活)
    if (eng::Animator* a = 动画()) a->set_bool("激活", true);
}

void 商店面板::关闭() {
  显示(不可用提示.get(), false);
  if (eng::Animator* a = 动画()) a->set_bool("激活", false);
  if (商店系统* s = 商店(); s && s->激活) s->关闭UI();
}

void 商店面板::按钮_刷新() {
  if (商店系统* s = 商店()) s->按钮_刷新();
}

void 商店面板::按钮_升级() {
  if (商店系统* s = 商店()) s->按钮_升级();
}

void 商店面板::按钮_扩容() {
  if (商店系统* s = 商店()) s->按钮_扩容();
}

void 商店面板::购买(eng::Object& 项) {
  商店系统* s = 商店();
  if (!s) return;
  try {
    // A name that is not a number makes stoi throw, and the press buys nothing.
    s->按钮_购买(std::stoi(项.name));
  } catch (...) {
  }
}

void 商店面板::刷新条目() {
  商店系统* s = 商店();
  eng::Object* 容器 = 列表.get();
  if (!s || !容器) return;
  size_t i = 0;
  for (int ID : s->商店物品) {
    const 配件类* row = 字典::道具.find(ID);
    if (!row) continue;
    // i counts the entries filled, not the shop's slots: an ID without a catalogue row leaves no
    // gap, and the next offer takes this child.
    eng::Object* 项 = 容器->child(i);
    if (!项) {
      // The first child is the pattern for further entries, so a container without children shows
      // no offers.
      eng::Object* 首项 = 容器->child(0);
      if (!首项) break;
      项 = eng::instantiate(*首项, 首项->position(), 首项->angle(), 容器);
      if (!项) break;
    }
    项->name = std::to_string(ID);
    if (auto* img = 项->get<eng::UiImage>()) img->color = 商店系统::等级颜色(ID);
    写文字(*项, "名称", row->Name);
    写文字(*项, "材料", std::to_string(row->所需材料数));
    if (eng::Object* 图标 = 项->find_child("图标"))
      if (auto* img = 图标->get<eng::UiImage>()) {
        img->sprite = row->图片;
        img->color.a = row->图片.empty() ? 0.0f : 1.0f;
      }
    if (auto* b = 项->get<eng::UiButton>()) {
      // Entries are reused, so the old handler goes first; otherwise one press would buy once per
      // past refresh.
      b->on_click.clear();
      b->on_click.add(this, b, [this, r = 项->ref()] {
        if (eng::Object* e = r.get()) 购买(*e);
      });
    }
    显示(项, true);
    ++i;
  }
  // Read before the loop below moves i on to the child count.
  const bool 空 = i == 0;
  for (; i < 容器->child_count(); ++i) 显示(容器->child(i), false);
  显示(空货架提示.get(), 空);
}

std::vector<int> 商店面板::显示中的ID() const {
  std::vector<int> out;
  eng::Object* 容器 = 列表.get();
  for (size_t i = 0; 容器 && i < 容器->child_count(); ++i)
    if (eng::Object* 项 = 容器->child(i); 项 && 项->active_self()) try {
        out.push_back(std::stoi(项->name));
      } catch (...) {
      }
  return out;
}

void 商店面板::on_create() {
  if (eng::Object* c = 列表.get())
    for (size_t i = 0; i < c->child_count(); ++i) 显示(c->child(i), false);
  if (商店系统* s = 商店()) 绑定(*s);
}

void 商店面板::on_destroy() {
  // The shop can outlive the panel, and the handler it holds captures this.
  if (商店系统* s = 已绑定_.get()) s->显示刷新事件.remove(this, this);
}

void 商店面板::on_frame() {
  if (UI管理::是否打开UI) return;
  // A refused or missing shop does not count as open, so the visible notice is checked as well.
  if (已打开() || (不可用提示.get() && 不可用提示->active_self())) 关闭();
}
