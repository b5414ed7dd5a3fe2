// Installing from a slot marker: the list offers the turrets the slot's
// position takes, the picked turret leaves the holdings before the mounted
// one comes back (no turret made from nothing by a six-merge), and only the
// marker pressed last shows its direction.
#include "game/ui/武器槽显示.h"

#include <gtest/gtest.h>

#include "game/combat/武器槽.h"
#include "game/core/表现端口.h"
#include "tests/game/ui/管理界面夹具.h"

namespace {

// Builds on the management fixture with a real slot and marker. Calling 标记 again adds another slot
// to the same player, which lets one test compare several markers.
struct 安装测试 : 管理界面测试 {
  /// A slot of 部位 on the player's vehicle with its marker.
  武器槽UI显示& 标记(配件部位 部位, int 已装 = 0) {
    eng::Object& p = 玩家状态::玩家物体() ? *玩家状态::玩家物体() : 创建玩家();
    eng::Object& 模块 = e.create("攻击模块", &p);
    eng::Object& o = e.create("武器槽", &模块);
    o.set_tag("武器槽");
    o.set_local_angle(90);
    auto* s = o.add<武器槽>();
    s->部位 = 部位;
    // The slot needs a frame before a turret can be mounted. A newly created player also resets
    // the holdings in that frame, so tests that rely on 标记 to create the player must fill 玩家武器
    // afterwards.
    app.run_frames(1);
    if (已装) {
      EXPECT_TRUE(s->安装炮台(已装));
    }
    eng::Object& m = e.create("标记");
    m.add<eng::UiButton>();
    eng::Object& 方向 = e.create("攻击方向", &m);
    方向.set_active(false);
    auto* ui = m.add<武器槽UI显示>();
    ui->攻击方向 = 方向.ref();
    ui->初始化(*s);
    return *ui;
  }
};

TEST_F(安装测试, ASlotIsOfferedTheTurretsOfItsPositionOrTheCommonOnes) {
  建列表();
  创建玩家();
  app.run_frames(1);  // the player's first run resets the holdings
  for (int ID : {1, 11, 111, 131, 1001}) 玩家状态::玩家武器[ID] = 1;
  玩家状态::玩家道具[10001] = 1;
  struct 例 {
    配件部位 部位;
    std::vector<int> 提供;
  };
  // 131 shows up in every row because it is a common turret, while 1, 11, 111 and 1001 appear only
  // for their own position. A 通用 slot takes them all.
  const 例 例子[] = {
      {配件部位::攻击A, {1, 11, 131}},
      {配件部位::医疗, {111, 131}},
      {配件部位::支援, {131, 1001}},
      {配件部位::通用, {1, 11, 111, 131, 1001}},
  };
  for (const 例& c : 例子) {
    SCOPED_TRACE(static_cast<int>(c.部位));
    武器槽UI显示& m = 标记(c.部位);
    m.object().get<eng::UiButton>()->click();
    EXPECT_EQ(列表->用途, 武器列表用途::安装武器);
    EXPECT_EQ(列表->触发物体.get(), &m.object());
    EXPECT_EQ(列表->显示中的ID(), c.提供) << "level 1 first, passive items never";
  }
}

TEST_F(安装测试, InstallingTakesThePickedTurretAndReturnsTheMountedOne) {
  struct 例 {
    const char* 名;
    int 已装;
    std::vector<std::pair<int, int>> 持有;
    int 选;
    int 之后装;
    std::vector<std::pair<int, int>> 之后;
  };
  // The second row checks the order of the exchange. Five held minus the picked one is 4, and the
  // returned one makes 5. Returning first would reach 6, which merges into one turret 2 and leaves
  // no 1 to take.
  const 例 例子[] = {
      {"12 into a slot holding 1", 1, {{12, 1}}, 12, 12, {{1, 1}, {12, 0}}},
      {"the returned 1 does not merge the picked one away", 1, {{1, 5}}, 1, 1, {{1, 5}, {2, 0}}},
      {"into an empty slot", 0, {{11, 2}}, 11, 11, {{11, 1}}},
      {"a turret not held changes nothing", 1, {{12, 1}}, 13, 1, {{1, 0}, {12, 1}, {13, 0}}},
      {"a passive item is no turret", 1, {}, 10001, 1, {{1, 0}}},
  };
  for (const 例& c : 例子) {
    SCOPED_TRACE(c.名);
    清空静态();
    字典::加载道具();
    字典::加载配件升级();
    建列表();
    武器槽UI显示& m = 标记(配件部位::攻击A, c.已装);
    for (auto [ID, n] : c.持有) 玩家状态::玩家武器[ID] = n;
    // The passive item really is held, so the refusal comes from its kind and not from a missing
    // unit.
    if (c.选 == 10001) 玩家状态::玩家道具[10001] = 1;
    m.按下();
    // The choice is sent directly instead of clicking an entry, since 13 and 10001 are not on
    // offer and could not be clicked.
    eng::send(&m.object(), 消息::武器列表选中武器, c.选);
    EXPECT_EQ(m.槽->当前武器ID, c.之后装);
    for (auto [ID, n] : c.之后) EXPECT_EQ(持有(ID), n) << ID;
    // 标记 reuses an existing player, so this one must go or the next case would build on the old
    // vehicle.
    eng::destroy(玩家状态::玩家物体());
    eng::destroy(&m.object());
    app.run_frames(1);
  }
}

TEST_F(安装测试, OnlyTheMarkerPressedLastShowsItsDirection) {
  建列表();
  武器槽UI显示& a = 标记(配件部位::攻击A);
  武器槽UI显示& b = 标记(配件部位::攻击A);
  a.按下();
  EXPECT_TRUE(a.攻击方向->active_self());
  // The marker's arrow takes the slot's world angle, turned by 90 in 标记 so that an arrow left at 0
  // would fail.
  EXPECT_FLOAT_EQ(a.攻击方向->local_angle(), a.槽->object().angle());
  b.按下();
  EXPECT_FALSE(a.攻击方向->active_self());
  EXPECT_TRUE(b.攻击方向->active_self());
  EXPECT_EQ(武器槽UI显示::上一次激活的UI.get(), &b);
}

TEST_F(安装测试, TheListRedrawsThroughThePortWhenTheHoldingsChange) {
  建列表();
  武器槽UI显示& m = 标记(配件部位::攻击A);
  玩家状态::玩家武器[1] = 1;
  m.按下();
  EXPECT_EQ(列表->显示中的ID(), (std::vector<int>{1}));
  玩家状态::玩家武器[11] = 1;
  // The redraw keeps the use and the position filter of the last opening. Falling back to the
  // default content would turn the list into the discard view.
  表现::端口().刷新武器列表();
  EXPECT_EQ(列表->显示中的ID(), (std::vector<int>{1, 11})) << "still the slot's offer, now with 11";
  EXPECT_EQ(列表->用途, 武器列表用途::安装武器);
}

}  // namespace
