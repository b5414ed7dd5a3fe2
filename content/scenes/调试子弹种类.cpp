/*
 * Turns key presses into test projectiles, damage areas and buffs, driven by three tables that
 * pair a key with a template path. Each frame the controller walks the tables, and for a pressed
 * key it loads the template and looks up the player or the practice target. Projectiles and areas
 * are taken from 物品缓存 and then sent a damage record as a message, while buffs are attached to
 * their host directly. A missing template or a missing object at the needed place makes the key do
 * nothing.
 */
#include "content/scenes/调试子弹种类.h"

#include <memory>

#include "content/templates/子弹种类.h"
#include "content/templates/近战与buff.h"
#include "game/combat/Buff基础.h"
#include "engine/core/engine.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"
#include "game/core/物体相关处理.h"
#include "game/core/物品缓存.h"
#include "game/player/玩家状态.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

struct 种类按键 {
  eng::Key 键;
  const char* 模板;
};
// A new row is enough to bind another projectile, but the help text in 放置调试子弹种类 is written
// separately and has to be kept in step.
constexpr 种类按键 k种类[] = {
    {eng::Key::F1, k普通子弹},  {eng::Key::F2, k黑洞},       {eng::Key::F3, k导弹},
    {eng::Key::F4, k追踪导弹},  {eng::Key::F5, k追踪火箭},   {eng::Key::F6, k电流束},
    {eng::Key::F7, k空对地导弹}, {eng::Key::F8, k地雷},       {eng::Key::F9, k光弹},
    {eng::Key::F10, k弹射光弹}, {eng::Key::F11, "物体/子弹/推力子弹"}, {eng::Key::F12, "物体/子弹/直线子弹"},
};
constexpr int k伤害 = 30;

/// Damage volumes dropped on the target (or, for push and deflector, at the player).
struct 区域按键 {
  eng::Key 键;
  std::string_view 模板;
  bool 在玩家处;
};
constexpr 区域按键 k区域[] = {
    {eng::Key::Z, k火焰爆炸, false}, {eng::Key::X, k酸液爆炸, false}, {eng::Key::C, k电击, false},
    {eng::Key::V, k火焰, false},     {eng::Key::B, k冲击波, true},    {eng::Key::N, k子弹偏转, true},
};
/// Buffs put on the target (repair on the player).
struct Buff按键 {
  eng::Key 键;
  std::string_view 模板;
  bool 在玩家处;
};
constexpr Buff按键 kBuff[] = {
    {eng::Key::K, kBuff_火种, false}, {eng::Key::L, kBuff_腐蚀, false},
    {eng::Key::U, kBuff_弱效麻痹, false}, {eng::Key::I, kBuff_维修站持续治疗, true},
};

class 调试子弹种类控制 : public eng::Comp<调试子弹种类控制> {
 public:
  void on_frame() override {
    // The loops do not stop at the first match, so several keys pressed in one frame all act.
    for (const 种类按键& k : k种类)
      if (eng::input().pressed(k.键)) 发射(k.模板);
    for (const 区域按键& k : k区域)
      if (eng::input().pressed(k.键)) 放置区域(k.模板, k.在玩家处);
    for (const Buff按键& k : kBuff)
      if (eng::input().pressed(k.键)) 施加Buff(k.模板, k.在玩家处);
  }

 private:
  // A missing player or target becomes an empty reference, so a record can be built with only one
  // of them present.
  static std::shared_ptr<伤害参数类> 记录(eng::Object* 玩家, eng::Object* 目标) {
    return std::make_shared<伤害参数类>(k伤害, 伤害参数类型::物理伤害, 玩家 ? 玩家->ref() : eng::Ref<eng::Object>(),
                                        玩家状态::Player, 目标 ? 目标->ref() : eng::Ref<eng::Object>(), 阵营::Player);
  }

  static void 放置区域(std::string_view 路径, bool 在玩家处) {
    eng::Object* 玩家 = 玩家状态::玩家物体();
    // Found by the name that 生成目标 gives each new target, so the two strings must stay equal.
    eng::Object* 目标 = eng::find("练习目标");
    eng::Object* 模板 = eng::load(路径);
    // Only the object at the chosen place is required; B and N work without a target.
    eng::Object* 位置 = 在玩家处 ? 玩家 : 目标;
    if (!模板 || !位置) return;
    eng::Object* o = 物品缓存::取_普通缓存组(模板, 位置->position(), {}, nullptr);
    if (o) eng::send(o, 消息::设置子弹伤害, 记录(玩家, 目标));
  }

  static void 施加Buff(std::string_view 路径, bool 在玩家处) {
    eng::Object* 宿主 = 在玩家处 ? 玩家状态::玩家物体() : eng::find("练习目标");
    if (eng::Object* 模板 = eng::load(路径); 模板 && 宿主) Buff基础::生成Buff(宿主, 模板, 0);
  }

  static void 发射(const char* 路径) {
    eng::Object* 玩家 = 玩家状态::玩家物体();
    eng::Object* 模板 = eng::load(路径);
    if (!玩家 || !模板) return;
    eng::Object* 目标 = eng::find("练习目标");
    eng::Vec3 起点 = 玩家->position();
    // With a target, the shot is turned from the player's position toward it; without one, it
    // leaves along the vehicle's own angle.
    eng::Vec3 朝向 = 目标 ? 物体相关处理::计算两点角度(起点, 目标->position(), {0, 0, 玩家->angle()})
                          : eng::Vec3{0, 0, 玩家->angle()};
    eng::Object* 子弹 = 物品缓存::取_普通缓存组(模板, 起点, 朝向, nullptr);
    if (!子弹) return;
    // This local hides the function 记录 within the rest of the method.
    auto 记录 = std::make_shared<伤害参数类>(k伤害, 伤害参数类型::物理伤害, 玩家->ref(), 玩家状态::Player,
                                          目标 ? 目标->ref() : eng::Ref<eng::Object>(), 阵营::Player);
    eng::send(子弹, 消息::设置子弹伤害, 记录);
  }
};

}  // namespace

// The keys work even without a "Canvas"; only the two help lines are left out.
void 放置调试子弹种类() {
  eng::create("调试子弹种类").add<调试子弹种类控制>();
  if (eng::Object* canvas = eng::find("Canvas"))
    界面::文字(*canvas, "子弹种类说明",
               "F1 普通  F2 黑洞  F3 导弹  F4 追踪导弹  F5 追踪火箭  F6 电流束  F7 空对地  F8 地雷  F9 光弹  "
               "F10 弹射光弹  F11 推力  F12 直线",
               界面::下, {0, 340}, {1800, 40}, 26, 界面::颜色::提示);
  if (eng::Object* canvas = eng::find("Canvas"))
    界面::文字(*canvas, "区域与Buff说明",
               "Z 火焰爆炸  X 酸液爆炸  C 电击  V 火焰  B 冲击波  N 子弹偏转   K 灼烧  L 腐蚀  U 麻痹  I 维修(玩家)",
               界面::下, {0, 380}, {1800, 40}, 26, 界面::颜色::提示);
}

}  // namespace content
