// The decoy: a hit that leaves the player below half of the maximum life
// leaves a friendly unit where the player is and gives up one unit; the
// cooldown keeps the next one back for ten seconds.
#include "game/items/道具_诱饵.h"

#include <vector>

#include "engine/core/ui_widgets.h"
#include "game/core/消息.h"
#include "道具测试夹具.h"

namespace {
constexpr int k诱饵 = 10509;

/// Stands for the friendly unit: remembers the camp it was told.
struct 记阵营 : eng::Comp<记阵营> {
  static inline std::vector<阵营> 收到;
  static void messages(eng::MessageTable& t) { t.on<&记阵营::初始化>(消息::初始化_阵营); }
  void 初始化(阵营 c) { 收到.push_back(c); }
};
}  // namespace

struct 诱饵测试 : 道具测试 {
  void SetUp() override {
    道具测试::SetUp();
    记阵营::收到.clear();
    eng::define_template("测试/诱饵", [](eng::Builder& b) { b.root().add<记阵营>(); });
    模板<道具_诱饵>(k诱饵, [](eng::Builder& b, 道具_诱饵& c) {
      c.诱饵实体 = b.load("测试/诱饵");
      eng::Object& 冷却 = b.child(b.root(), "冷却");
      冷却.add<eng::UiRect>();
      冷却.add<eng::UiImage>();
      eng::Object& 数值 = b.child(b.root(), "数值");
      数值.add<eng::UiRect>();
      数值.add<eng::UiText>();
    });
    玩家->set_position({3, 4, 0});
  }
  void 重击() {
    玩家状态::生命 = 550;
    受伤(100);
  }
};

TEST_F(诱饵测试, AHitBelowHalfLeavesAFriendlyDecoyAndGivesUpAUnit) {
  给(k诱饵, 2);
  auto* d = 道具<道具_诱饵>(k诱饵);
  ASSERT_TRUE(d);
  玩家状态::生命 = 700;
  受伤(100);
  EXPECT_TRUE(记阵营::收到.empty()) << "600 of 1000 is above half";
  重击();
  ASSERT_EQ(记阵营::收到.size(), 1u);
  EXPECT_EQ(记阵营::收到[0], 阵营::友方);
  ASSERT_TRUE(d->上个诱饵.get());
  EXPECT_EQ(d->上个诱饵->position(), (eng::Vec3{3, 4, 0}));
  EXPECT_EQ(玩家状态::玩家道具[k诱饵], 1);
  EXPECT_TRUE(d->冷却中);
  重击();
  EXPECT_EQ(记阵营::收到.size(), 1u) << "cooling";
  app.run_seconds(5);
  EXPECT_EQ(d->object().find_child("数值")->get<eng::UiText>()->text, "4");
  EXPECT_NEAR(d->object().find_child("冷却")->get<eng::UiImage>()->fill_amount, 0.5f, 0.02f);
  app.run_seconds(5.1);
  EXPECT_FALSE(d->冷却中);
  重击();
  EXPECT_EQ(记阵营::收到.size(), 2u);
}

TEST_F(诱饵测试, GivingUpItsLastUnitInItsOwnHandlerTakesItOffTheBusAtOnce) {
  const size_t 之前 = 总线->受伤.size();
  给(k诱饵, 1);
  auto* d = 道具<道具_诱饵>(k诱饵);
  ASSERT_TRUE(d);
  eng::Ref<eng::Object> o = d->object().ref();
  重击();
  // Still there until the end of the frame, and readable; but it hears nothing more.
  ASSERT_TRUE(o.get());
  EXPECT_TRUE(o->destroyed_pending());
  EXPECT_TRUE(d->上个诱饵.get());
  EXPECT_EQ(总线->受伤.size(), 之前) << "off the bus the moment its last unit went";
  // The item gained again in the same frame is a new object with its own decoy.
  玩家状态::道具数量变化(k诱饵, 1);
  重击();
  EXPECT_EQ(记阵营::收到.size(), 2u);
  app.run_frames(1);
  EXPECT_FALSE(o.get());
  EXPECT_EQ(总线->受伤.size(), 之前);
  EXPECT_EQ(玩家状态::玩家道具.find(k诱饵), nullptr);
}

TEST_F(诱饵测试, Description) {
  给(k诱饵, 1);
  EXPECT_EQ(道具<道具_诱饵>(k诱饵)->描述,
            "  当生命少于 <color=#FF0000>50%</color> 时,释放一个诱饵吸引火力 \n <color=#FF0000>消耗道具</color> \n ");
}
