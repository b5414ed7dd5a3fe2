// The player's run numbers and the operations that change them. This is the
// core the game flow needs now (the numbers and the run reset); damage,
// healing, energy, levels and death grow on it.
#pragma once
#include <map>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

class 玩家状态 : public eng::Comp<玩家状态> {
 public:
  // ---- static run numbers, with their program-start values ----
  static inline float 城市威胁度 = 0;
  static inline int 困难等级 = 1;
  static inline eng::Ref<eng::Object> Player;
  static inline int 等级 = 1;
  static inline int 经验 = 0;
  static inline float 伤害免疫 = 0;
  static inline int 最大生命 = 2000;
  static inline int 最大护盾 = 80;
  static inline int 最大能量 = 100;
  static inline int 能量 = 100;
  static inline int 能量生成 = 10;
  static inline int 生命 = 150;
  static inline float 生命回复率 = 1.0f;
  static inline int 护盾 = 80;
  static inline int 材料 = 9999;
  static inline float 移动速度 = 1.0f;
  static inline float 攻击力加成 = 0;
  static inline int 生命回复 = 0;
  static inline int 护盾回复 = 0;
  static inline float 护盾回复冷却 = 5.0f;
  static inline eng::OrderedMap<int, int> 玩家武器;
  static inline int 最大道具数量 = 50;
  static inline int 当前道具数量 = 0;
  static inline float 攻击速度 = 1.0f;
  static inline float 游戏时间 = 0;
  static inline eng::OrderedMap<int, int> 玩家道具;
  static inline eng::OrderedMap<int, eng::Ref<eng::Object>> 被动道具追踪;
  static inline eng::Ref<玩家状态> 脚本;
  static inline float 当前护盾回复冷却 = 0;

  // ---- instance fields ----
  bool 玩家已死亡 = false;
  int 重生倒计时 = -1;

  /// The player object: the live player state's object, or null.
  static eng::Object* 玩家物体() {
    玩家状态* p = 脚本.get();
    return p ? &p->object() : nullptr;
  }

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

  /// Resets the player's numbers for a new run and adds the player to the friendly list.
  void 状态初始化();
  /// How many run resets happened (the game flow's order is tested on it).
  int 初始化次数 = 0;
};
