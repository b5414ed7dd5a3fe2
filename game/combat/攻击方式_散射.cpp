/*
 * Fires whole volleys at once, either on a call or from an endless routine that pauses between
 * them. Construction or the first run settles the record, camp, launcher and slot link, in that
 * order, before the routine reads them. Each bullet then leaves with its own scaled copy of the
 * record, so the shared one stays unchanged.
 */
#include "game/combat/攻击方式_散射.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物品缓存.h"

攻击方式_散射::攻击方式_散射(const 攻击方式_散射& o)
    : eng::Comp<攻击方式_散射, 攻击方式>(o),
      持续(o.持续),
      子弹(o.子弹),
      类型(o.类型),
      伤害(o.伤害),
      弹幕数(o.弹幕数),
      攻击间隔(o.攻击间隔),
      阵营(o.阵营),
      角度(o.角度),
      散射方式(o.散射方式),
      // A copy never shares a slot's live record; its own first run links it again.
      芯片参数(std::make_shared<芯片强化参数>(o.芯片参数 ? *o.芯片参数 : 芯片强化参数{})),
      攻击速度(o.攻击速度),
      发射器(o.发射器) {}

攻击方式_散射::攻击方式_散射(eng::Ref<eng::Object> 子弹_, int 散射角度, int 弹幕数_, float 攻击间隔_,
                         std::shared_ptr<伤害参数类> 参数, bool 启用, float 攻击速度_, 散射方式类型 散射方式_)
    : 持续(启用),
      子弹(子弹_),
      弹幕数(弹幕数_),
      攻击间隔(攻击间隔_),
      角度(散射角度),
      散射方式(散射方式_),
      攻击速度(攻击速度_) {
  伤害参数 = std::move(参数);
  if (伤害参数) {
    阵营 = 伤害参数->阵营;
    发射器 = 伤害参数->发射器;
  }
  连接武器槽(发射器.get(), 槽, 芯片参数);
}

void 攻击方式_散射::on_first_run() {
  // Filled in before the record is prepared, so an empty 发射器 makes this object the launcher even
  // if the record names another.
  if (!发射器) 发射器 = object().ref();
  准备组件记录(伤害, 类型, 阵营, 发射器.get());
  阵营 = 伤害参数->阵营;
  连接武器槽(发射器.get(), 槽, 芯片参数);
  运行(散射弹幕_持续());
}

void 攻击方式_散射::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  攻击方式::设置子弹伤害(std::move(参数));
  if (伤害参数) 阵营 = 伤害参数->阵营;
}

eng::Routine 攻击方式_散射::散射弹幕_持续() {
  auto 自身 = 保持();
  if (槽) co_await eng::wait(1.0);
  for (;;) {
    if (持续 && 速度可除(攻击速度) && 记录发射器()) {
      散射弹幕_单次();
      发送攻击事件(记录发射器(), 子弹, 槽);
    }
    // An interval of 0 skips the calculation and ends as the 0.5 s pause below, whatever the
    // attack speed.
    const double w = 攻击间隔 == 0 ? 0 : 攻击间隔等待(攻击间隔, 芯片参数.get(), 攻击速度);
    co_await eng::wait(w > 0 ? w : 0.5);
  }
}

int 攻击方式_散射::偏移(int i) const {
  const int h = 角度 / 2;
  if (散射方式 == 散射方式类型::随机) return eng::rng().range(-h, h);
  // The division is whole: 45 degrees over 4 bullets gives steps of 11 from -22, so the offsets
  // are -22, -11, 0 and 11.
  return 弹幕数 > 0 ? (角度 / 弹幕数) * i - h : -h;
}

void 攻击方式_散射::散射弹幕_单次() {
  eng::Object* L = 记录发射器();
  if (!L) return;
  eng::send(L, 消息::播放);
  for (int i = 0; i < 弹幕数; ++i) {
    // Only the z angle: objects turn about z in the play plane.
    const eng::Vec3 欧拉{0, 0, L->angle() + static_cast<float>(偏移(i))};
    eng::Object* b = 物品缓存::取_普通缓存组(子弹.get(), L->position(), 欧拉, nullptr);
    if (!b) continue;
    按阵营标记(*b, 伤害参数->阵营);
    eng::send(b, 消息::设置子弹伤害, 芯片加成副本(*伤害参数, 芯片参数.get()));
    b->set_active(true);
  }
}
