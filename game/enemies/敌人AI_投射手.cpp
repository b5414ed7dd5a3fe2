#include "game/enemies/敌人AI_投射手.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/游戏设置.h"

namespace {
/// The cool-down from a content value: one of 0 or less (or not a number) becomes 0.5 s, so a
/// caster never summons every frame.
double 周期(float 秒) { return 秒 > 0 ? 秒 : 0.5; }
}  // namespace

void 敌人AI_投射手::on_first_run() {
  初始化();
  par = eng::find("敌人组");
}

void 敌人AI_投射手::on_frame() {
  if (是否自由移动) {
    if (攻击中) {
      攻击中 = false;
      召唤一次();
      after(周期(冷却时间), [this] { 攻击中 = true; });
    } else if (eng::Object* t = 当前目标()) {
      保持距离移动(*t);
    }
  }
  eng::Object& 自身 = object();
  自身.set_angle(自身.angle() + 180.0f * eng::dt());
}

void 敌人AI_投射手::召唤一次() {
  const eng::Object* 模板 = 召唤.get();
  if (!模板) {
    eng::log_warning("敌人AI_投射手: " + object().name + " 没有召唤模板");
    return;
  }
  eng::instantiate(*模板, object().position(), 0, par.get());
}

void 敌人AI_投射手::保持距离移动(const eng::Object& 目标) {
  eng::Object& 自身 = object();
  const eng::Vec3 p = 自身.position();
  const eng::Vec3 t = 目标.position();
  const eng::Vec3 d = (t - p).normalized();
  const eng::Vec3 终点 = t - d * 保持距离;
  自身.set_position(eng::lerp(p, 终点, eng::clamp01(移速() * 0.1f * eng::dt() * 游戏设置::标准帧率)));
}
