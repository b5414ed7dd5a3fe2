#include "game/combat/Buff基础.h"

#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/生物属性.h"

namespace {

/// Key of a player buff's subscription to scene loads.
const char k场景键 = 0;

/// Float noise below this counts as no time left (0.1 s taken off three times from 0.3 s).
constexpr float k容差 = 1e-4f;

int 相加(int a, int b) { return eng::sat_int(static_cast<int64_t>(a) + b); }

/// The live buff among 宿主's children named 名称, or null.
Buff基础* 同名Buff(const eng::Object& 宿主, const std::string& 名称, bool& 有同名) {
  有同名 = false;
  for (const eng::Ref<eng::Object>& 子 : 宿主.children()) {
    eng::Object* c = 子.get();
    if (!c || c->destroyed_pending() || c->name != 名称) continue;
    有同名 = true;
    if (Buff基础* b = c->get<Buff基础>(); b && !b->已结束()) return b;
  }
  return nullptr;
}

}  // namespace

eng::Object* Buff基础::生成Buff(eng::Object* 目标, const eng::Object* 模板, int 层数) {
  // 1.
  if (!模板 || !模板->get<Buff基础>()) return nullptr;
  // 2. A same-named child adds to its buff; one without a live buff takes nothing.
  if (目标) {
    bool 有同名 = false;
    if (Buff基础* 已有 = 同名Buff(*目标, 模板->name, 有同名)) {
      已有->添加(层数);
      return &已有->object();
    }
    if (有同名) return nullptr;
  }
  // 3. A new buff starts with the template's own stacks.
  eng::Object* 实例 = eng::instantiate(*模板, 目标 ? 目标->position() : eng::Vec3{}, 0);
  if (!实例) return nullptr;
  Buff基础* b = 实例->get<Buff基础>();
  if (!b) {
    eng::destroy(实例);
    return nullptr;
  }
  b->初始化(目标, 模板->name);
  return 实例;
}

void Buff基础::添加(int 层数_) { 加上(持续时间, 层数_ == 0 ? 层数 : 层数_); }

void Buff基础::添加(float 持续时间_, int 层数_) { 加上(持续时间_, 层数_); }

void Buff基础::加上(float 时间, int 层) {
  if (状态_.结束) return;
  // 1. Applications during the stacking interval do not count at all.
  if (叠加间隔 != 0) {
    if (!是否叠加) return;
    是否叠加 = false;
    after(叠加间隔, [this] { 是否叠加 = true; });
  }
  // 2., 3.
  当前持续时间 += 时间;
  当前层数 = 相加(当前层数, 层);
  if (最大持续时间 > 0 && 当前持续时间 > 最大持续时间) 当前持续时间 = 最大持续时间;
  if (最大层数 > 0 && 当前层数 > 最大层数) 当前层数 = 最大层数;
  // 4.
  eng::send(&object(), 消息::刷新);
}

void Buff基础::初始化(eng::Object* 目标_, std::string 名称) {
  // 1. Nothing to attach to.
  if (!目标_) {
    eng::destroy(&object(), 1.0);
    return;
  }
  // 2.
  目标 = 目标_;
  if (目标_->has_tag("Player")) {
    效果对象类型 = 目标类型::Player;
  } else if (生物属性* 属性 = 目标_->get<生物属性>()) {
    效果对象类型 = 目标类型::生物;
    目标属性 = 属性;
  } else {
    目标.reset();
    结束();
    return;
  }
  // 3.
  eng::Object& 自身 = object();
  自身.set_parent(目标_, false);
  自身.set_local_position({0, 0, 0});
  自身.set_local_scale({1, 1, 1});
  自身.name = std::move(名称);
  // 4.
  当前持续时间 = 持续时间;
  当前层数 = 层数;
  if (最大持续时间 == 0) 消退类型 = buff消退类型::持续时间结束;
  // 5. Once per attribute period, without drift.
  const float f = 游戏设置::属性刷新频率;
  状态_.周期 = std::isfinite(f) && f > 0 ? f : 1.0f;
  if (状态_.消退) cancel_timer(状态_.消退);
  状态_.消退 = every(状态_.周期, 状态_.周期, [this] { 消退(); });
  // The player is kept alive across scenes: its buffs end when the main menu loads.
  if (效果对象类型 == 目标类型::Player && !状态_.看场景) {
    状态_.看场景 = true;
    eng::engine().scene_loaded.add(this, &k场景键, [this](int) {
      if (eng::engine().scene_name() == "主菜单") 结束();
    });
  }
}

void Buff基础::初始化时间和层数() {
  当前持续时间 = 持续时间;
  当前层数 = 层数;
}

void Buff基础::消退() {
  if (状态_.结束) return;
  当前持续时间 -= 状态_.周期;
  if (当前持续时间 > k容差) return;
  if (消退类型 == buff消退类型::持续时间结束) {
    结束();
    return;
  }
  当前持续时间 = 最大持续时间;
  当前层数 -= 1;
  if (当前层数 <= 0) 结束();
}

void Buff基础::结束() {
  if (状态_.结束) return;
  状态_.结束 = true;
  if (状态_.消退) cancel_timer(状态_.消退);
  状态_.消退 = 0;
  eng::destroy(&object());
}

void Buff基础::清除(eng::Object& 宿主) {
  // A snapshot: ending a buff does not change the children now, but stay safe.
  std::vector<eng::Ref<eng::Object>> 子物体 = 宿主.children();
  for (const eng::Ref<eng::Object>& 子 : 子物体) {
    eng::Object* c = 子.get();
    if (!c) continue;
    std::vector<Buff基础*> buffs;
    c->get_all<Buff基础>(buffs);
    for (Buff基础* b : buffs) b->结束();
  }
}

void Buff基础::on_destroy() {
  if (状态_.看场景)
    if (eng::Engine* e = eng::Engine::current()) e->scene_loaded.remove(this, &k场景键);
}
