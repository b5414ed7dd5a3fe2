// The attribute component of every enemy (and, through its kinds, of allies
// and buildings): health, defence, attack and speeds with their per-period
// recomputation, the difficulty scaling on entering play, the intake of
// every hit, and the death sequence (sounds, the drop request, the detached
// death effect, the kill events, "敌人死亡" to its own object, destruction).
//
// Hits arrive as the named message "生命变化" with a std::shared_ptr<伤害参数类>;
// heals as "生命回复" with an int. The receiver never changes the caller's
// record: it works on a copy.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "game/core/伤害参数类.h"
#include "game/core/事件记录.h"
#include "game/core/消息.h"
#include "game/core/生物属性.h"
#include "game/enemies/敌人属性加成类.h"
#include "game/core/敌人种类_结构.h"

/// Which creature icon is shown for an enemy.
enum class 图标显示类型 : int { 无 = 0, Boss图标 = 1, 友方图标 = 2 };

class 敌人属性 : public eng::Comp<敌人属性, 生物属性> {
 public:
  // ---- fields, with the defaults a template starts from ----
  图标显示类型 图标类型 = 图标显示类型::无;
  /// Resource path of the icon picture (empty: none).
  std::string 图标;
  /// Body kind the damage calculation weighs each damage type against.
  敌人种类_结构 结构 = 敌人种类_结构::无特别;
  /// Raise the hit-confirmed and kill events on the event bus.
  bool 是否返回事件 = true;
  bool 是否免疫减速 = false;
  bool 是否免疫控制 = false;
  /// Current health; the enemy is alive while it is above 0.
  int 生命 = 100;
  /// Flat defence subtracted from each hit.
  int 防御 = 0;
  float 基础攻击力 = 1;
  /// World units per second, as the behaviours use it.
  float 基础移速 = 1;
  float 基础攻击速度 = 1;
  /// Move-speed growth per difficulty level, as a fraction of the base.
  float 成长移速 = 0.1f;
  /// Set when the enemy enters play (health after scaling).
  int 最大生命 = 0;
  // Current values, recomputed once per attribute period.
  float 移速 = 1;
  float 攻击力 = 1;
  float 攻击速度 = 1;
  /// This period's bonus accumulator.
  敌人属性加成类 属性加成;
  /// Current freedom of movement.
  bool 是否自由移动 = true;
  /// Plays the clips below; without it no sound is played.
  eng::Ref<eng::AudioSource> 播放音效;
  /// Clip names; one is picked at random per damaging hit.
  std::vector<std::string> 受伤音效;
  /// Clip names; one is picked at random at death.
  std::vector<std::string> 死亡音效;
  /// The template's own death hook, raised before the kill event on the bus.
  带参事件_事件_敌人死亡类 死亡触发事件;

  /// Enters play.
  void on_first_run() override;

  /// Entering play, once (later calls do nothing): difficulty scaling (not for "友方"),
  /// a fresh accumulator, the periodic recomputation and flattening, the icon, and
  /// registration in the creature lists one second later. Behaviours that start before
  /// this component's first run call it themselves.
  void 进入游戏();
  bool 已进入游戏() const { return 标记_.进入游戏; }

  /// Takes a hit (the entry point for all damage). Ignored when the enemy is dead or ending.
  void 生命变化(std::shared_ptr<伤害参数类> 伤害参数) override;
  /// Applies a hit after the attacker-side adjustments: calculation, number, health,
  /// hurt sound, and at 0 or below the death hook, the kill event and the end sequence.
  virtual void 生命变化_最终(std::shared_ptr<伤害参数类> 伤害参数);
  /// Heals by val (no cap at 最大生命) and shows −val as a number.
  void 生命回复(int val) override;
  /// Sets both values; 当前生命 ≤ 0 runs the end sequence without the death events.
  void 设置生命(int 当前生命, int 最大生命);
  /// Slows for the current attribute period (1 or more stops the enemy).
  void 减速(float 幅度) override;
  int 生命上限() const override { return 最大生命; }
  int 当前生命() const override { return 生命; }
  /// Stops free movement for the current attribute period.
  void 被控制();
  /// Shows a creature icon for this enemy.
  void 开启图标(std::string 图标, 图标显示类型 类型);
  /// The end sequence: death sound, "掉落", the detached death effect, "敌人死亡",
  /// destruction. Runs once; later calls do nothing.
  virtual void 敌人结束();
  /// Folds the accumulator into the current values and starts a fresh one.
  virtual void 计算属性();
  /// Puts the object back onto the play plane.
  void 强制2D();
  /// Registers the object in the creature lists.
  void 加入生物列表();

  /// The death sequence has begun (a lethal hit or the end sequence); hits are ignored.
  bool 已死亡() const { return 标记_.死亡; }
  /// The end sequence has run.
  bool 已结束() const { return 标记_.结束; }

  static void messages(eng::MessageTable& t) {
    t.on<&敌人属性::生命变化>(消息::生命变化);
    t.on<&敌人属性::生命回复>(消息::生命回复);
  }

 private:
  /// Run-time state that a copy (a template instance) does not inherit.
  struct 运行标记 {
    bool 进入游戏 = false;
    bool 死亡 = false;
    bool 结束 = false;
    运行标记() = default;
    运行标记(const 运行标记&) {}
    运行标记& operator=(const 运行标记&) = delete;
  };
  运行标记 标记_;

  void 挂接图标显示();

 protected:
  /// Whether entering play scales health and speed with the difficulty (not for "友方").
  virtual bool 按困难成长() const { return !object().has_tag("友方"); }
  /// Plays one of the clips at random (nothing without a player or clips).
  void 随机播放(const std::vector<std::string>& 音效);
};
