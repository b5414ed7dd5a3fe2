/*
 * Keeps a catalogue of vehicles while management mode is on and shows one at a time. on_frame
 * compares UI管理::是否打开UI with 已打开_ and acts on the change: opening builds the catalogue through
 * 打开UI, closing restores the markers and empties it. The two buttons only move number; 界面切换 then
 * brings it back into range and redraws the count, picture, slot markers and status. The status is
 * drawn by that same step, not by each frame.
 */
#include "game/ui/装载武器界面切换.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/allies/友方属性.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/core/生物属性.h"
#include "game/core/生物登记表.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"

namespace {

void 写文字(eng::Object* o, const std::string& 文本) {
  if (o)
    if (auto* t = o->get<eng::UiText>(); t && t->text != 文本) t->text = 文本;
}

void 可交互(const eng::Ref<eng::Object>& o, bool 可以) {
  if (eng::Object* p = o.get())
    if (auto* b = p->get<eng::UiButton>()) b->interactable = 可以;
}

/// One bar of the status panel: the image filled to value / max and "value/max".
void 写条(eng::Object* 条, int 值, int 最大) {
  if (!条) return;
  // A maximum of 0 or less gives an empty bar instead of a division by zero; 30 of 120 fills 0.25,
  // and 150 of 120 is held at 1 while the text still reads 150/120.
  if (eng::Object* i = 条->find_child("Image"))
    if (auto* img = i->get<eng::UiImage>())
      img->fill_amount = 最大 > 0 ? std::clamp(static_cast<float>(值) / static_cast<float>(最大), 0.0f, 1.0f) : 0;
  写文字(条->find_child("Text"), std::to_string(值) + "/" + std::to_string(最大));
}

// The walk starts at the object itself, so an object counts as belonging to itself.
bool 属于(const eng::Object* 物体, const eng::Object& 祖先) {
  for (const eng::Object* p = 物体; p; p = p->parent())
    if (p == &祖先) return true;
  return false;
}

}  // namespace

void 装载武器界面切换::重置为初始值() {
  武器界面切换.reset();
  当前物体.reset();
}

eng::Object* 装载武器界面切换::内容物体() {
  if (eng::Object* c = 内容.get()) return c;
  return object().find_child("内容");
}

void 装载武器界面切换::打开UI() {
  已打开_ = true;
  物体目录.clear();
  if (eng::Object* p = 玩家状态::玩家物体()) {
    const 机型参数类* 机型 = 字典::机型.find(加载机型::加载机型ID);
    物体目录.emplace_back(p->ref(), 机型 ? 机型->图片地址 : std::string());
  }
  // Summoned units that still exist and carry their registration; the gone ones leave the registry.
  auto& 表 = 生物登记表::生物表[生物类型::召唤物];
  // 表 refers to the registry itself, so the erasure lasts beyond this call. It must come before
  // the loop below, which uses each handle without a null test.
  std::erase_if(表, [](const eng::Ref<eng::Object>& r) { return !r || r->destroyed_pending(); });
  for (const auto& r : 表)
    if (生物登记* d = r->get<生物登记>()) 物体目录.emplace_back(r, d->UI展示图片);
  number = 0;
  写文字(文本.get(), "1/" + std::to_string(物体目录.size()));
  当前物体 = 物体目录.empty() ? eng::Ref<eng::Object>{} : 物体目录.front().first;
  界面切换();
}

void 装载武器界面切换::界面切换() {
  const int n = static_cast<int>(物体目录.size());
  if (n == 0) return;
  // Wraps one step past either end: with 3 entries, 3 becomes 0 and -1 becomes 2.
  if (number >= n) number = 0;
  if (number < 0) number = n - 1;
  写文字(文本.get(), std::to_string(number + 1) + "/" + std::to_string(n));
  const auto& [物体, 图片] = 物体目录[static_cast<size_t>(number)];
  if (eng::Object* i = 图标.get())
    if (auto* img = i->get<eng::UiImage>()) {
      img->sprite = 图片;
      img->color.a = 图片.empty() ? 0.0f : 1.0f;  // no picture: an empty frame, not a white square
    }
  当前物体 = 物体;
  // One vehicle's slots at a time.
  for (size_t k = 0; k < 物体目录.size(); ++k)
    if (eng::Object* o = 物体目录[k].first.get(); o && static_cast<int>(k) != number) 刷新武器槽UI(*o, false);
  // Runs after the others are hidden, so the chosen vehicle's markers are the last ones set.
  if (eng::Object* o = 物体.get()) {
    刷新武器槽UI(*o, true);
    刷新载具状态显示(*o);
  }
}

void 装载武器界面切换::按下_左按钮() {
  --number;
  界面切换();
  可交互(右按钮, true);
}

void 装载武器界面切换::按下_右按钮() {
  ++number;
  界面切换();
  可交互(左按钮, true);
}

void 装载武器界面切换::刷新武器槽UI(eng::Object& 物体, bool 显示) {
  auto 设置 = [显示](武器槽* s) {
    if (eng::Object* m = s->武器槽UI.get(); m && m->active_self() != 显示) m->set_active(显示);
  };
  if (物体.tag() == "Player") {
    for (武器槽* s : 武器槽::存活武器槽(武器槽::主武器槽)) 设置(s);
  } else if (物体.tag() == "友方") {
    // A unit's own slots: those its attributes hold, else those found under it.
    if (const 友方属性* a = 物体.get<友方属性>(); a && !a->武器槽.empty()) {
      // A filled slot list decides alone: once it is used, the search through the living slots
      // below is skipped, even if every handle in it is gone.
      for (const auto& r : a->武器槽)
        if (武器槽* s = r.get(); s && !s->object().destroyed_pending()) 设置(s);
      return;
    }
    for (武器槽* s : 武器槽::存活武器槽(武器槽::僚机武器槽))
      if (属于(&s->object(), 物体)) 设置(s);
  }
}

void 装载武器界面切换::刷新载具状态显示(eng::Object& 物体) {
  eng::Object* 面板 = 载具状态UI.get();
  if (!面板) return;
  eng::Object* 血量 = 面板->find_child("血量");
  eng::Object* 能量 = 面板->find_child("能量");
  if (物体.tag() == "Player") {
    写条(血量, 玩家状态::生命, 玩家状态::最大生命);
    写条(能量, 玩家状态::能量, 玩家状态::最大能量);
    if (能量) 写文字(能量->find_child("生成"), "+" + std::to_string(玩家状态::能量生成));
  } else if (const 友方属性* f = 物体.get<友方属性>()) {
    写条(血量, f->生命, f->最大生命);
    写条(能量, f->能量, f->最大能量);
    if (能量) 写文字(能量->find_child("生成"), (f->能量生成 >= 0 ? "+" : "") + std::to_string(f->能量生成));
  } else if (生物属性* a = 物体.get<生物属性>()) {
    // A unit reports its maximum life; its own life and energy are its attributes' to tell.
    写条(血量, a->生命上限(), a->生命上限());
    写条(能量, 0, 0);
    if (能量) 写文字(能量->find_child("生成"), "");
  }
}

void 装载武器界面切换::on_create() {
  if (!武器界面切换) 武器界面切换 = eng::Ref<装载武器界面切换>(this);
}

void 装载武器界面切换::on_destroy() {
  if (武器界面切换.get() == this) 武器界面切换.reset();
}

void 装载武器界面切换::on_frame() {
  eng::Object* c = 内容物体();
  if (UI管理::是否打开UI) {
    if (!已打开_) {
      if (c && !c->active_self()) c->set_active(true);
      打开UI();
    }
  } else if (已打开_ || (c && c->active_self())) {
    if (c && c->active_self()) c->set_active(false);
    // Leaving management mode gives every marker back to its vehicle.
    for (const auto& [r, 图] : 物体目录)
      if (eng::Object* o = r.get()) 刷新武器槽UI(*o, true);
    // Cleared only after the loop above, which needs the entries to find whose markers to bring
    // back.
    物体目录.clear();
    已打开_ = false;
  }
}
