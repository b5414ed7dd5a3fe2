// The player's run numbers and the operations that change them: life,
// shield, energy and their regeneration, materials (the currency), level and
// experience, difficulty and threat, play time, the items and turrets held
// and the attribute bonus record. The numbers are process-wide statics; the
// component on the kept-alive player object runs the once-per-second
// regeneration, the attribute refresh, death and respawn, and the game over.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "game/core/伤害参数类.h"
#include "game/player/属性加成类.h"
#include "game/player/玩家升级类.h"

namespace eng {
class Animator;
class MessageTable;
}  // namespace eng

/// A weapon on the player's vehicle whose attack must be set up again when the player
/// comes back from a defence respawn: the death switched it off, which ended its attack
/// routines. The turrets implement it next to their component base.
class 重生后重启接口 {
 public:
  virtual ~重生后重启接口() = default;
  virtual void 重生后重启() = 0;
};

class 玩家状态 : public eng::Comp<玩家状态> {
 public:
  // ---- static run numbers, with their program-start values ----
  /// Threat progress toward the next difficulty level, 0–100.
  static inline float 城市威胁度 = 0;
  /// Scales the damage the player takes.
  static inline int 困难等级 = 1;
  /// The player object (set when the component is created).
  static inline eng::Ref<eng::Object> Player;
  /// 1–11.
  static inline int 等级 = 1;
  /// Experience toward the next level.
  static inline int 经验 = 0;
  /// Fraction of damage ignored, 0–1.
  static inline float 伤害免疫 = 0;
  static inline int 最大生命 = 2000;
  static inline int 最大护盾 = 80;
  static inline int 最大能量 = 100;
  static inline int 能量 = 100;
  /// Energy gained per second.
  static inline int 能量生成 = 10;
  static inline int 生命 = 150;
  /// Multiplier on every heal.
  static inline float 生命回复率 = 1.0f;
  static inline int 护盾 = 80;
  /// The currency.
  static inline int 材料 = 9999;
  static inline float 移动速度 = 1.0f;
  /// Multiplier on the player's hits on enemies.
  static inline float 攻击力加成 = 0;
  /// Life regenerated per second.
  static inline int 生命回复 = 0;
  /// Shield regenerated per second.
  static inline int 护盾回复 = 0;
  /// Seconds without being hurt before the shield regenerates.
  static inline float 护盾回复冷却 = 5.0f;
  /// Turrets held and not mounted: item ID → count.
  static inline eng::OrderedMap<int, int> 玩家武器;
  /// Capacity shown by the weapon list.
  static inline int 最大道具数量 = 50;
  /// Shown by the weapon list; nothing updates it.
  static inline int 当前道具数量 = 0;
  /// Attack-speed multiplier of the turrets.
  static inline float 攻击速度 = 1.0f;
  /// Seconds of play in this run.
  static inline float 游戏时间 = 0;
  /// Enemies killed in this run.
  static inline int 本局击杀 = 0;
  /// Of those, enemies that showed the boss icon.
  static inline int 本局击杀Boss = 0;
  /// Materials paid in this run (chests, the shop, merges): every payment 材料变化 accepted.
  static inline int64_t 本局花费材料 = 0;
  /// Item crates taken in this run.
  static inline int 本局拾取道具箱 = 0;
  /// Passive items held: item ID → quantity.
  static inline eng::OrderedMap<int, int> 玩家道具;
  /// Passive item ID → its item object.
  static inline eng::OrderedMap<int, eng::Ref<eng::Object>> 被动道具追踪;
  /// The live attribute bonus record; none until the first run reset.
  static inline std::shared_ptr<属性加成类> 玩家属性加成;
  static inline eng::Ref<玩家状态> 脚本;
  /// Seconds left before the shield regenerates.
  static inline float 当前护盾回复冷却 = 0;

  // ---- instance fields ----
  bool 玩家已死亡 = false;
  /// The death panel's animator; when none, the live death panel is used.
  eng::Ref<eng::Animator> 死亡界面;
  /// The container of the damage numbers (not read here).
  eng::Ref<eng::Object> 伤害显示列表;
  /// The level table, filled when the component is first enabled.
  eng::OrderedMap<int, 玩家升级类> 升级;
  /// Seconds left of a pending respawn; −1 = none.
  int 重生倒计时 = -1;
  /// The respawn countdown's lines begin with this (they are withdrawn when the countdown ends early).
  static constexpr const char* k重生消息前缀 = "正在重生,倒计时:";
  /// How many run resets the game flow asked for (the reset at first enable is not counted).
  int 初始化次数 = 0;

  /// The player object: the live player state's object, or null.
  static eng::Object* 玩家物体() {
    玩家状态* p = 脚本.get();
    return p ? &p->object() : nullptr;
  }

  玩家状态() = default;
  /// Copies the fields above; a copy starts its own timers when first enabled.
  玩家状态(const 玩家状态& o)
      : eng::Comp<玩家状态>(o),
        玩家已死亡(o.玩家已死亡),
        死亡界面(o.死亡界面),
        伤害显示列表(o.伤害显示列表),
        升级(o.升级),
        重生倒计时(o.重生倒计时),
        初始化次数(o.初始化次数) {}

  static void messages(eng::MessageTable& t);
  void on_create() override;
  void on_enable() override;
  void on_destroy() override;
  void on_frame() override;

  // ---- static operations ----
  /// Damage from an enemy source: scaled by the difficulty, offered to the hurt
  /// event, then applied. Returns the damage after scaling and after the event.
  static int 生命变化(const 伤害参数类& val);
  /// The final life change, without scaling or hurt event; a negative amount heals.
  static void 生命变化_最终(const 伤害参数类& 伤害参数);
  static void 回复_生命(int val);
  /// Surplus energy above the maximum becomes 10 materials per point.
  static void 能量变化(int val);
  /// False (and nothing changes) when a payment exceeds the materials held.
  static bool 材料变化(int val);
  /// Adds experience, then asks the player object for the level check.
  static void 获得经验(int val);
  static void 困难等级变化(int val);
  static void 城市威胁度变化(float val);
  /// The only way items are gained (count > 0) or given up (count < 0). A gain enters the
  /// codex; a passive item newly held gets its item object (sent 创建道具), a change to one
  /// held tells that object (刷新道具数量); an active item gained is spawned.
  static void 道具数量变化(int ID, int count);
  /// Adds turrets to 玩家武器; every six of a level become one of the next level when the
  /// catalogue has it (ID + 1), which may complete a six there in turn.
  static void 获取武器(int ID, int count);
  /// count is negative; removes turrets from 玩家武器 (the entry goes at 0 or below).
  static void 减少武器(int ID, int count);

  // ---- instance operations ----
  /// The run reset (start of every run).
  void 状态初始化();
  /// Adds the life and shield the current level brings over the previous one.
  void 等级属性设置();
  /// At most one level per check; no level past 11.
  void 检测是否升级();
  /// The once-per-second regeneration.
  void 自动回复();
  /// Applies the bonus record and starts a fresh one from the vehicle.
  void 刷新属性();
  void 强制2D();
  void 玩家死亡();
  /// The end of the run: volume off, death panel, result saved once, player off the friendly list.
  void 游戏结束();
  /// This run's result has been settled (the run is over).
  bool 本局已结算() const { return 本局已结算_; }

  /// Program-start values of every static (tests and a fresh process).
  static void 重置为初始值();

 private:
  /// The run reset's work.
  void 重置状态();
  /// A fresh bonus record from the chosen vehicle's base values.
  static std::shared_ptr<属性加成类> 新属性加成();
  /// Requests a damage number (a negative value shows a heal).
  static void 显示数字(int 数值, 伤害参数类型 类型, eng::Vec3 位置);
  /// Switches the player object's body volumes (box and capsule) on or off.
  void 设置碰撞体积(bool 启用);
  void 打开死亡面板();
  /// Computes the result and saves the personal record, once per run.
  void 结算战绩();
  void 取消重生();
  eng::Routine 重生();
  /// Sets the attack of every weapon in the player's children up again (after a respawn).
  void 重启子物体武器();
  /// The "生命变化" message of the hit routing.
  void 受到伤害(std::shared_ptr<伤害参数类> val);
  void 填写等级表();

  bool 已启动_ = false;
  bool 本局已结算_ = false;
  eng::RoutineId 重生例程_ = 0;
  /// The children's active states before a death in defence mode.
  std::vector<std::pair<eng::Ref<eng::Object>, bool>> 死亡前子物体_;
};
