// The player's intake of damage and healing, energy and materials, death,
// respawn and the end of the run.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/伤害计算.h"
#include "game/core/游戏设置.h"
#include "game/core/生物列表.h"
#include "game/core/触发事件.h"
#include "game/core/敌人种类_结构.h"
#include "game/player/个人战绩存档.h"
#include "game/player/加载机型.h"
#include "game/player/操作.h"
#include "game/player/玩家状态.h"
#include "game/core/表现端口.h"

namespace {

int 加(int a, int64_t b) { return eng::sat_int(static_cast<int64_t>(a) + b); }

eng::Vec3 玩家位置() {
  eng::Object* p = 玩家状态::Player.get();
  return p ? p->position() : eng::Vec3{};
}

}  // namespace

// ---- damage ----

void 玩家状态::受到伤害(std::shared_ptr<伤害参数类> val) {
  if (val) 生命变化(*val);
}

int 玩家状态::生命变化(const 伤害参数类& val) {
  auto copy = std::make_shared<伤害参数类>(val);
  int d = copy->伤害;
  float L = static_cast<float>(困难等级);
  // Harder levels hit harder: d + trunc((1 + 0.01·L·L)·d + L), in single precision.
  float extra = (1.0f + 0.01f * L * L) * static_cast<float>(d) + L;
  copy->伤害 = 加(d, eng::to_int(extra));
  if (触发事件* bus = 触发事件::脚本.get()) bus->执行_受伤事件(事件_受伤类(copy));
  生命变化_最终(*copy);
  当前护盾回复冷却 = 护盾回复冷却;
  return copy->伤害;
}

void 玩家状态::生命变化_最终(const 伤害参数类& 伤害参数) {
  // The player's body is of no special kind.
  int b = 伤害计算::计算(伤害参数.伤害, 敌人种类_结构::无特别, 伤害参数.类型);
  int v = eng::to_int((1.0f - 伤害免疫) * static_cast<float>(b));
  if (v < 0) {
    回复_生命(eng::sat_int(-static_cast<int64_t>(v)));
    return;
  }
  eng::Vec3 at = 伤害参数.判断点;
  if (at.x == 0 && at.y == 0 && at.z == 0) at = 玩家位置();
  显示数字(v, 伤害参数.类型, at);
  // In the nightmare every hit slows the player for the next period (vehicle 501 excepted).
  if (游戏设置::游戏模式 == ::游戏模式::无尽梦魇 && 加载机型::加载机型ID != 属性加成类::速度转生命机型 && 玩家属性加成)
    玩家属性加成->移动速度_减少_百分百 = 加(玩家属性加成->移动速度_减少_百分百, 9);
  生命 = 加(生命, -static_cast<int64_t>(v));
  // Life ends at 0: a player already down (the adventure leaves the wreck on the
  // field) takes no further life below it.
  if (生命 < 0) 生命 = 0;
  if (生命 <= 0)
    if (玩家状态* p = 脚本.get()) p->玩家死亡();
}

void 玩家状态::显示数字(int 数值, 伤害参数类型 类型, eng::Vec3 位置) {
  表现::端口().伤害数字(数值, 类型, 位置, Player.get());
}

// ---- healing and regeneration ----

void 玩家状态::回复_生命(int val) {
  if (val <= 0 || 生命 >= 最大生命) return;
  int c = eng::to_int(生命回复率 * static_cast<float>(val));
  生命 = 加(生命, c);
  if (触发事件* bus = 触发事件::脚本.get()) bus->执行_生命回复事件(事件_生命回复(c));
  if (生命 > 最大生命) 生命 = 最大生命;
  显示数字(eng::sat_int(-static_cast<int64_t>(c)), 伤害参数类型::物理伤害, 玩家位置());
}

void 玩家状态::自动回复() {
  当前护盾回复冷却 -= 1;
  if (当前护盾回复冷却 < 0) 当前护盾回复冷却 = 0;
  能量变化(能量生成);
  int c = eng::to_int(生命回复率 * static_cast<float>(生命回复));
  生命 = 加(生命, c);
  if (当前护盾回复冷却 == 0) 护盾 = 加(护盾, 护盾回复);
  if (生命 > 最大生命) 生命 = 最大生命;
  if (护盾 > 最大护盾) 护盾 = 最大护盾;
  if (c > 0)
    if (触发事件* bus = 触发事件::脚本.get()) bus->执行_生命回复事件(事件_生命回复(c));
  // Skills may spend energy below 0: it comes back to 0 at the price of attack speed.
  if (能量 < 0) {
    能量 = 0;
    if (玩家属性加成) 玩家属性加成->攻速_总百分百 = 加(玩家属性加成->攻速_总百分百, -80);
  }
}

// ---- energy and materials ----

void 玩家状态::能量变化(int val) {
  能量 = 加(能量, val);
  if (能量 < 0) 能量 = 0;
  if (能量 > 最大能量) {
    int64_t e = static_cast<int64_t>(能量) - 最大能量;
    能量 = 最大能量;
    材料变化(eng::sat_int(e * 10));
  }
}

bool 玩家状态::材料变化(int val) {
  if (val <= 0 && static_cast<int64_t>(材料) < -static_cast<int64_t>(val)) return false;
  材料 = 加(材料, val);
  if (val < 0) 本局花费材料 -= val;
  return true;
}

// ---- death and the end of the run ----

void 玩家状态::设置碰撞体积(bool 启用) {
  std::vector<eng::Volume*> volumes;
  object().get_all<eng::Volume>(volumes);
  for (eng::Volume* v : volumes)
    if (v->shape == eng::Shape::Box || v->shape == eng::Shape::Capsule) v->set_enabled(启用);
}

void 玩家状态::打开死亡面板() {
  eng::Object* panel = nullptr;
  if (eng::Animator* a = 死亡界面.get()) panel = &a->object();
  表现::端口().打开死亡面板(panel);
}

void 玩家状态::结算战绩() {
  // One personal record per run, however the run ended.
  if (本局已结算_) return;
  本局已结算_ = true;
  个人战绩存档::结算并保存();
}

void 玩家状态::玩家死亡() {
  if (玩家已死亡) return;
  玩家已死亡 = true;
  生命 = 0;
  生物列表* list = 生物列表::脚本.get();
  switch (游戏设置::游戏模式) {
    case ::游戏模式::冒险模式:
      // No record is kept for an adventure, but the run does end: the wreck
      // stops where it fell, its turrets go quiet, and the death panel offers
      // a restart or the main menu.
      设置碰撞体积(false);
      操作::是否移动 = 1;
      for (const auto& c : object().children())
        if (eng::Object* o = c.get()) o->set_active(false);
      打开死亡面板();
      break;
    case ::游戏模式::无尽模式:
    case ::游戏模式::无尽梦魇:
      设置碰撞体积(false);
      打开死亡面板();
      结算战绩();
      break;
    case ::游戏模式::防御模式: {
      if (重生倒计时 >= 0) break;
      重生倒计时 = 10;
      设置碰撞体积(false);
      // The wreck stays where it fell until the respawn.
      操作::是否移动 = 1;
      死亡前子物体_.clear();
      for (const auto& c : object().children())
        if (eng::Object* o = c.get()) 死亡前子物体_.emplace_back(c, o->active_self());
      for (auto& [c, was] : 死亡前子物体_)
        if (eng::Object* o = c.get()) o->set_active(false);
      if (list) list->移除生物(&object());
      重生例程_ = start(重生());
      break;
    }
    case ::游戏模式::自定义模式:
      设置碰撞体积(false);
      打开死亡面板();
      break;
    case ::游戏模式::多人模式_无尽:
      // The player object lives for the whole program: it is switched off, not
      // destroyed, and the next run scene switches it on again.
      设置碰撞体积(false);
      if (list) list->移除生物(&object());
      object().set_active(false);
      打开死亡面板();
      break;
  }
}

eng::Routine 玩家状态::重生() {
  while (重生倒计时 > 0) {
    表现::端口().系统消息(std::string(k重生消息前缀) + std::to_string(重生倒计时), 3);
    重生倒计时 -= 1;
    co_await eng::wait(1.0);
  }
  重生倒计时 = -1;
  重生例程_ = 0;
  object().set_position(eng::Vec3{0, 0, 0});
  生命 = 最大生命;
  操作::是否移动 = 0;
  if (生物列表* list = 生物列表::脚本.get()) list->添加生物(&object());
  for (auto& [c, was] : 死亡前子物体_)
    if (eng::Object* o = c.get()) o->set_active(was);
  死亡前子物体_.clear();
  // Switching the children off ended the turrets' attacks; they start again as when mounted.
  重启子物体武器();
  设置碰撞体积(true);
  玩家已死亡 = false;
}

void 玩家状态::重启子物体武器() {
  // Collected first: a turret's set-up may add or remove objects under the player.
  std::vector<eng::Ref<eng::Component>> 武器;
  std::vector<eng::Object*> 待查{&object()};
  while (!待查.empty()) {
    eng::Object* o = 待查.back();
    待查.pop_back();
    for (const auto& c : o->children())
      if (eng::Object* child = c.get(); child && child->active_in_hierarchy() && !child->destroyed_pending())
        待查.push_back(child);
    if (o == &object()) continue;
    for (eng::Component* c : o->components())
      if (c && !c->destroyed_pending() && dynamic_cast<重生后重启接口*>(c)) 武器.emplace_back(c);
  }
  for (const auto& r : 武器)
    if (auto* w = dynamic_cast<重生后重启接口*>(r.get())) w->重生后重启();
}

void 玩家状态::取消重生() {
  // Its countdown lines go with it.
  if (重生例程_ || 重生倒计时 >= 0) 表现::端口().撤回系统消息(k重生消息前缀);
  if (重生例程_) stop(重生例程_);
  重生例程_ = 0;
  重生倒计时 = -1;
  死亡前子物体_.clear();
}

void 玩家状态::游戏结束() {
  // The run is over: a countdown started by the last death ends here.
  取消重生();
  设置碰撞体积(false);
  打开死亡面板();
  结算战绩();
  if (生物列表* list = 生物列表::脚本.get()) list->移除生物(&object());
}
