// The laser: a beam cycle of 持续时间 + 2 s on and 攻击频率 off, hits every
// 伤害频率 seconds on what the ray meets on layer 11, and a beam that goes
// off as soon as the target leaves the radius or is not there.
#include "game/combat/炮台_激光.h"

#include <memory>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/core/生物列表.h"

namespace {

/// An enemy that counts the hits it takes.
class 受击计数 : public eng::Comp<受击计数> {
 public:
  std::vector<std::shared_ptr<伤害参数类>> 受击;
  static void messages(eng::MessageTable& t) { t.on<&受击计数::生命变化>(消息::生命变化); }
  void 生命变化(std::shared_ptr<伤害参数类> r) { 受击.push_back(std::move(r)); }
};

struct 激光测试 : 游戏测试 {
  生物列表* 列表组 = nullptr;
  激光测试() { 列表组 = e.create("系统").add<生物列表>(); }

  eng::Object& 敌人(eng::Vec3 pos, int layer = 11) {
    eng::Object& o = 创建("敌人", "敌人", pos);
    o.set_layer(layer);
    o.add<eng::Volume>(eng::Volume::circle(0.5f));
    o.add<受击计数>();
    列表组->添加生物(&o);
    return o;
  }

  炮台_激光& 激光(float 持续时间 = 0) {
    eng::Object& o = 创建("激光", "");
    auto* k = o.add<炮台_激光>();
    k->攻击半径 = 6;
    k->伤害 = 7;
    k->持续时间 = 持续时间;
    k->攻击频率 = 2;
    k->伤害频率 = 0.2f;
    return *k;
  }

  static bool 光束开(const 炮台_激光& k) {
    const eng::LineRenderer* l = k.MylineRenderer.get();
    return l && l->points.size() == 2 && (l->points[1] - l->points[0]).length() > 1e-3f;
  }
};

TEST_F(激光测试, BeamLastsItsDurationPlusTwoSecondsThenCoolsDown) {
  struct Case {
    const char* 说明;
    float 攻击速度;
    double 开, 关;  // seconds on and off
  };
  const Case cases[] = {
      {"speed 1: 3 + 2 s on, 2 s off", 1, 5.0, 2.0},
      {"speed 2: both halved", 2, 2.5, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    eng::Object& en = 敌人({0, 4, 0});
    炮台_激光& k = 激光(3);
    k.攻击速度 = c.攻击速度;
    // Sample the beam every frame for 10 s and collect the on/off switches.
    std::vector<std::pair<bool, double>> 切换;
    bool 上次 = false;
    for (int i = 0; i < 500; ++i) {
      app.run_frames(1);
      const bool on = 光束开(k);
      if (on != 上次) 切换.push_back({on, e.time().now_us * 1e-6});
      上次 = on;
    }
    ASSERT_GE(切换.size(), 3u);
    EXPECT_TRUE(切换[0].first);
    EXPECT_FALSE(切换[1].first);
    EXPECT_NEAR(切换[1].second - 切换[0].second, c.开, 0.05);
    EXPECT_TRUE(切换[2].first);
    EXPECT_NEAR(切换[2].second - 切换[1].second, c.关, 0.05);
    // The beam faces the target and its hits carry the laser's record.
    const auto& 受击 = en.get<受击计数>()->受击;
    ASSERT_FALSE(受击.empty());
    EXPECT_EQ(受击.front()->伤害, 7);
    EXPECT_EQ(受击.front()->发射器.get(), &k.object());
    EXPECT_NEAR(k.object().angle(), 0, 1e-3);
    eng::destroy(&en);
    eng::destroy(&k.object());
    app.run_frames(1);
  }
}

TEST_F(激光测试, HitsWhatTheRayMeetsEveryDamagePeriodOnLayerElevenOnly) {
  struct Case {
    const char* 说明;
    int layer;
    float 距离;
    int 最少, 最多;  // hits in 2 s
    float 长度;      // settled beam length
  };
  const Case cases[] = {
      {"enemy on layer 11: a hit every 0.2 s, the beam ends at its edge", 11, 4, 9, 11, 3.5f},
      {"enemy on another layer: nothing met, the beam reaches the radius", 0, 4, 0, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    eng::Object& en = 敌人({0, c.距离, 0}, c.layer);
    炮台_激光& k = 激光();
    app.run_frames(100);
    EXPECT_GE(static_cast<int>(en.get<受击计数>()->受击.size()), c.最少);
    EXPECT_LE(static_cast<int>(en.get<受击计数>()->受击.size()), c.最多);
    EXPECT_NEAR(k.当前攻击距离, c.长度, 0.05f);
    EXPECT_TRUE(光束开(k));
    eng::destroy(&en);
    eng::destroy(&k.object());
    app.run_frames(1);
  }
}

TEST_F(激光测试, BeamGoesOffAtOnceWhenTheTargetLeavesTheRadius) {
  eng::Object& en = 敌人({0, 4, 0});
  炮台_激光& k = 激光();
  app.run_frames(10);
  ASSERT_TRUE(光束开(k));
  en.set_position({0, 6.5f, 0});
  app.run_frames(1);
  EXPECT_FALSE(光束开(k));
  EXPECT_FLOAT_EQ(k.当前攻击距离, 0);
  EXPECT_FLOAT_EQ(k.time, 0);
}

}  // namespace
