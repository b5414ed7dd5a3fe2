// Lottery machines: uses drawn from their range, the prize drawn from the
// pool at once and the same for every use, one random held passive unit
// taken per use, the prize dropped after the spin, gone after the last use;
// a machine without a valid prize takes nothing.
#include "game/items/抽奖机.h"

#include <algorithm>

#include "engine/core/sprite.h"
#include "game/items/物品池.h"
#include "宝箱测试夹具.h"

namespace {

struct 抽奖机测试 : 宝箱测试夹具 {
  抽奖机& 机器(int 奖品, int 次数) {
    抽奖机& m = 放置<抽奖机>({0, 0, 0});
    m.使用次数区间 = {次数, 次数 + 1};
    eng::Object& 图 = e.create("需求", &m.object());
    图.add<eng::SpriteRenderer>();
    m.需求图片渲染器 = 图.ref();
    m.获得图片渲染器 = eng::Ref<eng::SpriteRenderer>(m.object().get<eng::SpriteRenderer>());
    m.默认需求道具图片 = "Texture/UI/道具图片/问号";
    m.设置属性(奖品);
    return m;
  }
  /// Passive units the machine took: the prize crates fly to the player standing at the machine,
  /// so what the player took counts back in.
  int 被取走() const {
    int n = 0;
    for (const auto& [id, k] : 玩家状态::玩家道具) n += k;
    return 4 + 玩家状态::本局拾取道具箱 - n;
  }
  /// Prizes dropped so far: crates still lying and those already taken.
  size_t 奖品数() const { return 箱子ID().size() + static_cast<size_t>(玩家状态::本局拾取道具箱); }
};

}  // namespace

TEST_F(抽奖机测试, UsesAreDrawnFromTheRangeAndThePoolPrizeAtOnce) {
  for (int i = 0; i < 30; ++i) {
    抽奖机& m = 放置<抽奖机>({0, 0, 0});
    m.设置属性(物品池类型::低级);
    EXPECT_NE(std::find(物品池::内容(物品池类型::低级).begin(), 物品池::内容(物品池类型::低级).end(), m.获得道具ID),
              物品池::内容(物品池类型::低级).end());
  }
  app.run_frames(1);
  std::vector<抽奖机*> all;
  for (const auto& r : e.roots())
    if (eng::Object* o = r.get())
      if (auto* m = o->get<抽奖机>()) all.push_back(m);
  ASSERT_EQ(all.size(), 30u);
  for (抽奖机* m : all) {
    EXPECT_GE(m->使用次数, 3);
    EXPECT_LT(m->使用次数, 10);
  }
}

TEST_F(抽奖机测试, ThreeUsesTakeThreePassiveUnitsGiveTheSamePrizeAndTheMachineGoes) {
  eng::Object& 面 = 面板("抽奖机信息UI");
  玩家状态::玩家道具[10001] = 2;
  玩家状态::玩家道具[10004] = 2;
  抽奖机& m = 机器(10002, 3);
  app.run_seconds(1.1);
  EXPECT_EQ(面.find_child("描述")->get<eng::UiText>()->text, "交换(F)");
  EXPECT_EQ(m.获得图片渲染器->image, "Texture/UI/道具图片/10002");
  EXPECT_FALSE(m.需求图片渲染器->active_self());
  开到({0, 0, 0});
  ASSERT_EQ(抽奖机::进入的物体.get(), &m.object());
  EXPECT_EQ(面.find_child("获得")->get<eng::UiImage>()->sprite, "Texture/UI/道具图片/10002");
  EXPECT_EQ(面.find_child("需求")->get<eng::UiImage>()->sprite, "Texture/UI/道具图片/问号");

  for (int use = 1; use <= 3; ++use) {
    SCOPED_TRACE(use);
    app.tap(eng::Key::F);
    app.run_frames(1);
    EXPECT_TRUE(m.正在使用);
    EXPECT_EQ(被取走(), use) << "one unit taken";
    EXPECT_EQ(面.local_position(), 抽奖机::关闭位置);
    app.tap(eng::Key::F);
    app.run_frames(1);
    EXPECT_EQ(被取走(), use) << "a second press during the spin takes nothing";
    EXPECT_TRUE(m.需求图片渲染器->active_self());
    app.run_seconds(2.5);
    EXPECT_EQ(奖品数(), static_cast<size_t>(use - 1)) << "the prize comes after the spin";
    app.run_seconds(0.6);
    EXPECT_EQ(奖品数(), static_cast<size_t>(use));
    for (int id : 箱子ID()) EXPECT_EQ(id, 10002) << "always the same prize";
    app.run_seconds(1.1);
    if (use < 3) {
      EXPECT_FALSE(m.正在使用);
      EXPECT_EQ(m.使用次数, 3 - use);
    }
  }
  EXPECT_EQ(e.find("物体"), nullptr) << "gone after the third use";
  EXPECT_EQ(被取走(), 3);
}

TEST_F(抽奖机测试, AMachineWithoutAValidPrizeTakesNothing) {
  面板("抽奖机信息UI");
  玩家状态::玩家道具[10001] = 2;
  for (int 奖品 : {0, 424242}) {
    SCOPED_TRACE(奖品);
    抽奖机& m = 机器(奖品, 3);
    m.池 = 物品池类型::抽奖机;  // the empty pool: no prize drawn at start either
    app.run_seconds(1.1);
    开到({0, 0, 0});
    抽奖机::进入的物体 = m.object().ref();
    m.交换();
    app.run_seconds(5);
    EXPECT_FALSE(m.正在使用);
    EXPECT_EQ(玩家状态::玩家道具.find(10001) ? *玩家状态::玩家道具.find(10001) : 0, 2);
    EXPECT_TRUE(箱子ID().empty());
    eng::destroy(&m.object());
    开到({-20, 0, 0});
  }
}

TEST_F(抽奖机测试, NoPassiveItemHeldNothingHappens) {
  面板("抽奖机信息UI");
  玩家状态::获取武器(1, 3);  // turrets are no stake
  抽奖机& m = 机器(10002, 3);
  app.run_seconds(1.1);
  开到({0, 0, 0});
  抽奖机::按钮->click();
  app.run_seconds(5);
  EXPECT_FALSE(m.正在使用);
  EXPECT_EQ(*玩家状态::玩家武器.find(1), 3);
  EXPECT_TRUE(箱子ID().empty());
}
