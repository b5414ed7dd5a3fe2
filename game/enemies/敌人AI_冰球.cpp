#include "game/enemies/敌人AI_冰球.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/combat/自动寻敌.h"
#include "game/enemies/敌人属性.h"
#include "game/core/物体相关处理.h"

namespace {
/// Blends x and y of a scale toward g and z toward 1.
eng::Vec3 缩放趋向(eng::Vec3 s, float g, float k) {
  return {eng::lerp(s.x, g, k), eng::lerp(s.y, g, k), eng::lerp(s.z, 1.0f, k)};
}
}  // namespace

void 敌人AI_冰球::on_first_run() {
  // The base's start without its search timer: the ball's own search also picks a charge point.
  if (eng::Object* 组 = eng::find("敌人组")) par = 组->ref();
  连接属性();
  建立寻敌();
  开始自动销毁();
  every(0, 寻敌频率 > 0 ? 寻敌频率 : 0.5, [this] { 寻找目标(); });
  every(5, 5, [this] { 增大(); });
}

float 敌人AI_冰球::体型比例() const { return 最大体型 > 0 ? 体型 / 最大体型 : 0.0f; }

bool 敌人AI_冰球::选择自爆增生(float r, float 体型_, float 最大体型_) { return r < 体型_ - 0.3f * 最大体型_; }

bool 敌人AI_冰球::可集体攻击(float 体型_, float 最大体型_) { return 最大体型_ > 0 && 体型_ / 最大体型_ > 0.2f; }

int 敌人AI_冰球::死亡分裂数(float 比例) { return eng::to_int((比例 - 0.4f) / 0.2f); }

void 敌人AI_冰球::寻找目标() {
  自动寻敌();
  eng::Object* t = 当前目标();
  if (!t) return;
  eng::Object& 自身 = object();
  const eng::Vec2 n = (t->position2() - 自身.position2()).normalized();
  const float m = std::fabs(攻击长度 * 体型 * 0.5f);
  const float rx = eng::rng().range(-m, m);
  const float ry = eng::rng().range(-m, m);
  pos = eng::Vec3{自身.position2() + n * 攻击长度 + eng::Vec2{rx, ry}, 0};
}

void 敌人AI_冰球::增大() {
  体型 += 0.1f;
  if (敌人属性* a = 属性.get()) a->生命回复(eng::to_int(static_cast<float>(a->生命) * 0.1f));
}

void 敌人AI_冰球::on_frame() {
  if (!攻击过程 && 当前目标()) {
    攻击过程 = true;
    const float r = eng::rng().range(0.0f, 最大体型 * 1.3f);
    if (选择自爆增生(r, 体型, 最大体型)) start(自爆增生());
    else if (可集体攻击(体型, 最大体型) && eng::rng().range(0, 20) == 0) start(集体攻击());
    else start(横冲直撞());
  }
  if (自动修改大小) {
    const float k = eng::clamp01(eng::dt());
    object().set_local_scale(缩放趋向(object().local_scale(), (体型 + 1) * 1.4f, k));
  }
}

void 敌人AI_冰球::结束攻击() {
  攻击过程 = false;
  自动修改大小 = true;
  运行_.状态 = 状态类型::空闲;
}

eng::Routine 敌人AI_冰球::横冲直撞() {
  运行_.状态 = 状态类型::横冲直撞;
  eng::Object& 自身 = object();
  float t = 0;
  while (t < 寻敌频率 * 0.9f) {
    eng::Object* 目 = 当前目标();
    if (!目) break;
    自动寻敌::旋转到目标(自身, 目);
    物体相关处理::移动_插值(自身, pos, 移速() * 0.05f);
    co_await eng::next_frame();
    t += eng::dt();
  }
  // A bigger ball rests longer between charges.
  co_await eng::wait(eng::rng().range(0.8f, 1.0f) * 体型比例() * 2);
  结束攻击();
  co_await eng::next_frame();
}

eng::Routine 敌人AI_冰球::自爆增生() {
  运行_.状态 = 状态类型::自爆增生;
  eng::Object& 自身 = object();
  const int 数量 = eng::to_int(体型 * 4) + 2;
  const float 目标大小 = (体型 + 1) * 1.5f;
  自动修改大小 = false;
  float t = 0;
  for (;;) {
    自身.set_local_scale(缩放趋向(自身.local_scale(), 目标大小, 0.1f));
    co_await eng::next_frame();
    t += eng::dt();
    if (t >= 5) break;
  }
  // A removal, not a death: the offspring take its place without a drop.
  生成分裂(数量);
  eng::destroy(&自身);
  结束攻击();
}

eng::Routine 敌人AI_冰球::集体攻击() {
  运行_.状态 = 状态类型::集体攻击;
  eng::Object& 自身 = object();
  // Kin are counted per object (a ball may carry several volumes), the ball itself included.
  // Kin already held by another gathering, or gathering themselves, are left to it.
  std::vector<eng::Volume*> 体积;
  eng::engine().physics().overlap_circle(自身.position2(), 集体攻击半径, 体积);
  std::vector<eng::Object*> 亲族;
  for (eng::Volume* v : 体积) {
    eng::Object* o = &v->object();
    if (o->name != 自身.name || o->destroyed_pending()) continue;
    if (std::find(亲族.begin(), 亲族.end(), o) != 亲族.end()) continue;
    if (o != &自身)
      if (const 敌人AI_冰球* 球 = o->get<敌人AI_冰球>(); 球 && (!球->enabled() || 球->状态() == 状态类型::集体攻击))
        continue;
    亲族.push_back(o);
  }
  自动修改大小 = false;
  if (亲族.size() < 2) {
    结束攻击();
    co_return;
  }
  // The ball runs the gathering: only the others are held and carried.
  运行_.成员.clear();
  for (eng::Object* o : 亲族) {
    if (o == &自身) continue;
    if (敌人AI_冰球* 球 = o->get<敌人AI_冰球>()) 球->set_enabled(false);
    o->set_parent(&自身, true);
    运行_.成员.push_back(o->ref());
  }
  float t = 0;
  bool 已推出 = false;
  bool 已释放 = false;
  for (;;) {
    if (t < 2) {
      // Pull the kin in while swelling.
      for (const eng::Ref<eng::Object>& r : 运行_.成员)
        if (eng::Object* m = r.get()) m->set_position(eng::lerp(m->position(), 自身.position(), 0.1f));
      自身.set_local_scale(自身.local_scale() + eng::Vec3{1, 1, 1} * eng::dt());
    } else if (t < 5.5f) {
      // Carry them toward the target.
      if (eng::Object* 目 = 当前目标()) 自身.set_position(eng::lerp(自身.position(), 目->position(), 0.02f));
    } else if (!已推出) {
      // Fling them at the target (a long frame never skips the throw).
      已推出 = true;
      eng::Object* 目 = 当前目标();
      const eng::Vec2 瞄准 = 目 ? 目->position2() : 自身.position2();
      for (const eng::Ref<eng::Object>& r : 运行_.成员) {
        eng::Object* m = r.get();
        if (!m) continue;
        const float rx = eng::rng().range(-2.0f, 2.0f);
        const float ry = eng::rng().range(-2.0f, 2.0f);
        if (eng::Body* b = m->get<eng::Body>())
          b->velocity = (瞄准 + eng::Vec2{rx, ry} - 自身.position2()).normalized() * 集体攻击推力;
      }
      t = 6;
    } else if (!已释放) {
      已释放 = true;
      释放成员();
      t = 7;
    } else if (t >= 10) {
      结束攻击();
      co_return;
    }
    co_await eng::next_frame();
    t += eng::dt();
  }
}

void 敌人AI_冰球::释放成员() {
  eng::Object* 组 = 敌人组();
  for (const eng::Ref<eng::Object>& r : 运行_.成员) {
    eng::Object* m = r.get();
    if (!m || m->destroyed_pending()) continue;
    if (敌人AI_冰球* 球 = m->get<敌人AI_冰球>()) 球->set_enabled(true);
    m->set_parent(组, true);
  }
  运行_.成员.clear();
}

void 敌人AI_冰球::敌人死亡() {
  // Kin riding along would otherwise go down with the ball without dying.
  释放成员();
  生成分裂(死亡分裂数(体型比例()));
}

eng::Object* 敌人AI_冰球::敌人组() const { return par.get(); }

void 敌人AI_冰球::生成分裂(int 数量) {
  // A ball splits once: a burst and a death in the same frame leave one brood.
  if (运行_.已分裂) return;
  运行_.已分裂 = true;
  const eng::Object* 模板 = 召唤物.get();
  if (!模板 || 数量 <= 0) return;
  eng::Object& 自身 = object();
  const int 间隔 = 360 / 数量;
  for (int i = 0; i < 数量; ++i) {
    const float 角度 = static_cast<float>(间隔 * i);
    eng::Object* o = eng::instantiate(*模板, 自身.position(), 角度, 敌人组());
    if (!o) continue;
    o->name = 自身.name;
    if (eng::Body* b = o->get<eng::Body>()) b->velocity = o->up() * 3.0f;
  }
}
