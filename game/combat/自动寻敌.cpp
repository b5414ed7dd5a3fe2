/*
 * Picks targets from the shared creature lists and turns an object toward them. In component use,
 * a repeating timer chooses the target, while each physics step turns toward it or drops it once
 * out of range.
 */
#include "game/combat/自动寻敌.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物体相关处理.h"
#include "game/core/生物列表.h"

自动寻敌::自动寻敌(float 半径_, std::vector<寻敌标签> 寻敌Tag_, eng::Ref<eng::Object> 当前_)
    : 半径(半径_), 寻敌Tag(std::move(寻敌Tag_)), 当前(当前_) {}

namespace {

// An object awaiting destruction can still be reached through its handle, but counts as gone here.
eng::Object* 存活(const eng::Ref<eng::Object>& r) {
  eng::Object* o = r.get();
  return o && !o->destroyed_pending() ? o : nullptr;
}

}  // namespace

eng::Object* 自动寻敌::寻找目标() {
  eng::Object* 中心 = 当前.get();
  生物列表* 列表组 = 生物列表::脚本.get();
  if (!中心 || 寻敌Tag.empty() || !列表组) return nullptr;
  const eng::Vec3 centre = 中心->position();

  eng::Object* 最近 = nullptr;
  float 最近距离 = 半径;
  eng::Object* 优先 = nullptr;
  for (寻敌标签 tag : 寻敌Tag) {
    std::vector<eng::Ref<eng::Object>>* 列表 = nullptr;
    switch (tag) {
      case 寻敌标签::Player: continue;  // the vehicle is in the friendly list
      case 寻敌标签::友方:
        列表 = &列表组->友方列表;
        优先 = 存活(列表组->友方最优先);
        break;
      case 寻敌标签::敌人:
        列表 = &列表组->敌人列表;
        优先 = 存活(列表组->敌人最优先);
        break;
      case 寻敌标签::建筑: 列表 = &列表组->建筑列表; break;
    }
    if (!列表) continue;
    // Distance and result carry over between lists: after a hit at 2 units, a later list must
    // offer something nearer than 2.
    生物列表::最近(*列表, centre, false, 生物网格::剔除::待销毁, 最近距离, 最近);
  }
  return 最近 ? 最近 : 优先;
}

void 自动寻敌::旋转到目标(eng::Object& 物体, const eng::Object* 目标_) {
  if (!目标_) {
    物体.set_angle(0);
    return;
  }
  物体相关处理::立刻转向(物体, 目标_->position());
}

void 自动寻敌::重置旋转速度() {
  if (转向 == 转向类型::插值加速旋转) 当前旋转速度 = 插值旋转速度;
  if (转向 == 转向类型::固定加速旋转) 当前旋转速度 = 固定旋转速度;
}

void 自动寻敌::on_first_run() {
  当前 = object().ref();
  重置旋转速度();
  if (频率 <= 0) 频率 = 0.5f;
  every(0, 频率, [this] { 定时寻找(); });
}

void 自动寻敌::定时寻找() {
  if (!存活(目标) || !是否只看一个目标) 目标 = 寻找目标();
}

void 自动寻敌::on_physics_step() {
  eng::Object& self = object();
  eng::Object* t = 存活(目标);
  if (是否转向到目标 && t) {
    距离 = eng::distance(t->position(), self.position());
    if (距离 >= 半径) {
      // This also drops a priority target found beyond the radius; the next timed search may pick
      // it again.
      目标 = {};
      return;
    }
    const eng::Vec3 p = t->position();
    switch (转向) {
      case 转向类型::插值旋转: 物体相关处理::转向目标_插值(self, p, 插值旋转速度); break;
      case 转向类型::固定旋转: 物体相关处理::转向目标_角度(self, p, 固定旋转速度); break;
      case 转向类型::插值加速旋转:
        物体相关处理::转向目标_角度_插值加速(当前旋转速度, 最大插值旋转速度, 插值旋转加速度, self, p);
        break;
      case 转向类型::固定加速旋转:
        物体相关处理::转向目标_角度_匀加速(当前旋转速度, 最大固定旋转速度, 固定旋转加速度, self, p);
        break;
    }
    return;
  }
  // Also reached with a live target when turning is switched off, so the object then returns to
  // rest too.
  重置旋转速度();
  if (无目标角度归零) {
    // Back toward rest by at most 20 degrees per second, the shorter way.
    float a = self.local_angle();
    // At 350 degrees the turn is +10, at 90 it is -90.
    float 差 = a > 180 ? 360 - a : -a;  // signed turn to 0
    float 步 = 20 * eng::dt();
    if (std::abs(差) <= 步) self.set_local_angle(0);
    else self.set_local_angle(a + (差 > 0 ? 步 : -步));
  }
}

void 自动寻找目标攻击::on_physics_step() {
  自动寻敌::on_physics_step();
  // Checked after the base step, which may just have dropped the target. The pause runs on even if
  // the target is lost meanwhile.
  if (存活(目标) && 攻击状态) {
    攻击状态 = false;
    eng::send(&object(), 消息::攻击);
    after(攻击间隔, [this] { 攻击状态 = true; });
  }
}
