// Stand-ins shared by the combat tests: receivers that record the hits and
// heals they get, with the game time they arrived at.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "engine/core/message.h"
#include "engine/core/physics.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"

namespace 战斗测试 {

struct 收到的伤害 {
  std::shared_ptr<伤害参数类> 参数;
  double 时间 = 0;
};

/// Any receiver of "生命变化" (a building, a shield, a bare target).
struct 受击记录 : eng::Comp<受击记录> {
  std::vector<收到的伤害> 收到;
  static void messages(eng::MessageTable& t) { t.on<&受击记录::生命变化>(消息::生命变化); }
  void 生命变化(std::shared_ptr<伤害参数类> r) { 收到.push_back({std::move(r), eng::time().now()}); }
};

/// Enemy attributes whose intake only records what arrives.
struct 记录敌人 : eng::Comp<记录敌人, 敌人属性> {
  std::vector<收到的伤害> 收到;
  std::vector<int> 回复;
  void 生命变化(std::shared_ptr<伤害参数类> r) override { 收到.push_back({std::move(r), eng::time().now()}); }
  void 生命回复(int v) override { 回复.push_back(v); }
};

/// Gives o a dynamic body and a small solid circle, so trigger volumes see it.
inline eng::Body& 实体(eng::Object& o, float 半径 = 0.2f) {
  auto* body = o.add<eng::Body>();
  auto* v = o.add<eng::Volume>();
  v->shape = eng::Shape::Circle;
  v->radius = 半径;
  return *body;
}

/// Runs frames until the game time reaches t (s).
inline void 运行到(eng::HeadlessApp& app, double t) {
  while (app.engine().time().now() < t - 1e-9) app.run_frames(1);
}

}  // namespace 战斗测试
