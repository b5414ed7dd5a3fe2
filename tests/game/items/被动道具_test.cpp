// The item-bar object of a passive item: one object per held item under the
// bar, following the holding's quantity, gone with the last unit, and the
// tooltip it opens and closes.
#include "game/items/被动道具.h"

#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/player/玩家状态.h"

namespace {

constexpr int k推进器 = 10001;
constexpr int k装甲板 = 10002;

// Builds just enough of the scene for the item bar: the dictionary, one template for each of the
// two items, and the nested Canvas objects with the bar and the tooltip side by side. The tests
// then change quantities through the player state and look at what appears under the bar.
struct 被动道具测试 : 游戏测试 {
  eng::Object* 栏 = nullptr;
  eng::Object* 说明 = nullptr;

  void SetUp() override {
    字典::加载道具();
    // The two templates differ in the last part of their path alone, which is the item's name. The
    // children 道具 and 数量 hold the picture and the count that the tests read back.
    for (const char* 名 : {"推进器", "装甲板"})
      eng::define_template(std::string("物体/道具/被动道具/") + 名, [](eng::Builder& b) {
        b.root().add<eng::UiRect>();
        b.root().add<eng::UiImage>();
        b.root().add<eng::UiHover>();
        b.root().add<被动道具>();
        b.child(b.root(), "道具").add<eng::UiImage>();
        b.child(b.root(), "数量").add<eng::UiText>();
      });
    eng::Object& 画布 = e.create("Canvas");
    eng::Object& 显示 = e.create("道具显示", &e.create("界面", &e.create("UI", &画布)));
    栏 = &e.create("被动道具", &显示);
    说明 = &e.create("道具说明", &显示);
    e.create("名称", 说明).add<eng::UiText>();
    e.create("描述", 说明).add<eng::UiText>();
    // The tooltip is never switched off in these tests: closed means parked at this position, so
    // it has to start there for an opening to show as a move.
    说明->set_position(道具基础::隐藏位置);
  }

  // Destruction is completed at the end of a frame, so an object given up may still be among the
  // children. Empty references and objects waiting for destruction are skipped to count the living
  // ones.
  std::vector<eng::Object*> 栏内() const {
    std::vector<eng::Object*> v;
    for (const auto& c : 栏->children())
      if (eng::Object* o = c.get(); o && !o->destroyed_pending()) v.push_back(o);
    return v;
  }
  static std::string 数量(eng::Object& o) { return o.find_child("数量")->get<eng::UiText>()->text; }
};

}  // namespace

TEST_F(被动道具测试, OneObjectPerHeldItemFollowingItsQuantity) {
  玩家状态::道具数量变化(k推进器, 1);
  app.run_frames(1);
  ASSERT_EQ(栏内().size(), 1u);
  eng::Object& o = *栏内()[0];
  EXPECT_EQ(o.name, "推进器");
  EXPECT_EQ(数量(o), "1");
  EXPECT_EQ(o.find_child("道具")->get<eng::UiImage>()->sprite, 字典::道具.find(k推进器)->图片);
  EXPECT_EQ(o.get<被动道具>()->ID, k推进器);

  // The second argument is a change, not a new total: 1 held plus 3 gives the 4 expected below.
  玩家状态::道具数量变化(k推进器, 3);
  app.run_frames(1);
  ASSERT_EQ(栏内().size(), 1u) << "more of the same item is no second object";
  EXPECT_EQ(数量(*栏内()[0]), "4");
  EXPECT_EQ(栏内()[0]->get<被动道具>()->道具数量, 4);

  玩家状态::道具数量变化(k装甲板, 2);
  app.run_frames(1);
  EXPECT_EQ(栏内().size(), 2u);

  // 4 − 3 leaves one unit and its object. The further −1 reaches zero, which must clear the object
  // under the bar and also the entries in both maps of the player state.
  玩家状态::道具数量变化(k推进器, -3);
  app.run_frames(1);
  EXPECT_EQ(数量(*栏->find_child("推进器")), "1");
  玩家状态::道具数量变化(k推进器, -1);
  app.run_frames(1);
  ASSERT_EQ(栏内().size(), 1u) << "the last unit given up takes its object with it";
  EXPECT_EQ(栏内()[0]->name, "装甲板");
  EXPECT_EQ(玩家状态::玩家道具.find(k推进器), nullptr);
  EXPECT_EQ(玩家状态::被动道具追踪.find(k推进器), nullptr);
}

TEST_F(被动道具测试, TheLateRefreshRemovesAnObjectWhoseHoldingIsGone) {
  玩家状态::道具数量变化(k推进器, 2);
  app.run_frames(1);
  ASSERT_EQ(栏内().size(), 1u);
  // The holding vanished behind the object's back (a run reset of the maps only).
  玩家状态::玩家道具.erase(k推进器);
  // Ten frames end before the delayed refresh and the following half second goes past it, so the
  // two checks bracket the delay without fixing its exact length.
  app.run_frames(10);
  EXPECT_EQ(栏内().size(), 1u) << "nothing asks before the late refresh";
  app.run_seconds(0.5);
  EXPECT_TRUE(栏内().empty());
}

TEST_F(被动道具测试, ASameNamedLeftoverGivesWayToTheNewObject) {
  // The leftover has the item's name but no 被动道具 component. That is how the last check tells the
  // new object from the old one, since a count of one would fit either.
  eng::Object& 旧 = e.create("推进器", 栏);
  eng::Ref<eng::Object> r = 旧.ref();
  玩家状态::道具数量变化(k推进器, 1);
  app.run_frames(1);
  EXPECT_FALSE(r.get());
  ASSERT_EQ(栏内().size(), 1u);
  EXPECT_TRUE(栏内()[0]->get<被动道具>());
}

TEST_F(被动道具测试, PointerOverTheItemOpensTheTooltipAndLeavingClosesIt) {
  玩家状态::道具数量变化(k推进器, 3);
  app.run_frames(1);
  eng::Object& o = *栏内()[0];
  // A place of its own for the item, so that a tooltip opened at the item cannot be mistaken for
  // one left where it was.
  o.set_position({300, 200, 0});
  auto* item = o.get<被动道具>();
  // The handlers are called directly, so no frame or pointer position is involved and the tooltip
  // must have moved by the time the call returns.
  item->指针进入();
  EXPECT_EQ(说明->position(), o.position());
  EXPECT_EQ(说明->find_child("名称")->get<eng::UiText>()->text, "推进器");
  const std::string d = 说明->find_child("描述")->get<eng::UiText>()->text;
  EXPECT_NE(d.find("持有 <color=#FF0000>3</color>"), std::string::npos) << d;
  EXPECT_NE(d.find("15000"), std::string::npos) << d;
  item->指针离开();
  EXPECT_EQ(说明->position(), 道具基础::隐藏位置);

  item->指针进入();
  // The change runs from 3 to 0 with the tooltip open. No frame follows, so the tooltip must close
  // within the quantity change and cannot wait for the object's destruction.
  玩家状态::道具数量变化(k推进器, -3);
  EXPECT_EQ(说明->position(), 道具基础::隐藏位置) << "an item that goes closes its tooltip";
}

TEST_F(被动道具测试, TheBaseHasNoDescriptionOfItsOwn) {
  eng::Object& o = e.create("基础");
  auto* b = o.add<道具基础>();
  // The ID belongs to a real dictionary item, so the empty text comes from the base class and not
  // from a failed lookup.
  b->ID = k推进器;
  b->刷新描述();
  EXPECT_TRUE(b->描述.empty());
}

// ---- the common life of an item with an effect ----

#include "game/items/道具_回复.h"
#include "game/items/道具_属性加成.h"
#include "道具测试夹具.h"

TEST_F(道具测试, AnItemShownAgainKeepsOneSubscription) {
  constexpr int k献血存储 = 10505;
  模板<道具_献血存储>(k献血存储);
  // Taken before the item exists: the later counts are relative to it, whatever else listens on
  // the bus.
  const size_t 之前 = 总线->攻击判定成功.size();
  给(k献血存储, 1);
  auto* item = 道具<道具_献血存储>(k献血存储);
  ASSERT_TRUE(item);
  // The bar is hidden and shown again around the menus.
  item->object().set_active(false);
  item->object().set_active(true);
  EXPECT_EQ(总线->攻击判定成功.size(), 之前 + 1);
  玩家状态::生命 = 100;
  // With one subscription 101 hits give one heal of 10, so 100 becomes 110. A second subscription
  // would count 202 hits and heal twice, ending at 120.
  for (int i = 0; i < 101; ++i) 命中();
  EXPECT_EQ(item->血量存储, 0);
  EXPECT_EQ(玩家状态::生命, 110) << "one store, one heal";
  给(k献血存储, -1);
  EXPECT_EQ(总线->攻击判定成功.size(), 之前);
}

TEST_F(道具测试, WithoutABusTheBonusTickStillRuns) {
  eng::destroy(&总线->object());
  // The frame lets the destruction finish. Until then the static reference would still find the
  // bus, and the items would subscribe as usual.
  app.run_frames(1);
  ASSERT_FALSE(触发事件::脚本.get());
  constexpr int k推进器 = 10001;
  constexpr int k献血存储 = 10505;
  模板<道具_推进器>(k推进器);
  模板<道具_献血存储>(k献血存储);
  给(k推进器, 1);
  给(k献血存储, 1);
  EXPECT_TRUE(道具<道具_献血存储>(k献血存储)) << "no subscription, no fault";
  EXPECT_EQ(跑周期().移动速度_加成_百分百, 2);
  // Giving the item up without a bus is part of the test too: the removal has to cope with having
  // nothing to unsubscribe from.
  给(k献血存储, -1);
}
