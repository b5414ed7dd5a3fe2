/*
 * After creation two timers run the unit, one for energy and one for the health maximum. Turret
 * upkeep gathers in 加成, which 宿主_属性加成 hands out; each energy step totals that record, applies it
 * to 能量 and starts a new one. A hit enters through 生命变化, is enlarged on a copy, and goes on to
 * 生命变化_最终, which takes the health and may start the end sequence.
 */
#include "game/allies/友方属性.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/伤害计算.h"
#include "game/core/游戏设置.h"
#include "game/core/物理层.h"
#include "game/core/表现端口.h"
#include "game/player/玩家状态.h"

// The slot list starts empty because its handles refer to the source's slots; a copy's own slots
// register through 宿主_登记武器槽.
友方属性::友方属性(const 友方属性& o)
    : eng::Comp<友方属性, 敌人属性>(o),
      武器槽(),
      玩家血量倍数(o.玩家血量倍数),
      最大能量(o.最大能量),
      基础能量生成(o.基础能量生成),
      能量(o.能量),
      加成(o.加成),
      能量生成(o.能量生成) {}

void 友方属性::on_create() {
  eng::Object& self = object();
  self.set_layer(物理层::生物);
  self.set_tag("友方");
  加成 = ::属性加成(基础能量生成);
  能量 = 最大能量;
  能量生成 = 基础能量生成;
  // The template's health is what every later refresh starts from.
  模板生命_ = 生命;
  // Needs the template health captured above and must precede the fill below: template 100, player
  // maximum 50 and factor 10 give 600 for both.
  刷新生命上限();
  生命 = 最大生命;
  能量结算();
  const double 周期 = 游戏设置::属性刷新频率;
  every(周期, 周期, [this] { 能量结算(); });
  every(k生命刷新间隔, k生命刷新间隔, [this] { 刷新生命上限(); });
}

void 友方属性::刷新生命上限() {
  const int32_t 份额 = eng::to_int(玩家血量倍数 * static_cast<float>(玩家状态::最大生命));
  最大生命 = eng::sat_int(int64_t(模板生命_) + 份额);
  // A raised maximum does not heal; a lowered one cuts the health.
  生命 = std::min(生命, 最大生命);
}

void 友方属性::能量结算() {
  const int g = 加成.计算能量生成();
  能量生成 = g;
  const int e = static_cast<int>(std::min<int64_t>(最大能量, int64_t(能量) + g));
  能量 = std::max(0, e);
  // Tests the sum before the floor: 5 energy with a gain of -8 gives -3, stored as 0 with half
  // speed, while exactly 0 keeps full speed.
  能量不足_ = e < 0;
  攻击速度 = 能量不足_ ? 0.5f : 1.0f;
  加成 = ::属性加成(基础能量生成);
}

void 友方属性::计算属性() {
  敌人属性::计算属性();
  // The half speed of a period without energy holds until the next energy step.
  if (能量不足_) 攻击速度 *= 0.5f;
}

void 友方属性::生命变化(std::shared_ptr<伤害参数类> 伤害参数) {
  if (!伤害参数 || 已死亡()) return;
  // The growth goes into a copy so the caller's parameters keep their original damage.
  auto 副本 = std::make_shared<伤害参数类>(*伤害参数);
  const float D = static_cast<float>(玩家状态::困难等级);
  const float 伤害 = static_cast<float>(副本->伤害);
  // At D = 5 a hit of 100 adds 1.5 × 100 + 5 = 155 and lands as 255.
  const float 增量 = (1.0f + 0.02f * D * D) * 伤害 + D;
  副本->伤害 = eng::sat_int(int64_t(副本->伤害) + eng::to_int(增量));
  if (生命 <= 0) return;
  副本->目标 = object().ref();
  生命变化_最终(副本);
}

void 友方属性::生命变化_最终(std::shared_ptr<伤害参数类> 伤害参数) {
  if (!伤害参数 || 已死亡()) return;
  const int32_t 数值 = 伤害计算::计算(伤害参数->伤害, 结构, 伤害参数->类型);
  表现::端口().伤害数字(数值, 伤害参数->类型, object().position(), &object());
  生命 = eng::sat_int(int64_t(生命) - 数值);
  if (数值 > 0) 随机播放(受伤音效);
  if (生命 <= 0) 敌人结束();
}

void 友方属性::生命回复(int val) {
  if (生命 < 0 || 生命 >= 最大生命) return;
  生命 = static_cast<int>(std::min<int64_t>(最大生命, int64_t(生命) + val));
  表现::端口().伤害数字(eng::sat_int(-int64_t(val)), 伤害参数类型::物理伤害, object().position(), &object());
}

void 友方属性::敌人死亡() { eng::send(&object(), 消息::友方死亡); }

void 友方属性::宿主_登记武器槽(eng::Ref<::武器槽> 槽) {
  std::erase_if(武器槽, [](const eng::Ref<::武器槽>& r) { return !r.get(); });
  武器槽.push_back(std::move(槽));
}
