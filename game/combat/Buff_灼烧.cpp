#include "game/combat/Buff_灼烧.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/触发事件.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"

namespace {
/// The shortest tick: one physics step, so a zero interval cannot stall a frame.
constexpr double k最短间隔 = eng::Time::kStep;
}  // namespace

void Buff_灼烧::on_first_run() {
  节拍_.下次 = eng::time().now();
  下一次();
}

double Buff_灼烧::当前间隔() const {
  const double 间隔 = static_cast<double>(伤害间隔) / std::max(1, 当前层数);
  return std::isfinite(间隔) && 间隔 > k最短间隔 ? 间隔 : k最短间隔;
}

void Buff_灼烧::下一次() {
  if (已结束()) return;
  灼烧();
  // Ticks follow one another from their due times, so the rate holds at any frame rate.
  节拍_.下次 += 当前间隔();
  after(std::max(0.0, 节拍_.下次 - eng::time().now()), [this] { 下一次(); });
}

void Buff_灼烧::灼烧() {
  if (!目标存在()) return;
  eng::Object* t = 目标.get();
  if (效果对象类型 == 目标类型::生物) {
    生物属性* 属性 = 目标属性.get();
    if (!属性) return;
    if (t->has_tag("敌人"))
      属性->生命变化(std::make_shared<伤害参数类>(每次伤害, 类型, nullptr, 玩家状态::Player, t, 阵营::Player));
    else if (t->has_tag("友方"))
      属性->生命变化(std::make_shared<伤害参数类>(每次伤害, 类型, nullptr, nullptr, t, 阵营::敌人));
  } else {
    玩家状态::生命变化(伤害参数类(每次伤害, 类型, nullptr, nullptr, t, 阵营::敌人));
  }
}

void Buff_灼烧::刷新() {
  if (已结束() || 最大层数 <= 0 || 当前层数 != 最大层数) return;
  if (触发事件* 总线 = 触发事件::脚本.get()) 总线->执行_buff_火种事件(事件_buff_火种(目标.get(), &object()));
}
