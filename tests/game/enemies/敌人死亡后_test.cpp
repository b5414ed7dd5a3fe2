// After-death actions: the shared score pool with its threshold and
// carry-over, the "null" and empty condition names, the actions in order, and
// the enemies spawned through the spawner.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/消息.h"
#include "game/enemies/敌人死亡后.h"
#include "../core/游戏测试夹具.h"

namespace {

// Ordered record of what the receivers did, compared as a whole to check the sequence. It is
// global, hence the clearing in SetUp.
std::vector<std::string> g_日志;

// The action the after-death entries of these tests name.
inline constexpr eng::Message<> 开门{"开门"};

class 接收者 : public eng::Comp<接收者> {
 public:
  void 开门() { g_日志.push_back("开门:" + object().name); }
  void on_enable() override { g_日志.push_back("激活:" + object().name); }
  void on_destroy() override { g_日志.push_back("销毁:" + object().name); }
  // Inside the class the plain name means the method, so the leading :: is needed to reach the
  // message.
  static void messages(eng::MessageTable& t) { t.on<&接收者::开门>(::开门); }
};

struct 死亡后测试 : 游戏测试 {
  int 执行次数 = 0;
  int key = 0;
  void SetUp() override { g_日志.clear(); }
  敌人死亡后* 触发器(const char* name, int 增加, int 所需, const char* 条件 = "") {
    auto* t = e.create(name).add<敌人死亡后>();
    t->增加积分 = 增加;
    t->所需执行积分 = 所需;
    t->条件名称 = 条件;
    // Every trigger made here raises the same counter, so 执行次数 is the total over all triggers of a
    // test.
    t->事件.add(&key, [this] { ++执行次数; });
    return t;
  }
};

}  // namespace

// Reaching the threshold subtracts it and keeps the rest. With 3 per death and 5 needed, four
// deaths go 3, 6 → 1, 4, 7 → 2: two runs, 2 left. Resetting to zero would lose that carry-over.
TEST_F(死亡后测试, RunsEachTimeTheCounterReachesTheThreshold) {
  struct Case {
    int add, need, deaths, runs, left;
  };
  const Case cases[] = {
      {1, 50, 49, 0, 49}, {1, 50, 50, 1, 0}, {1, 50, 101, 2, 1}, {3, 5, 4, 2, 2}, {2, 4, 4, 2, 0},
      {3, 50, 16, 0, 48}, {3, 50, 17, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.add << "/" << c.need << " × " << c.deaths);
    // The pool is static and each row uses the name "计数", so the remainder of the row before would
    // count on.
    敌人死亡后::积分池.clear();
    执行次数 = 0;
    敌人死亡后* t = 触发器("敌人", c.add, c.need, "计数");
    for (int i = 0; i < c.deaths; ++i) t->敌人死亡();
    EXPECT_EQ(执行次数, c.runs);
    EXPECT_EQ(*敌人死亡后::积分池.find("计数"), c.left);
  }
}

// One death of a and two of b make the three needed, while the separate counter of "坦克" stays at
// 1.
TEST_F(死亡后测试, TheCounterIsSharedByName) {
  敌人死亡后* a = 触发器("虫", 1, 3);
  敌人死亡后* b = 触发器("虫", 1, 3);
  敌人死亡后* other = 触发器("坦克", 1, 3);
  a->敌人死亡();
  b->敌人死亡();
  other->敌人死亡();
  EXPECT_EQ(执行次数, 0);
  b->敌人死亡();
  EXPECT_EQ(执行次数, 1) << "the third death of a \"虫\"";
  EXPECT_EQ(a->条件名称, "虫") << "an empty name takes the object's own name";
  EXPECT_EQ(*敌人死亡后::积分池.find("坦克"), 1);
}

TEST_F(死亡后测试, NullNameRunsAtEveryDeathWithoutCounting) {
  敌人死亡后* t = 触发器("首领", 1, 50, "null");
  t->敌人死亡();
  t->敌人死亡();
  EXPECT_EQ(执行次数, 2);
  EXPECT_TRUE(敌人死亡后::积分池.empty());
}

TEST_F(死亡后测试, TheDeathMessageCounts) {
  敌人死亡后* t = 触发器("敌人", 1, 1);
  eng::send(&t->object(), 消息::敌人死亡);
  EXPECT_EQ(执行次数, 1);
}

TEST_F(死亡后测试, ActionsRunInOrder) {
  eng::define_template("测试/死亡后/宝箱", [](eng::Builder& b) { b.root().add<接收者>(); });
  eng::Object& anchor = e.create("参照");
  anchor.set_position({4, 5, 0});
  anchor.set_angle(90);
  eng::Object& gate = e.create("门");
  gate.add<接收者>();
  gate.set_active(false);
  eng::Object& wall = e.create("墙");
  wall.add<接收者>();
  // Creating the gate and the wall has already written "激活" entries; they are dropped so that the
  // log starts with the death.
  g_日志.clear();

  敌人死亡后* t = 触发器("首领", 1, 1);
  t->实例化物体 = {eng::Ref<eng::Object>(eng::load("测试/死亡后/宝箱")), anchor.ref()};
  // The empty second reference must be passed over without stopping the actions that follow.
  t->激活物体 = {gate.ref(), eng::Ref<eng::Object>()};
  // The first entry sends one message to two objects in list order; the second names a message
  // without a receiver, which must have no effect.
  t->运行函数 = {{{gate.ref(), wall.ref()}, "开门"}, {{wall.ref()}, "没有人接收"}};
  t->事件.add(&g_日志, [] { g_日志.push_back("事件"); });
  t->销毁物体 = {wall.ref()};
  t->敌人死亡();
  // The wall's "销毁" entry is the last one, after the hook's.
  app.run_frames(1);

  EXPECT_EQ(g_日志, (std::vector<std::string>{"激活:宝箱", "激活:门", "开门:门", "开门:墙", "事件", "销毁:墙"}));
  eng::Object* chest = e.find("宝箱");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->position(), (eng::Vec3{4, 5, 0}));
  // The anchor is turned by 90 degrees, so 0 shows that the instance takes its position but not
  // its rotation.
  EXPECT_FLOAT_EQ(chest->angle(), 0) << "unrotated";
}

TEST_F(死亡后测试, AMissingReferenceSkipsTheInstance) {
  eng::define_template("测试/死亡后/奖励", [](eng::Builder&) {});
  敌人死亡后* t = 触发器("首领", 1, 1);
  // Sets the template but not the place to put it, so the instance is skipped with one warning.
  t->实例化物体.物体 = eng::Ref<eng::Object>(eng::load("测试/死亡后/奖励"));
  eng::LogCapture log;
  t->敌人死亡();
  EXPECT_EQ(执行次数, 1) << "the other actions still run";
  EXPECT_EQ(e.find("奖励"), nullptr);
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1u);
}

TEST_F(死亡后测试, SpawnsOneEnemyOfEachTemplateThroughTheSpawner) {
  eng::define_template("测试/死亡后/虫", [](eng::Builder&) {});
  eng::define_template("测试/死亡后/坦克", [](eng::Builder&) {});
  // Static, so the spawner function below can use it without a capture.
  static std::vector<std::string> 生成;
  生成.clear();
  敌人死亡后* t = 触发器("首领", 1, 1);
  t->生成敌人 = {eng::Ref<eng::Object>(eng::load("测试/死亡后/虫")), eng::Ref<eng::Object>(),
                eng::Ref<eng::Object>(eng::load("测试/死亡后/坦克"))};
  {
    eng::LogCapture log;
    t->敌人死亡();
    // Three entries but two warnings: the empty reference in the middle is passed over silently.
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 2u) << "no spawner: each template is skipped with a warning";
  }
  敌人死亡后::刷新敌人_随机 = [](const eng::Object& 模板) -> eng::Object* {
    生成.push_back(模板.name);
    return eng::instantiate(模板, {}, 0);
  };
  t->敌人死亡();
  EXPECT_EQ(生成, (std::vector<std::string>{"虫", "坦克"}));
}
