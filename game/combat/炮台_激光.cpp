/*
 * Picks targets on a repeating timer and fires from the frame update. on_frame runs down the hit
 * timer and the cool-down and, with a target in range, calls 发射, which turns the turret, casts the
 * ray, applies a due hit and draws the line. A cool-down or a lost target goes through 关闭, which
 * zeroes beam time and length, so an interrupted beam starts over.
 */
#include "game/combat/炮台_激光.h"

#include <cmath>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/player/玩家状态.h"

namespace {
void 显示(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* p = o.get()) p->set_active(on);
}

/// Creatures are pushed by a delivered hit; buildings and shields are not.
bool 可推(std::string_view tag) { return tag == "敌人" || tag == "友方" || tag == "Player"; }
}  // namespace

炮台_激光::炮台_激光(const 炮台_激光& o)
    : eng::Comp<炮台_激光, 炮台基础>(o),
      MylineRenderer(o.MylineRenderer),
      攻击半径(o.攻击半径),
      伤害频率(o.伤害频率),
      持续时间(o.持续时间),
      攻击频率(o.攻击频率),
      寻敌标签组(o.寻敌标签组),
      寻敌频率(o.寻敌频率),
      推力(o.推力),
      射线层(o.射线层),
      obj准备(o.obj准备),
      obj发射(o.obj发射),
      obj伤害(o.obj伤害),
      蓄力音效(o.蓄力音效),
      射线音效(o.射线音效),
      准备时间(o.准备时间),
      发射时间(o.发射时间) {}

void 炮台_激光::on_first_run() {
  炮台基础::on_first_run();
  if (!MylineRenderer) {
    eng::LineRenderer* l = object().get<eng::LineRenderer>();
    if (!l) l = object().add<eng::LineRenderer>();
    MylineRenderer = eng::Ref<eng::LineRenderer>(l);
  }
  if (eng::AudioSource* a = object().get<eng::AudioSource>()) 音效 = eng::Ref<eng::AudioSource>(a);
  寻敌 = std::make_shared<自动寻敌>(攻击半径, 寻敌标签组, object().ref());
  攻击判定 = std::make_shared<子弹属性>();
  攻击判定->伤害参数 = std::make_shared<伤害参数类>(伤害, 类型, object().ref(), 玩家状态::Player,
                                                   eng::Ref<eng::Object>(), 阵营);
  // A search period of 0 or less becomes 0.5 s.
  const double 频率 = 寻敌频率 > 0 ? 寻敌频率 : 0.5;
  if (寻敌计时_ == 0)
    寻敌计时_ = every(0, 频率, [this] {
      if (寻敌) 目标 = 寻敌->寻找目标();
    });
  关闭();
}

eng::Vec2 炮台_激光::起点() const { return object().position2() + object().up() * 0.2f; }

void 炮台_激光::on_frame() {
  if (!启用) return;
  // Hit timer, cool-down and beam time all run on this scaled time: at 攻击速度 2 a cool-down of 3
  // lasts 1.5 s.
  const float dt = eng::dt() * 攻击速度;
  if (攻击间隔 > 0) 攻击间隔 -= dt;
  if (攻击冷却 > 0) {
    攻击冷却 -= dt;
    关闭();
    return;
  }
  eng::Object* t = 目标.get();
  if (!t || (t->position2() - object().position2()).length() >= 攻击半径) {
    关闭();
    return;
  }
  time += dt;
  // With 持续时间 3 the cool-down is set once time passes 5; this frame still fires, and the next one
  // closes the beam.
  if (持续时间 != 0 && time - 2 > 持续时间) 攻击冷却 = 攻击频率;
  发射(eng::dt());
}

void 炮台_激光::发射(float 帧时长) {
  eng::Object& self = object();
  eng::Object* t = 目标.get();
  自动寻敌::旋转到目标(self, t);
  const eng::Vec2 dir = self.up();
  float L = 攻击半径;
  eng::RayHit hit;
  显示(obj准备, false);
  if (eng::engine().physics().raycast(self.position2(), dir, 攻击半径, 射线层, hit) && hit.volume) {
    eng::Object* 被击 = &hit.volume->object();
    if (攻击间隔 <= 0) {
      攻击间隔 = 伤害频率;
      // The hit lands at the target's position, whatever the ray met.
      const bool 命中 = 攻击判定 && 攻击判定->判断攻击(被击, t->position(), 0);
      if (命中 && 推力 != 0 && 可推(被击->tag())) {
        if (eng::Body* b = 被击->get<eng::Body>(); b && !b->kinematic) {
          // d points from the struck object to the turret, so subtracting it pushes the object
          // away; at equal positions there is no push.
          const eng::Vec2 d = (self.position2() - 被击->position2()).normalized();
          if (d.sq_length() > 0) b->velocity -= d * 推力;
        }
      }
      // The impact effect is updated only when a hit is due and keeps its state between hits while
      // the ray meets something.
      if (eng::Object* fx = obj伤害.get()) {
        fx->set_active(命中);
        if (命中) fx->set_position(eng::Vec3{hit.point.x, hit.point.y, fx->position().z});
      }
    }
    显示(obj发射, true);
    L = hit.distance;
  } else {
    显示(obj伤害, false);
    显示(obj发射, true);
  }
  // The beam grows gradually but shortens at once: at 60 frames per second each frame closes 0.3
  // of the gap, so from 0 towards 6 it reaches 1.8, then 3.06.
  if (L > 当前攻击距离)
    当前攻击距离 = eng::lerp(当前攻击距离, L, 帧时长 * 0.3f * 60);
  else
    当前攻击距离 = L;
  if (eng::LineRenderer* line = MylineRenderer.get()) {
    const eng::Vec2 a = 起点();
    line->set_line(a, self.position2() + dir * 当前攻击距离);
    line->show();
  }
  // The beam sound is started once and held, not restarted every frame.
  if (eng::AudioSource* a = 音效.get(); a && !射线音效.empty() && !(a->playing() && a->clip == 射线音效))
    a->play(射线音效);
}

void 炮台_激光::关闭() {
  time = 0;
  当前攻击距离 = 0;
  if (eng::LineRenderer* line = MylineRenderer.get()) {
    const eng::Vec2 a = 起点();
    line->set_line(a, a);
  }
  显示(obj准备, false);
  显示(obj发射, false);
  显示(obj伤害, false);
  if (eng::AudioSource* a = 音效.get()) a->stop();
}
