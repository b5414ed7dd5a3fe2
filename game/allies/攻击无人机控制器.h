// The gear controller: the hub of a ring of gear drones (the carrier boss's,
// or one placed from the debug panel). It searches a target for the whole
// ring once a second and hands it to every gear; it keeps a target while it
// lies within 攻击最大距离. The gears' homes sit evenly on a circle around it
// whose radius grows by 0.1 per gear, and its 齿轮组 spins faster the more
// gears it has. Destroying the controller takes 齿轮组 with it; the gears
// stay and stop going home.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/allies/攻击无人机.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/自动寻敌.h"
#include "game/core/消息.h"

class 攻击无人机控制器 : public eng::Comp<攻击无人机控制器> {
 public:
  /// The object the gears' homes hang on (it spins).
  eng::Ref<eng::Object> 齿轮组;
  /// The gear template.
  eng::Ref<eng::Object> 齿轮样式;
  /// Which creature lists the search looks in.
  std::vector<寻敌标签> 标签;
  /// Its gears (entries may have gone since).
  std::vector<eng::Ref<攻击无人机>> 齿轮列表;
  eng::Ref<eng::Object> 当前目标;
  /// A target is kept while closer than this; also the search radius.
  float 攻击最大距离 = 15;
  /// The search (made at the first run).
  std::shared_ptr<自动寻敌> 寻敌;

  攻击无人机控制器() = default;
  攻击无人机控制器(const 攻击无人机控制器& o);

  /// The search around the controller, after 1 s and then every second.
  void on_first_run() override;
  /// Spins 齿轮组 at (0.5 + 0.02 × gears) × 144 degrees per second.
  void on_frame() override;
  void on_destroy() override;

  /// Keeps a target within 攻击最大距离; otherwise searches and gives every gear the result.
  void 搜索();
  /// One more gear from 齿轮样式 at the controller, given the current target; homes recomputed.
  /// Null without a template.
  攻击无人机* 生成();
  /// "生成" by name: the carrier boss's launch order.
  void 生成齿轮() { 生成(); }
  /// Drops gone gears, recomputes the homes and widens the search by 0.1 per gear.
  void 刷新齿轮数();
  /// Every live gear's home: gear i of n at radius 3 + 0.1 n and angle (360 × i) div n degrees.
  void 刷新齿轮默认坐标();

  static void messages(eng::MessageTable& t) { t.on<&攻击无人机控制器::生成齿轮>(消息::生成齿轮); }

  /// Home of gear i of n.
  static eng::Vec3 齿轮默认坐标(int i, int n);
  /// Spin of 齿轮组 in degrees per second with n gears.
  static float 旋转速度(int n);

 private:
  /// The gears that still exist, in list order.
  std::vector<攻击无人机*> 现存齿轮() const;
};
