// The summons registry and the component that registers a creature while it lives.
#include <vector>

#include "game/core/生物登记表.h"
#include "游戏测试夹具.h"
#include "game/core/消息.h"

namespace {
using 列表 = std::vector<eng::Ref<eng::Object>>;
// Tests the registry by direct calls and through 生物登记, which enters its object on its first run
// and removes it on either death message. The list keeps registration order and allows repeats.
struct 生物登记测试 : 游戏测试 {};
}  // namespace

TEST_F(生物登记测试, 初始化LeavesAnEmptySummonList) {
  生物登记表::登记(生物类型::召唤物, &e.create("旧"));
  生物登记表::初始化();
  // Counted before the lookup below, because indexing the map would itself create an empty list
  // and hide a missing one.
  ASSERT_EQ(生物登记表::生物表.count(生物类型::召唤物), 1u);
  EXPECT_TRUE(生物登记表::生物表[生物类型::召唤物].empty());
}

TEST_F(生物登记测试, RegisterAppendsRepeatsAndUnregisterRemovesTheFirstOccurrence) {
  eng::Object& a = e.create("a");
  eng::Object& b = e.create("b");
  生物登记表::生物表.clear();  // the list is created on first use
  生物登记表::登记(生物类型::召唤物, &a);
  生物登记表::登记(生物类型::召唤物, &b);
  生物登记表::登记(生物类型::召唤物, &a);
  生物登记表::登记(生物类型::召唤物, nullptr);
  // This reference is valid only until the map is cleared further down.
  列表& l = 生物登记表::生物表[生物类型::召唤物];
  EXPECT_EQ(l, (列表{a.ref(), b.ref(), a.ref()}));

  // Only one entry goes per call: a, b, a becomes b, a.
  生物登记表::注销(生物类型::召唤物, &a);
  EXPECT_EQ(l, (列表{b.ref(), a.ref()}));
  生物登记表::注销(生物类型::召唤物, &e.create("c"));  // not registered
  生物登记表::注销(生物类型::召唤物, nullptr);
  EXPECT_EQ(l, (列表{b.ref(), a.ref()}));

  生物登记表::生物表.clear();
  生物登记表::注销(生物类型::召唤物, &a);  // no list: nothing
  // Unregistering by indexing the map would leave an empty list behind and fail here.
  EXPECT_TRUE(生物登记表::生物表.empty());
}

TEST_F(生物登记测试, ComponentRegistersAtFirstRunAndLeavesOnDeathMessages) {
  生物登记表::初始化();
  for (const eng::Message<>* message : {&消息::敌人死亡, &消息::友方死亡}) {
    SCOPED_TRACE(message->name);
    eng::Object& summon = e.create("召唤物");
    auto* tag = summon.add<生物登记>();
    tag->UI展示图片 = "Texture/UI/召唤物";
    列表& l = 生物登记表::生物表[生物类型::召唤物];
    EXPECT_TRUE(l.empty()) << "registration waits for the first run";
    app.run_frames(1);
    EXPECT_EQ(tag->物体.get(), &summon) << "defaults to its own object";
    EXPECT_EQ(l, (列表{summon.ref()}));
    eng::send(&summon, *message);
    EXPECT_TRUE(l.empty());
  }
}
