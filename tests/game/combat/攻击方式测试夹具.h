// A headless engine at 0.01 s frames, so that the patterns' 0.05 s steps
// fall on frames, with stand-ins for what patterns fire at and report to:
// a projectile that logs its arrival, a launcher that counts "播放" and
// "事件", a weapon slot, a turret and an owner that runs routines.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式接口.h"
#include "game/combat/炮台攻击事件.h"
#include "game/combat/芯片强化参数.h"
#include "game/core/消息.h"

namespace 攻击测试 {

/// One projectile as it received its record.
struct 弹记录 {
  int64_t 时刻_us = 0;
  float 角度 = 0;
  eng::Vec3 位置;
  std::string 标签;
  std::shared_ptr<伤害参数类> 记录;
  eng::Ref<eng::Object> 物体;
};
inline std::vector<弹记录> g_弹;

/// The projectile stand-in: logs time, angle, position, tag and record when the record arrives.
class 记录弹 : public eng::Comp<记录弹> {
 public:
  static void messages(eng::MessageTable& t) { t.on<&记录弹::设置子弹伤害>(消息::设置子弹伤害); }
  void 设置子弹伤害(std::shared_ptr<伤害参数类> r) {
    g_弹.push_back({eng::time().now_us, object().angle(), object().position(), object().tag(), std::move(r),
                    object().ref()});
  }
};

/// A launcher: counts its firing sounds and keeps the attack events it hears.
class 收听器 : public eng::Comp<收听器> {
 public:
  int 播放次数 = 0;
  std::vector<炮台攻击事件> 事件组;
  std::vector<int64_t> 事件时刻_us;
  static void messages(eng::MessageTable& t) {
    t.on<&收听器::播放>(消息::播放);
    t.on<&收听器::事件>(消息::事件);
  }
  void 播放() { ++播放次数; }
  void 事件(炮台攻击事件 e) {
    事件组.push_back(e);
    事件时刻_us.push_back(eng::time().now_us);
  }
};

/// A weapon slot with a live chip record.
class 测试槽 : public eng::Comp<测试槽>, public 武器槽接口 {
 public:
  std::shared_ptr<芯片强化参数> 参数 = std::make_shared<芯片强化参数>();
  std::vector<炮台攻击事件> 收到;
  std::shared_ptr<芯片强化参数> set芯片强化参数() override { return 参数; }
  void 事件(const 炮台攻击事件& e) override { 收到.push_back(e); }
};

/// A turret on the launcher.
class 测试炮台 : public eng::Comp<测试炮台>, public 炮台接口 {
 public:
  bool 启用 = true;
  float 攻击速度 = 1;
  bool 炮台_启用() const override { return 启用; }
  float 炮台_攻击速度() const override { return 攻击速度; }
};

/// An owner that runs a held pattern's routines.
class 宿主组件 : public eng::Comp<宿主组件> {};

inline constexpr const char* k弹 = "测试/攻击方式/弹";

inline int64_t 微秒(double s) { return std::llround(s * 1e6); }

struct 攻击方式测试 : ::testing::Test {
  运行重置守卫 守卫;  // first: before the engine is made and after it is gone
  eng::HeadlessApp app{1, 10000};
  eng::Engine& e = app.engine();
  宿主组件* 宿主 = nullptr;

  攻击方式测试() {
    g_弹.clear();
    eng::define_template(k弹, [](eng::Builder& b) {
      b.root().set_tag("模板标签");
      b.root().add<记录弹>();
    });
    宿主 = e.create("宿主").add<宿主组件>();
  }
  ~攻击方式测试() override { g_弹.clear(); }

  eng::Ref<eng::Object> 弹模板() { return eng::load(k弹); }

  /// A launcher at pos turned to angle, listening for "播放" and "事件".
  收听器& 发射器(eng::Vec3 pos = {}, float angle = 0, eng::Object* parent = nullptr) {
    eng::Object& o = e.create("发射器", parent);
    o.set_position(pos);
    o.set_angle(angle);
    return *o.add<收听器>();
  }

  static std::shared_ptr<伤害参数类> 记录(eng::Object* 发射器, int 伤害 = 10, 阵营 c = 阵营::Player) {
    return std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, 发射器, 发射器, nullptr, c);
  }

  /// Runs frames until the clock reads `seconds`.
  void 运行到(double seconds) {
    while (e.time().now_us < 微秒(seconds)) app.run_frames(1);
  }

  static std::vector<int64_t> 发射时刻() {
    std::vector<int64_t> t;
    for (const 弹记录& b : g_弹) t.push_back(b.时刻_us);
    return t;
  }
  static std::vector<int64_t> 时刻表(std::initializer_list<double> s) {
    std::vector<int64_t> t;
    for (double v : s) t.push_back(微秒(v));
    return t;
  }
};

}  // namespace 攻击测试
