/*
 * Builds the row of skill buttons once, from the layout that fits the platform, and hands them out
 * to the skills that ask. A button's active flag is the mark of its claim: handing a button out
 * activates it, and switching it off makes it free for the next skill. The list is static and is
 * filled on the first request if no enable has filled it yet.
 */
#include "game/player/技能列表.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_rect.h"
#include "game/core/游戏设置.h"
#include "game/player/技能按钮.h"

void 技能列表::on_create() { 脚本 = eng::Ref<技能列表>(this); }

void 技能列表::on_destroy() {
  if (脚本.get() == this) {
    脚本.reset();
    技能按键.clear();
  }
}

void 技能列表::on_enable() { 建立按钮(); }

void 技能列表::建立按钮() {
  if (已建立_) return;
  eng::Object& 栏 = 技能栏 ? *技能栏.get() : object();
  const bool 触摸 = 游戏设置::平台 == 发布平台::安卓;
  eng::Object* 用 = 栏.find_child(触摸 ? "列表_安卓" : "列表_PC");
  if (eng::Object* 另 = 栏.find_child(触摸 ? "列表_PC" : "列表_安卓")) 另->set_active(false);
  列表 = eng::Ref<eng::Object>(用);
  技能按键.clear();
  const eng::Object* 样式 = 技能按键样式.get();
  if (!用 || !样式) {
    eng::log_error("技能列表: no layout or no button template");
    return;
  }
  // Set only after both checks have passed, so a bar that lacks its layout or template tries again
  // at the next enable or request.
  已建立_ = true;
  用->set_active(true);
  std::vector<eng::Object*> 位置;
  // Children about to be destroyed get no button, so the index that picks the key counts only the
  // live ones.
  for (const auto& c : 用->children())
    if (eng::Object* o = c.get(); o && !o->destroyed_pending()) 位置.push_back(o);
  for (size_t i = 0; i < 位置.size(); ++i) {
    eng::Object* b = eng::engine().instantiate(*样式, 位置[i]);
    if (!b) continue;
    b->set_local_scale({1, 1, 1});
    if (eng::UiRect* r = b->get<eng::UiRect>()) r->stretch();
    if (技能按钮* k = b->get<技能按钮>()) k->按键 = i < 按键组.size() ? 按键组[i] : eng::Key::None;
    b->set_active(false);
    技能按键.push_back(eng::Ref<eng::Object>(b));
  }
}

eng::Object* 技能列表::获取技能按键(技能按键类型 类型) {
  if (技能按键.empty())
    if (技能列表* l = 脚本.get()) l->建立按钮();
  eng::Object* 找到 = nullptr;
  if (类型 == 技能按键类型::机型技能一) {
    if (!技能按键.empty()) 找到 = 技能按键[0].get();
  } else {
    for (size_t i = 1; i < 技能按键.size() && !找到; ++i)
      if (eng::Object* o = 技能按键[i].get(); o && !o->active_self()) 找到 = o;
  }
  if (找到) 找到->set_active(true);
  return 找到;
}

void 技能列表::重置为初始值() {
  技能按键.clear();
  脚本.reset();
}
