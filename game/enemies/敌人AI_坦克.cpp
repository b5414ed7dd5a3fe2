#include "game/enemies/敌人AI_坦克.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"

namespace {
/// A timer period from a content value: one of 0 or less (or not a number) becomes 0.5 s.
double 周期(float 秒) { return 秒 > 0 ? 秒 : 0.5; }
}  // namespace

void 敌人AI_坦克::on_first_run() {
  初始化();
  建立连射(object().ref());
  every(0, 周期(目标刷新间隔), [this] { 获取坐标(); });
  every(0, 周期(攻击间隔), [this] { 攻击(); });
}

void 敌人AI_坦克::获取坐标() {
  eng::Object* t = 当前目标();
  if (t && eng::distance(t->position(), object().position()) > 攻击距离) {
    目标坐标 = t->position();
    有目标坐标 = true;
    物体相关处理::立刻转向(object(), 目标坐标);
  } else {
    目标坐标 = {};
    有目标坐标 = false;
  }
}

void 敌人AI_坦克::on_frame() {
  移动();
  if (有目标坐标) 物体相关处理::转向目标_插值(object(), 目标坐标, 0.5f);
}

void 敌人AI_坦克::移动() {
  if (!是否自由移动) return;
  eng::Object& 自身 = object();
  eng::Object* t = 当前目标();
  const float v = 移速();
  const float s = 移动速度;
  const float dt = eng::dt();
  const eng::Vec3 p = 自身.position();
  if (!有目标坐标) {
    // In range: back off from a target that is too close, else circle it sideways.
    if (!t) return;
    if (eng::distance(t->position(), p) < 攻击距离 * 0.4f)
      自身.set_position(p - eng::Vec3{自身.up()} * (dt * s * v * 0.15f * v));
    else
      自身.set_position(p + eng::Vec3{自身.right()} * (dt * s * v * v * 0.1f));
    return;
  }
  if (eng::distance(目标坐标, p) <= 攻击距离 * 0.7f) {
    有目标坐标 = false;
    目标坐标 = {};
    if (t) 物体相关处理::立刻转向(自身, t->position());
    return;
  }
  自身.set_position(eng::lerp(p, 目标坐标, eng::clamp01(dt * (v * (s * v)) * 0.1f)));
}

void 敌人AI_坦克::攻击() {
  eng::Object* t = 当前目标();
  if (!t || !连射 || !(eng::distance(t->position(), object().position()) < 攻击距离)) return;
  if (eng::Object* 炮口 = 发射器.get()) 物体相关处理::立刻转向(*炮口, t->position());
  start(连射->连发弹幕());
}
