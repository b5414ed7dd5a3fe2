/*
 * Prepares one summoning attack from the skill's settings, starts it on each use, and gives the
 * button its charge settings.
 */
#include "game/combat/技能_召唤无人机.h"

#include "game/combat/攻击方式_召唤.h"
#include "game/player/技能按钮.h"

void 技能_召唤无人机::准备() {
  if (!发射器) 发射器 = eng::Ref<eng::Object>(&object());
  召唤_ = std::make_shared<攻击方式_召唤>(召唤目标, 发射器, 阵营);
  召唤_->宿主 = eng::Ref<eng::Component>(this);
}

void 技能_召唤无人机::设置按钮(技能按钮& b) {
  b.设置技能初始化_充能模式(&object(), 技能图片, 冷却时间, 最大充能, 充能时间, 能量消耗);
}

void 技能_召唤无人机::使用技能() {
  if (召唤_) 召唤_->开始召唤();
}
