// The drop table that enemies, buildings and structures carry. When it runs
// (on "掉落", when its carrier first runs, or when its carrier is destroyed,
// as its timing says) each pool entry and each fixed entry is rolled once and
// the items that come up are left as crates under the scene's "掉落物"
// container, scattered away from the player. Without that container nothing
// drops. The game mode thins pool drops: the defence mode lets only
// triggered tables drop from pools; fixed entries drop in every mode.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/消息.h"
#include "game/core/游戏设置.h"
#include "game/core/物品池类型.h"

/// A pool entry: 数量 items drawn from the pool when the roll succeeds.
class 掉落物品参数 {
 public:
  物品池类型 物品池 = 物品池类型::最低级;
  int 数量 = 1;
  float 掉落概率 = 0.02f;
};

/// A fixed entry: 数量 crates of 物品ID when the roll succeeds.
struct 额外掉落参数 {
  int 物品ID = 0;
  int 数量 = 0;
  float 掉落概率 = 0;
};

class 物品掉落 : public eng::Comp<物品掉落> {
 public:
  enum class 掉落方式类型 : int { 怪物死亡 = 0, 激活时触发 = 1, 销毁前触发 = 2, 触发 = 3 };

  /// Template of the crate a drop leaves.
  static constexpr const char* 道具箱路径 = "物体/道具箱";
  /// Name of the scene object every drop goes under.
  static constexpr const char* 掉落物容器 = "掉落物";
  /// Speed with which a table's crates are pushed away from the player.
  static constexpr float 掉落推力 = 3;

  掉落方式类型 掉落方式 = 掉落方式类型::怪物死亡;
  std::vector<掉落物品参数> 掉落内容;
  /// Destroy the carrier 0.1 s after dropping (never for 销毁前触发).
  bool 是否销毁 = false;
  std::vector<额外掉落参数> 额外掉落;
  /// Where drops appear; the carrier's position when none.
  eng::Ref<eng::Object> 掉落位置;

  /// Test seam: the rolls of this table, each in [0, 1]; unset, the game's random.
  std::function<float()> 抽签;

  static void messages(eng::MessageTable& t) { t.on<&物品掉落::掉落>(消息::掉落); }

  /// Runs the table now.
  void 掉落();
  void on_first_run() override;
  void on_destroy() override;

  /// A pool entry's odds in a mode: halved in the nightmare mode, two thirds in
  /// the endless mode, none in the defence mode unless the table is triggered.
  static float 模式概率(float 概率, ::游戏模式 模式, 掉落方式类型 方式);

  /// A crate of item ID at 坐标 under the drop container, pushed away from the
  /// player with speed 推力. None when the container, the item's catalogue row
  /// or the crate template is missing.
  static eng::Object* 掉落物品(int ID, eng::Vec3 坐标, float 推力);
  /// A crate of one item drawn uniformly from the pool; none when the pool is empty.
  static eng::Object* 掉落物品(物品池类型 掉落物品池, eng::Vec3 坐标, float 推力);

 private:
  float 下一签();
  bool 已掉落 = false;
};
