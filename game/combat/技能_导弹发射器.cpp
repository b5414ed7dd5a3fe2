/*
 * Prepares a barrage with its own damage record and, on use, silences the turret while firing it.
 */
#include "game/combat/技能_导弹发射器.h"

#include "game/combat/攻击方式_连射.h"
#include "game/combat/炮台基础.h"
#include "game/player/技能按钮.h"
#include "game/player/玩家状态.h"

void 技能_导弹发射器::准备() {
  auto 参数 = std::make_shared<伤害参数类>(伤害, 类型, eng::Ref<eng::Object>(&object()), 玩家状态::Player,
                                           eng::Ref<eng::Object>(), 阵营::Player);
  连射_ = std::make_shared<攻击方式_连射>(子弹, 射击间隔, 弹幕数, 冷却时间, false, 1.0f, 参数);
  连射_->宿主 = eng::Ref<eng::Component>(this);
}

void 技能_导弹发射器::设置按钮(技能按钮& b) {
  b.设置技能初始化_冷却模式(&object(), 技能图片, 冷却时间, 能量消耗);
}

void 技能_导弹发射器::设置炮台启用(bool 开) {
  if (炮台基础* t = object().get<炮台基础>()) t->启用 = 开;
}

void 技能_导弹发射器::使用技能() {
  if (!连射_) return;
  设置炮台启用(false);
  连射_->攻击();
  // Counted from the use, not from the last shot: with 冷却时间 10 the turret resumes 10 s after the
  // press.
  after(冷却时间, [this] { 设置炮台启用(true); });
}
