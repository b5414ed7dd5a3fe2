// A segment of the devourer: the segments of one devourer are children of
// one parent object. The head runs ahead, turning toward its target ever
// faster while it is far and sweeping slowly past when it is near; each body
// segment follows the segment ahead of it (上级). When the segment ahead is
// gone, the follower becomes a head and shows the boss icon. When the last
// segment dies, the parent moves to its place and is told "敌人死亡", so the
// devourer's after-death actions run there.
#pragma once
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_基础.h"

enum class 部位类型 : int { 头部 = 0, 身体 = 1 };

class 敌人AI_吞噬者 : public eng::Comp<敌人AI_吞噬者, 敌人AI_基础> {
 public:
  部位类型 部位 = 部位类型::身体;
  /// The segment ahead (body segments).
  eng::Ref<eng::Object> 上级;
  /// A body segment closes up only while farther than this from the one ahead.
  float 保持距离 = 0.5f;
  /// Beyond this distance from its target, the head turns ever faster.
  float 冲刺半径 = 7;
  /// Resource path of the boss icon a head shows.
  std::string 生物图标;
  /// Resource path of the head picture shown on the child "sprite" (empty: keep its picture).
  std::string 头;
  /// Colour of the child "sprite" as a head (alpha 0: keep its colour).
  eng::Color 头颜色{0, 0, 0, 0};
  /// Growth of the head's turn rate per second, degrees per second².
  float 加速度 = 10;
  /// The head's turn rate, degrees per second.
  float 当前转向速度 = 0;

  void on_first_run() override;
  void on_physics_step() override;
  /// A segment died: the last one hands the devourer's end to the parent.
  void 敌人死亡();

  /// Becomes the head: the boss icon and the head's look.
  void 成为头部();

  static void messages(eng::MessageTable& t) { t.on<&敌人AI_吞噬者::敌人死亡>(消息::敌人死亡); }

 private:
  void 头部移动(eng::Object* 目标);
  void 身体移动(eng::Object& 前);
  /// The segment ahead while it still lives; none once it is dying or gone.
  eng::Object* 存活上级() const;
};
