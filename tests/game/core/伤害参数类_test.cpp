// The damage record: its constructors, an independent copy, and sharing by reference.
#include <memory>

#include "game/core/伤害参数类.h"
#include "game/core/事件记录.h"
#include "../core/游戏测试夹具.h"

namespace {
struct 伤害参数测试 : 游戏测试 {};
}  // namespace

// The records built here are plain locals, and each 发射器, 发起 or 目标 names an object without owning
// it. Copying a record therefore copies the reference: copy.目标 still leads to enemy, while 伤害 and
// 判断点 belong to the copy.
TEST_F(伤害参数测试, ConstructorsAndCopy) {
  eng::Object& turret = e.create("炮台");
  eng::Object& player = 创建玩家();
  eng::Object& enemy = e.create("敌人");
  伤害参数类 a(12, 伤害参数类型::火伤害, turret.ref(), player.ref(), enemy.ref(), 阵营::Player);
  EXPECT_EQ(a.伤害, 12);
  EXPECT_EQ(a.类型, 伤害参数类型::火伤害);
  EXPECT_EQ(a.发射器.get(), &turret);
  EXPECT_EQ(a.发起.get(), &player);
  EXPECT_EQ(a.目标.get(), &enemy);
  EXPECT_EQ(a.判断点, (eng::Vec3{}));
  EXPECT_EQ(a.阵营, 阵营::Player);

  伤害参数类 b(-5, 伤害参数类型::腐蚀伤害, nullptr, nullptr, nullptr, 阵营::友方, {1, 2, 0});
  EXPECT_EQ(b.判断点, (eng::Vec3{1, 2, 0}));
  EXPECT_FALSE(b.发射器);

  伤害参数类 copy(a);
  copy.伤害 = 3;
  copy.判断点 = {7, 7, 0};
  EXPECT_EQ(a.伤害, 12) << "a copy changes alone";
  EXPECT_EQ(a.判断点, (eng::Vec3{}));
  EXPECT_EQ(copy.目标.get(), &enemy);

  // A zero hit point means unset: receivers fall back to their own position.
  EXPECT_EQ(a.取判断点({4, 5, 0}), (eng::Vec3{4, 5, 0}));
  EXPECT_EQ(b.取判断点({4, 5, 0}), (eng::Vec3{1, 2, 0}));
}

// 伤害计算_test.cpp casts raw integers to 伤害参数类型, so its rows rely on this numbering: a row with type
// 1 tests lightning only while 雷电伤害 stays 1.
TEST_F(伤害参数测试, EnumValues) {
  EXPECT_EQ(int(伤害参数类型::物理伤害), 0);
  EXPECT_EQ(int(伤害参数类型::雷电伤害), 1);
  EXPECT_EQ(int(伤害参数类型::火伤害), 2);
  EXPECT_EQ(int(伤害参数类型::能量伤害), 3);
  EXPECT_EQ(int(伤害参数类型::腐蚀伤害), 4);
  EXPECT_EQ(int(阵营::Player), 0);
  EXPECT_EQ(int(阵营::敌人), 1);
  EXPECT_EQ(int(阵营::友方), 2);
}

TEST_F(伤害参数测试, RecordsShareTheDamageRecord) {
  auto 参数 = std::make_shared<伤害参数类>(10, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人);
  // The event keeps the shared pointer it is given, so lowering 10 to 4 through hurt is seen by
  // every other holder.
  事件_受伤类 hurt(参数);
  hurt.参数->伤害 = 4;
  EXPECT_EQ(参数->伤害, 4);
}
