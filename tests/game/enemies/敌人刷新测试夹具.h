// Shared set-up of the spawner tests: stand-in enemy templates that note
// when and where each copy was created, the enemy group, a player, and the
// spawner statics cleared around each test.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/enemies/敌人刷新_区块持续刷新.h"
#include "game/enemies/敌人死亡后.h"
#include "game/player/摄像机.h"
#include "game/ui/自适应分辨率.h"
#include "../core/游戏测试夹具.h"

/// One created enemy: template name, creation time (µs) and position.
struct 出生记录 {
  std::string 名称;
  int64_t 时间;
  eng::Vec3 位置;
  bool 激活;
};

inline std::vector<出生记录> g_出生;

class 出生登记 : public eng::Comp<出生登记> {
 public:
  void on_create() override { 登记(); }
  void 登记() {
    g_出生.push_back({object().name, eng::time().now_us, object().position(), object().active_self()});
  }
};

struct 刷怪测试 : 游戏测试 {
  eng::Object* 敌人组 = nullptr;

  刷怪测试() {
    g_出生.clear();
    定义模板("甲");
    定义模板("乙");
    eng::define_template("测试/刷怪/休眠", [](eng::Builder& b) {
      b.root().set_active(false);
      b.root().add<出生登记>();
    });
    敌人组 = &e.create("敌人组");
    // A view of half-extents (8, 4.5) at orthographic size 4.5.
    自适应分辨率::摄像机比例 = {8, 4.5f};
    e.camera().size = 4.5f;
    e.camera().position = {0, 0, -10};
  }
  static void 定义模板(const std::string& 名) {
    eng::define_template("测试/刷怪/" + 名, [](eng::Builder& b) { b.root().add<出生登记>(); });
  }
  eng::Ref<eng::Object> 模板(const std::string& 名) { return eng::Ref<eng::Object>(e.load("测试/刷怪/" + 名)); }

  /// Enemies created so far whose template has this name.
  size_t 出生数(const std::string& 名) const {
    size_t n = 0;
    for (const 出生记录& r : g_出生) n += r.名称 == 名;
    return n;
  }
  /// Fills the enemy group with plain objects.
  void 填充敌人组(int n) {
    for (int i = 0; i < n; ++i) e.create("占位", 敌人组);
  }
  double 现在() const { return e.time().now(); }
};

/// Offsets from the player, which must lie on the rim of the box ±(hx, hy) and reach all
/// four sides over many samples.
inline void 检查四边(const std::vector<eng::Vec2>& 偏移, float hx, float hy) {
  ASSERT_GE(偏移.size(), 100u);
  int 边[4] = {};  // right, left, top, bottom
  const float eps = 1e-3f;
  for (eng::Vec2 d : 偏移) {
    const bool 竖边 = std::fabs(std::fabs(d.x) - hx) < eps && std::fabs(d.y) <= hy + eps;
    const bool 横边 = std::fabs(std::fabs(d.y) - hy) < eps && std::fabs(d.x) <= hx + eps;
    ASSERT_TRUE(竖边 || 横边) << d.x << ", " << d.y << " off the rim of ±(" << hx << ", " << hy << ")";
    if (竖边) ++边[d.x > 0 ? 0 : 1];
    if (横边) ++边[d.y > 0 ? 2 : 3];
  }
  for (int i = 0; i < 4; ++i) EXPECT_GT(边[i], int(偏移.size()) / 10) << "side " << i;
}

/// µs between two seconds values, for exact timing checks.
inline int64_t 微秒(double s) { return int64_t(s * 1e6 + (s >= 0 ? 0.5 : -0.5)); }
