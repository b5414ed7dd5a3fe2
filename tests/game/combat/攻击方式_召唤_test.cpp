// The summon pattern: creatures 0.1 s, 1.1 s and 2.1 s after the start,
// placed, turned and scaled like the launcher, told their camp, tracked,
// and removed on request.
#include "game/combat/攻击方式_召唤.h"

#include "攻击方式测试夹具.h"
#include "game/core/消息.h"

namespace 攻击测试 {
namespace {

// Each summoned creature writes one entry here when it receives its camp message, and the tests
// compare that log with the launcher's state and the expected times. The log is global because
// creatures are built from templates and have no link back to the test. What the pattern itself
// keeps, its list of living creatures and its busy flag, is checked separately.
struct 召唤记录 {
  int64_t 时刻_us;
  std::string 名称;
  阵营 c;
  eng::Vec3 位置;
  float 角度;
  eng::Vec3 缩放;
};
std::vector<召唤记录> g_召唤;

/// A creature that logs its "初始化" with the camp.
class 召唤生物 : public eng::Comp<召唤生物> {
 public:
  static void messages(eng::MessageTable& t) { t.on<&召唤生物::初始化>(消息::初始化_阵营); }
  void 初始化(阵营 c) {
    // The scale stays zero in the log; the test reads it from the creature itself.
    g_召唤.push_back({eng::time().now_us, object().name, c, object().position(), object().angle(), {}});
  }
};

struct 召唤测试 : 攻击方式测试 {
  召唤测试() {
    // The log outlives each test, so it is emptied before the next one starts.
    g_召唤.clear();
    for (const char* n : {"甲", "乙", "丙"})
      eng::define_template(std::string("测试/攻击方式/召唤/") + n, [](eng::Builder& b) { b.root().add<召唤生物>(); });
  }
  static eng::Ref<eng::Object> 模板(const char* n) { return eng::load(std::string("测试/攻击方式/召唤/") + n); }
  std::shared_ptr<攻击方式_召唤> 召唤(收听器& L, std::vector<eng::Ref<eng::Object>> list, 阵营 c = 阵营::Player) {
    auto p = std::make_shared<攻击方式_召唤>(std::move(list), L.object().ref(), c);
    // The pattern is a plain shared object here, so it borrows the fixture's component to run its
    // routine.
    p->宿主 = eng::Ref<eng::Component>(宿主);
    return p;
  }
};

TEST_F(召唤测试, CreaturesArriveOneSecondApartAfterATenth) {
  eng::Object& base = e.create("底座");
  // Parent scale 2 times launcher scale 1.5 gives 3, so copying only the local scale would fail
  // below.
  base.set_local_scale({2, 2, 1});
  收听器& L = 发射器({3, 1, 0}, 45, &base);
  L.object().set_local_scale({1.5f, 1.5f, 1});
  auto p = 召唤(L, {模板("甲"), 模板("乙"), 模板("丙")}, 阵营::敌人);
  p->开始召唤();
  EXPECT_TRUE(p->攻击中());
  运行到(2.2);
  EXPECT_FALSE(p->攻击中());
  ASSERT_EQ(g_召唤.size(), 3u);
  const char* names[] = {"甲", "乙", "丙"};
  const double at[] = {0.1, 1.1, 2.1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_召唤[i].时刻_us, 微秒(at[i]));
    EXPECT_EQ(g_召唤[i].名称, names[i]);
    EXPECT_EQ(g_召唤[i].c, 阵营::敌人);
    EXPECT_EQ(g_召唤[i].位置, L.object().position());
    EXPECT_FLOAT_EQ(g_召唤[i].角度, L.object().angle());
    ASSERT_TRUE(p->召唤物[i]);
    // Without a parent, a creature's local scale is also its world scale.
    EXPECT_EQ(p->召唤物[i]->parent(), nullptr);
    EXPECT_EQ(p->召唤物[i]->local_scale(), (eng::Vec3{3, 3, 1}));  // the launcher's world scale
  }
  EXPECT_EQ(L.播放次数, 3);
}

TEST_F(召唤测试, MissingTemplatesAreSkippedInTheirTurn) {
  收听器& L = 发射器();
  auto p = 召唤(L, {模板("甲"), eng::Ref<eng::Object>(), 模板("丙")});
  p->开始召唤();
  运行到(3);
  ASSERT_EQ(g_召唤.size(), 2u);
  EXPECT_EQ(g_召唤[0].时刻_us, 微秒(0.1));
  // The empty entry still uses up its second: the third creature comes at 2.1 s, not 1.1 s, and no
  // gap is left in the list.
  EXPECT_EQ(g_召唤[1].时刻_us, 微秒(2.1));
  EXPECT_EQ(p->召唤物.size(), 2u);
}

TEST_F(召唤测试, ALauncherThatIsGoneEndsTheSummoning) {
  收听器& L = 发射器();
  auto p = 召唤(L, {模板("甲"), 模板("乙"), 模板("丙")});
  p->开始召唤();
  // Falls between the first creature at 0.1 s and the second, due at 1.1 s.
  运行到(0.5);
  eng::destroy(&L.object());
  运行到(3);
  EXPECT_EQ(g_召唤.size(), 1u);
  EXPECT_FALSE(p->攻击中());
}

TEST_F(召唤测试, RemovingDestroysWhatStillExists) {
  收听器& L = 发射器();
  auto p = 召唤(L, {模板("甲"), 模板("乙")});
  p->开始召唤();
  运行到(1.1);
  ASSERT_EQ(p->召唤物.size(), 2u);
  // Copied first, because the removal empties the list.
  eng::Ref<eng::Object> a = p->召唤物[0], b = p->召唤物[1];
  // One creature dies beforehand, so the removal meets a dead reference as well as a living one.
  eng::destroy(a.get());
  运行到(1.2);
  ASSERT_FALSE(a);
  p->删除召唤物();
  EXPECT_TRUE(p->召唤物.empty());
  运行到(1.3);
  EXPECT_FALSE(b);
}

}  // namespace
}  // namespace 攻击测试
