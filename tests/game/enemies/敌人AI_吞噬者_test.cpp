// The devourer: the head runs ahead and turns, body segments follow the one
// ahead, a segment whose leader is gone becomes a head with the boss icon,
// and the death of the last segment runs the devourer's after-death actions
// where it died, even when several die in the same frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_吞噬者.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/敌人死亡后.h"
#include "../core/游戏测试夹具.h"

namespace {

class 残骸标记 : public eng::Comp<残骸标记> {};
constexpr const char* k残骸 = "测试/吞噬者残骸";

struct 吞噬者测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  eng::Object* 父 = nullptr;
  std::vector<敌人AI_吞噬者*> 节;

  void SetUp() override {
    if (!eng::template_defined(k残骸)) eng::define_template(k残骸, [](eng::Builder& b) { b.root().add<残骸标记>(); });
    e.create("游戏系统").add<生物列表>();
    玩家 = &创建玩家({0, 40, 0});
    父 = &e.create("吞噬者");
    auto* 后 = 父->add<敌人死亡后>();
    后->条件名称 = "null";
    后->实例化物体.物体 = eng::load(k残骸)->ref();
    后->实例化物体.坐标参照 = 父->ref();
  }

  /// n segments in a column below (0, 0): a head and n − 1 body segments.
  void 建立(int n, float 间距 = 1) {
    eng::Object* 前 = nullptr;
    for (int i = 0; i < n; ++i) {
      eng::Object& s = e.create(i == 0 ? std::string("头") : "身体" + std::to_string(i), 父);
      s.set_tag("敌人");
      s.set_position({0, -间距 * static_cast<float>(i), 0});
      s.add<敌人属性>()->生命 = 50;
      eng::Object& 图 = e.create("sprite", &s);
      图.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{1, 1}, eng::Color{0.4f, 0.2f, 0.5f, 1});
      auto* ai = s.add<敌人AI_吞噬者>();
      ai->部位 = i == 0 ? 部位类型::头部 : 部位类型::身体;
      if (前) ai->上级 = 前->ref();
      ai->保持距离 = 间距 * 0.5f;
      ai->生物图标 = "图标/吞噬者";
      ai->头颜色 = eng::Color{1, 0, 0, 1};
      节.push_back(ai);
      前 = &s;
    }
  }

  static void 击杀(eng::Object& o) {
    auto hit = std::make_shared<伤害参数类>(999999, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
    eng::send(&o, 消息::生命变化, hit);
  }

  std::vector<eng::Object*> 残骸() const {
    std::vector<eng::Object*> out;
    for (const auto& r : e.roots())
      if (eng::Object* o = r.get(); o && o->get<残骸标记>()) out.push_back(o);
    return out;
  }
};

TEST_F(吞噬者测试, KillingTheLastSegmentRunsTheAfterDeathActionsWhereItDied) {
  建立(2);
  app.run_frames(1);
  击杀(节[0]->object());
  app.run_frames(1);
  EXPECT_TRUE(残骸().empty());
  app.run_seconds(0.5);
  const eng::Vec3 死处 = 节[1]->object().position();
  击杀(节[1]->object());
  const std::vector<eng::Object*> r = 残骸();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(eng::distance(r[0]->position(), 死处), 0, 1e-4);
  EXPECT_NEAR(eng::distance(父->position(), 死处), 0, 1e-4);
  app.run_frames(2);
  EXPECT_EQ(残骸().size(), 1u);
}

TEST_F(吞噬者测试, SegmentsDyingInOneFrameStillEndTheDevourerOnce) {
  建立(3);
  app.run_frames(1);
  for (敌人AI_吞噬者* s : 节) 击杀(s->object());
  EXPECT_EQ(残骸().size(), 1u);
  app.run_frames(2);
  EXPECT_EQ(残骸().size(), 1u);
}

TEST_F(吞噬者测试, KillingAMiddleSegmentMakesTheNextOneAHeadWithTheBossIcon) {
  建立(3);
  app.run_frames(1);
  敌人属性* 第三 = 节[2]->object().get<敌人属性>();
  EXPECT_EQ(节[0]->object().get<敌人属性>()->图标类型, 图标显示类型::Boss图标);
  EXPECT_EQ(第三->图标类型, 图标显示类型::无);
  击杀(节[1]->object());
  app.run_frames(2);
  EXPECT_EQ(节[2]->部位, 部位类型::头部);
  EXPECT_EQ(第三->图标类型, 图标显示类型::Boss图标);
  EXPECT_EQ(第三->图标, "图标/吞噬者");
  const eng::SpriteRenderer* 图 = 节[2]->object().find_child("sprite")->get<eng::SpriteRenderer>();
  EXPECT_EQ(图->color, (eng::Color{1, 0, 0, 1}));
  EXPECT_TRUE(残骸().empty());
  // The old head goes on leading its own part.
  EXPECT_EQ(节[0]->部位, 部位类型::头部);
}

TEST_F(吞噬者测试, BodySegmentsFollowTheSegmentAheadAndKeepTheirDistance) {
  建立(3);
  玩家->set_position({30, 0, 0});
  app.run_seconds(3);
  const eng::Vec2 头 = 节[0]->object().position2();
  const eng::Vec2 二 = 节[1]->object().position2();
  const eng::Vec2 三 = 节[2]->object().position2();
  // The head has run ahead; each follower is near its leader and faces it.
  EXPECT_GT(eng::distance(头, eng::Vec2{0, 0}), 5.0f);
  EXPECT_LT(eng::distance(头, 二), 1.0f);
  EXPECT_LT(eng::distance(二, 三), 1.0f);
  EXPECT_GT(eng::distance(二, 三), 0.3f);
  EXPECT_NEAR(eng::delta_angle(节[2]->object().angle(), eng::angle_of_up(二 - 三)), 0, 15);
}

TEST_F(吞噬者测试, TheHeadTurnsEverFasterWhileFarAndSlowlyWhenNear) {
  建立(1);
  敌人AI_吞噬者& 头 = *节[0];
  玩家->set_position({-100, 0, 0});
  app.run_seconds(1);
  EXPECT_NEAR(头.当前转向速度, 10, 0.5f);  // 加速度 10 per second
  玩家->set_position(头.object().position() + eng::Vec3{3, 0, 0});
  app.run_frames(2);
  EXPECT_EQ(头.当前转向速度, 0.0f);
}

}  // namespace
