/*
 * Meters one skill. A key press or a click ends in 使用技能, which checks cooldown and energy,
 * messages the skill's object and then takes the cost; each frame advances the counters and
 * redraws the display from them. A sustained skill adds a one-second timer that rearms itself
 * while energy covers the drain. One of the setup methods has to bind an object first, since a
 * press does nothing without one.
 */
#include "game/player/技能按钮.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/ui_controls.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"

void 技能按钮::on_create() {
  // The on-screen button works like the key, on every platform.
  if (eng::UiButton* b = 按钮.get()) b->on_click.add(this, this, [this] { 使用技能(); });
}

void 技能按钮::on_disable() {
  // Released (its turret is gone) or the bar goes: no drain may outlive the skill.
  关闭持续();
}

void 技能按钮::设置(eng::Object* 脚本, std::string 图, 技能模式类型 模式, float 冷却, int 消耗) {
  技能脚本 = eng::Ref<eng::Object>(脚本);
  图片 = std::move(图);
  技能模式 = 模式;
  冷却时间 = 冷却;
  能量消耗 = 消耗;
}

void 技能按钮::设置技能初始化_冷却模式(eng::Object* 脚本, std::string 图, float 冷却, int 消耗) {
  设置(脚本, std::move(图), 技能模式类型::冷却模式, 冷却, 消耗);
  初始化显示();
}

void 技能按钮::设置技能初始化_充能模式(eng::Object* 脚本, std::string 图, float 冷却, int 充能, float 充能秒,
                                      int 消耗) {
  设置(脚本, std::move(图), 技能模式类型::充能模式, 冷却, 消耗);
  最大充能 = 充能;
  充能时间 = 充能秒;
  初始化显示();
}

void 技能按钮::设置技能初始化_持续模式模式(eng::Object* 脚本, std::string 图, float 冷却, int 消耗, int 每秒) {
  设置(脚本, std::move(图), 技能模式类型::持续模式, 冷却, 消耗);
  持续消耗 = 每秒;
  初始化显示();
}

void 技能按钮::初始化显示() {
  当前冷却时间 = 0;
  // A charge skill starts empty, so its first use waits until 推进 has added a charge.
  当前充能 = 0;
  当前充能时间 = 0;
  关闭持续();
  if (eng::UiImage* i = image显示技能图片.get()) i->sprite = 图片;
  if (eng::UiText* t = 消耗.get()) t->text = std::to_string(能量消耗);
  if (eng::UiText* t = text按键显示.get())
    t->text = 游戏设置::平台 == 发布平台::安卓 || 按键 == eng::Key::None ? std::string() : 字典::按键显示名称(按键);
  const bool 充能 = 技能模式 == 技能模式类型::充能模式;
  if (eng::Object* o = 充能背景.get()) o->set_active(充能);
  if (eng::UiText* t = text充能层数.get()) t->object().set_active(充能);
  if (eng::UiImage* i = image充能进度.get()) i->object().set_active(充能);
  if (eng::Object* o = 持续显示.get()) o->set_active(false);
  刷新显示();
}

void 技能按钮::关闭持续() {
  持续模式开关 = false;
  if (持续计时_) cancel_timer(持续计时_);
  持续计时_ = 0;
}

void 技能按钮::使用技能() {
  eng::Object* 技能 = 技能脚本.get();
  if (!技能 || 当前冷却时间 > 0 || 玩家状态::能量 < 能量消耗) return;
  switch (技能模式) {
    case 技能模式类型::冷却模式:
      eng::send(技能, 消息::使用技能);
      当前冷却时间 = 冷却时间;
      玩家状态::能量 -= 能量消耗;
      break;
    case 技能模式类型::充能模式:
      if (当前充能 < 1) return;
      eng::send(技能, 消息::使用技能);
      当前冷却时间 = 冷却时间;
      当前充能 -= 1;
      玩家状态::能量 -= 能量消耗;
      break;
    case 技能模式类型::持续模式: {
      eng::send(技能, 消息::使用技能);
      const bool 原来开 = 持续模式开关;
      // One drain chain per button: a toggle drops the pending call.
      关闭持续();
      // Cooldown starts on switching off, so a running skill can be toggled off without waiting.
      // Both toggles take 能量消耗 and need that much energy in hand.
      if (原来开) {
        当前冷却时间 = 冷却时间;
      } else {
        持续模式开关 = true;
        // The callback clears the id before it drains, so 0 means no call is pending and 关闭持续 does
        // not cancel a timer that has already fired.
        持续计时_ = after(1, [this] { 持续计时_ = 0, 持续模式_持续消耗(); });
      }
      玩家状态::能量 -= 能量消耗;
      break;
    }
  }
  刷新显示();
}

// With 持续消耗 5, 12 energy left and no income, two calls leave 7 and then 2; the third finds 2 < 5,
// switches the skill off and starts the cooldown without taking energy.
void 技能按钮::持续模式_持续消耗() {
  if (!持续模式开关) return;
  if (玩家状态::能量 >= 持续消耗) {
    玩家状态::能量 -= 持续消耗;
    持续计时_ = after(1, [this] { 持续计时_ = 0, 持续模式_持续消耗(); });
    return;
  }
  if (eng::Object* 技能 = 技能脚本.get()) eng::send(技能, 消息::使用技能);  // the skill switches off
  关闭持续();
  当前冷却时间 = 冷却时间;
  刷新显示();
}

void 技能按钮::技能自行关闭() {
  if (!持续模式开关) return;
  关闭持续();
  当前冷却时间 = 冷却时间;
  刷新显示();
}

void 技能按钮::推进(float dt) {
  if (当前冷却时间 > 0) 当前冷却时间 = std::max(0.0f, 当前冷却时间 - dt);
  if (技能模式 == 技能模式类型::充能模式 && 当前充能 < 最大充能) {
    当前充能时间 += dt;
    if (当前充能时间 >= 充能时间) {
      当前充能 += 1;
      // The overshoot is dropped and one call adds at most one charge: with 充能时间 1 and steps of
      // 0.3 s, a charge comes after 1.2 s.
      当前充能时间 = 0;
    }
  }
}

// Looks at energy alone: during a cooldown or without charges the button stays clickable, and 使用技能
// turns the press down.
bool 技能按钮::可用() const { return 玩家状态::能量 >= 能量消耗; }

void 技能按钮::on_frame() {
  if (eng::time().time_scale > 0 && 按键 != eng::Key::None && eng::input().pressed(按键)) 使用技能();
  推进(eng::dt());
  刷新显示();
}

void 技能按钮::刷新显示() {
  const bool 能用 = 可用();
  if (eng::UiButton* b = 按钮.get()) b->interactable = 能用;
  // The icon keeps the alpha its template gives it while usable, a third of it when not.
  if (eng::UiImage* i = image显示技能图片.get()) {
    // A negative value means not read yet. The alpha is read once, before the first dimming,
    // because reading it back later would cut it to a third again and again.
    if (图标透明度_ < 0) 图标透明度_ = i->color.a;
    i->color.a = 能用 ? 图标透明度_ : 图标透明度_ / 3;
  }
  // A zero time shows an empty fill rather than dividing by it.
  if (eng::UiImage* i = image冷却图片.get())
    i->fill_amount = 冷却时间 > 0 && 当前冷却时间 > 0 ? 当前冷却时间 / 冷却时间 : 0;
  if (eng::UiText* t = text冷却时间显示.get())
    t->text = 当前冷却时间 > 0 ? std::to_string(eng::to_int(当前冷却时间)) : std::string();
  if (eng::Object* o = 持续显示.get()) o->set_active(持续模式开关);
  if (eng::UiText* t = text充能层数.get()) t->text = std::to_string(当前充能);
  if (eng::UiImage* i = image充能进度.get()) i->fill_amount = 充能时间 > 0 ? 当前充能时间 / 充能时间 : 0;
}
