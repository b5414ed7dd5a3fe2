// The crawler, a boss that closes in and then stands to fire one of four
// patterns, chosen by chance: a spinning spray (1 in 5), an aimed volley, a
// delayed volley, or a ripple along a row of emitters (each about 1 in 5,
// the ripple the rest). It moves again as soon as the pattern is over.
// Each pattern fires the emitters of its own group, the children of that
// group's parent in child order.
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_Boss_爬行者 : public eng::Comp<敌人AI_Boss_爬行者, 敌人AI_基础> {
 public:
  /// It stops and attacks nearer than this to its target.
  float 最小距离 = 5;
  /// The share of the way to the target it covers per frame at the standard rate.
  float 移动插值 = 0.05f;
  bool 是否移动 = true;
  eng::Ref<eng::Object> 发射器组1_父物体, 发射器组2_父物体, 发射器组3_父物体, 发射器组4_父物体, 发射器组5_父物体;
  std::vector<eng::Ref<eng::Object>> 发射器组1, 发射器组2, 发射器组3, 发射器组4, 发射器组5;

  void on_first_run() override;
  void on_frame() override;

  /// The pattern for r drawn from [0, 100): up to 20 → 1, 21–40 → 2, 41–60 → 3, else 4.
  static int 选择攻击(int r);
  /// Starts pattern 1 to 5 (5 is never chosen by chance).
  void 开始攻击(int 编号);

  eng::Routine 攻击方式1();
  eng::Routine 攻击方式2();
  eng::Routine 攻击方式3();
  eng::Routine 攻击方式4();
  eng::Routine 攻击方式5();
};
