// The items that act through the bonus record: each adds its share once per
// attribute period while held, following the quantity from the next period
// on, and its description follows the quantity.
#include "game/items/道具_属性加成.h"

#include <functional>
#include <iterator>
#include <string>

#include "道具测试夹具.h"

namespace {

constexpr int k推进器 = 10001;
constexpr int k装甲板 = 10002;
constexpr int k玻璃装甲 = 10501;

using 字段 = std::function<int(const 属性加成类&)>;

/// Templates are built once per engine: every case of a table carries its item on a row of its own.
constexpr int k载体[] = {10001, 10002, 10004, 10202, 10203, 10204, 10205, 10206, 10211, 10213, 10214,
                         10215, 10216, 10217, 10218, 10219, 10501, 10502, 10503, 10505, 10506, 10509};

// One bonus field of one item: how to define the item, which field of the record to read, and the
// value expected with one unit and with three. An item that changes several fields has a row for
// each field tested.
struct 加成例 {
  const char* 名;
  std::function<void(道具测试&, int)> 定义;
  字段 读;
  int 一个;
  int 三个;
};

// Hides the item class behind a plain function, so that items of different classes fit in one
// table. The ID stays open because the row's position decides it when the test runs.
template <class C>
std::function<void(道具测试&, int)> 作为() {
  return [](道具测试& t, int ID) { t.模板<C>(ID); };
}

// Equal values in the last two columns mark a bonus that does not grow between one and three
// units. The sign follows the field: −100 in a field that counts a reduction is a gain, as with
// the attack of 玻璃装甲.
const 加成例 k表[] = {
    {"推进器", 作为<道具_推进器>(), [](const 属性加成类& r) { return r.移动速度_加成_百分百; }, 2, 6},
    {"装甲板", 作为<道具_装甲板>(), [](const 属性加成类& r) { return r.生命_加成_固定; }, 100, 300},
    {"武装", 作为<道具_武装>(), [](const 属性加成类& r) { return r.攻击力_加成_百分百; }, 5, 15},
    {"快速射击", 作为<道具_快速射击>(), [](const 属性加成类& r) { return r.攻速_百分百; }, 5, 15},
    {"能量存储", 作为<道具_能量存储>(), [](const 属性加成类& r) { return r.最大能量_固定值; }, 200, 600},
    {"能量护盾", 作为<道具_能量护盾>(), [](const 属性加成类& r) { return r.护盾_加成_固定; }, 5, 15},
    {"能量护盾发生器", 作为<道具_能量护盾发生器>(), [](const 属性加成类& r) { return r.护盾回复_固定; }, 1, 3},
    {"重型装甲 life", 作为<道具_重型装甲>(), [](const 属性加成类& r) { return r.生命_加成_百分百; }, 10, 10},
    {"重型装甲 speed", 作为<道具_重型装甲>(), [](const 属性加成类& r) { return r.移动速度_加成_百分百; }, -5, -5},
    {"强化 speed", 作为<道具_强化>(), [](const 属性加成类& r) { return r.移动速度_加成_百分百; }, 4, 12},
    {"强化 life", 作为<道具_强化>(), [](const 属性加成类& r) { return r.生命_加成_固定; }, 10, 30},
    {"强化 attack", 作为<道具_强化>(), [](const 属性加成类& r) { return r.攻击力_加成_百分百; }, 5, 15},
    {"玻璃装甲 life", 作为<道具_玻璃装甲>(), [](const 属性加成类& r) { return r.生命_减少_百分百; }, 50, 50},
    {"玻璃装甲 attack", 作为<道具_玻璃装甲>(), [](const 属性加成类& r) { return r.攻击力_减少_百分百; }, -100, -100},
    {"物质反应器", 作为<道具_物质反应器>(), [](const 属性加成类& r) { return r.生命回复率_总百分百; }, -90, -90},
    {"作弊属性 speed", 作为<道具_作弊属性>(), [](const 属性加成类& r) { return r.移动速度_加成_百分百; }, 100, 300},
    {"作弊属性 shield regen", 作为<道具_作弊属性>(), [](const 属性加成类& r) { return r.护盾回复_固定; }, 50, 50},
};

}  // namespace

TEST_F(道具测试, EachBonusIsAddedOncePerPeriodAndFollowsTheQuantity) {
  // Row i takes carrier ID i, so a table longer than the carrier list would read past its end.
  // Whoever adds rows must keep enough IDs; this stops the build otherwise.
  static_assert(std::size(k表) <= std::size(k载体));
  for (size_t i = 0; i < std::size(k表); ++i) {
    const 加成例& c = k表[i];
    const int ID = k载体[i];
    SCOPED_TRACE(c.名);
    c.定义(*this, ID);
    给(ID, 1);
    // The records gather in 周期. The one at index 0 may have begun before the grant, so the loop
    // below starts at index 1.
    跑周期();
    // Every whole period since the grant carries exactly one contribution.
    for (size_t k = 1; k < 周期.size(); ++k) EXPECT_EQ(c.读(周期[k]), c.一个) << "period " << k;
    // Adds to the unit already held, which makes the three units of the last column.
    给(ID, 2);
    EXPECT_EQ(c.读(跑周期()), c.三个);
    给(ID, -3);
    EXPECT_EQ(c.读(跑周期()), 0) << "nothing once the last unit is gone";
    // The index of a record counts from the row's own grant. Records left from the row before
    // would shift it and be compared with the wrong item.
    周期.clear();
  }
}

TEST_F(道具测试, SellingOneOfThreeThrustersDropsTheBonusAtTheNextPeriod) {
  模板<道具_推进器>(k推进器);
  给(k推进器, 3);
  // Three periods run, yet the value is 6 and not 18: a new record starts without the bonuses of
  // the one before, and three units add 2 % apiece once.
  EXPECT_EQ(跑周期(3).移动速度_加成_百分百, 6);
  给(k推进器, -1);
  EXPECT_EQ(跑周期().移动速度_加成_百分百, 4);
}

// Ten units still give the ordinary effect and the eleventh switches to the second one. Both sides
// of the limit are tested, in the record and in the text.
TEST_F(道具测试, GlassArmourTurnsAtTheEleventhUnit) {
  模板<道具_玻璃装甲>(k玻璃装甲);
  给(k玻璃装甲, 10);
  const 属性加成类& 十 = 跑周期();
  EXPECT_EQ(十.生命_减少_百分百, 50);
  EXPECT_EQ(十.攻击力_减少_百分百, -100);
  EXPECT_EQ(道具<道具_玻璃装甲>(k玻璃装甲)->描述, "  生命最大值 <color=#FF0000>-50%</color>,最大攻击力+100% ");
  给(k玻璃装甲, 1);
  const 属性加成类& 十一 = 跑周期();
  EXPECT_EQ(十一.生命_减少_百分百, 100);
  EXPECT_EQ(十一.攻击力_减少_百分百, -1000);
  EXPECT_EQ(道具<道具_玻璃装甲>(k玻璃装甲)->描述, "  (激活)生命最大值 <color=#FF0000>1</color>,最大攻击力+1000% ");
  // The record turns that into life 1 and eleven times the attack.
  属性加成类 r(500, 100, 1, 2, 100, 10);
  r.生命_减少_百分百 = 十一.生命_减少_百分百;
  // A reduction of −1000 % multiplies by 1 + 10, so the base attack of 2 becomes 22. The 100 %
  // reduction of life would leave 0, but the result is held at 1.
  r.攻击力_减少_百分百 = 十一.攻击力_减少_百分百;
  EXPECT_EQ(r.计算生命(), 1);
  EXPECT_FLOAT_EQ(r.计算攻击力加成(), 22);
}

TEST_F(道具测试, TheDebugItemAlsoPaysMaterialsEveryPeriod) {
  // The class under test is registered under the thruster's ID, which serves here as a mere
  // carrier. The expected effects come from the class.
  模板<道具_作弊属性>(k推进器);
  玩家状态::材料 = 0;
  给(k推进器, 1);
  EXPECT_EQ(玩家状态::材料, 道具_作弊属性::k每次材料) << "at once";
  app.run_seconds(1.0);
  EXPECT_EQ(玩家状态::材料, 2 * 道具_作弊属性::k每次材料) << "and once a period";
}

TEST_F(道具测试, TheMatterReactorTurnsEveryHealIntoAsMuchEnergy) {
  模板<道具_物质反应器>(k推进器);
  给(k推进器, 1);
  // The maximum is raised first to leave room for the gain: 100 + 40 stays well below 1000, so no
  // upper limit can hide a wrong amount.
  玩家状态::最大能量 = 1000;
  玩家状态::能量 = 100;
  玩家状态::生命 = 500;
  玩家状态::回复_生命(40);
  EXPECT_EQ(玩家状态::能量, 140);
}

struct 描述例 {
  const char* 名;
  std::function<void(道具测试&, int)> 定义;
  int n;
  const char* 描述;
};

TEST_F(道具测试, DescriptionsFollowTheQuantity) {
  const 描述例 表[] = {
      {"推进器", 作为<道具_推进器>(), 1, "  移动速度提升 <color=#FF0000>2%</color> \n "},
      {"推进器", 作为<道具_推进器>(), 3, "  移动速度提升 <color=#FF0000>6%</color> \n "},
      {"装甲板", 作为<道具_装甲板>(), 3, "  生命提升 <color=#FF0000>300</color>(100*数量) \n "},
      {"武装", 作为<道具_武装>(), 3, "  攻击力提升 <color=#FF0000>15%</color>(5*数量) \n "},
      {"快速射击", 作为<道具_快速射击>(), 3, "  攻速提升 <color=#FF0000>15%</color>(5%*数量) \n "},
      {"能量存储", 作为<道具_能量存储>(), 3, "  能量上限提升 <color=#FF0000>600</color> \n "},
      {"能量护盾发生器", 作为<道具_能量护盾发生器>(), 3, "  每秒回复护盾 <color=#FF0000>3</color>(1*数量) \n "},
      {"强化", 作为<道具_强化>(), 3,
       "  移动提升 <color=#FF0000>15</color>(5*数量) \n   生命提升 <color=#FF0000>30</color>(10*数量) \n  "
       "攻击力提升 <color=#FF0000>15</color>(5*数量) \n"},
      {"重型装甲", 作为<道具_重型装甲>(), 3, "  生命最大值 <color=#FF0000>+10%</color>,移动速度-5% "},
      {"物质反应器", 作为<道具_物质反应器>(), 1,
       "  生命回复量降低 <color=#FF0000>90%</color> ,但回复生命时同时回复等量能量 "},
  };
  static_assert(std::size(表) <= std::size(k载体));
  for (size_t i = 0; i < std::size(表); ++i) {
    const 描述例& c = 表[i];
    const int ID = k载体[i];
    SCOPED_TRACE(std::string(c.名) + " x" + std::to_string(c.n));
    c.定义(*this, ID);
    给(ID, c.n);
    // Fetched through the common base class, because the rows hold items of different classes and
    // the description belongs to the base.
    auto* item = 道具<被动道具>(ID);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->描述, c.描述) << "rebuilt with the quantity, before any pointer asks";
    // Takes back what the row gave, so that the next row starts with no other item held.
    给(ID, -c.n);
  }
}
