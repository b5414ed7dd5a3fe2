// The achievement system: completing, the file "Save"/"成就" written and read
// back (records it does not know kept as found, a corrupt file kept aside),
// the rewards of earned achievements applied again at every load, and the
// pop-up.
#include "game/achievements/成就系统.h"

#include "engine/core/log.h"
#include "成就测试夹具.h"

namespace {

using 名称 = 成就类::成就名称类型;
using json = nlohmann::ordered_json;

struct 成就系统测试 : 成就测试 {};

}  // namespace

TEST_F(成就系统测试, CompletingMarksSavesInListOrderAndShowsThePopUpOnce) {
  成就系统& s = 启动();
  EXPECT_EQ(成就系统::脚本.get(), &s);
  EXPECT_FALSE(std::filesystem::exists(文件)) << "nothing earned, nothing written";
  s.完成成就(名称::成就_奔跑吧风暴雨燕);
  EXPECT_EQ(读JSON(), json::parse(R"([{"id":1,"b":false},{"id":2,"b":false},{"id":3,"b":false},{"id":4,"b":true}])"));
  EXPECT_EQ(弹出(), (std::vector<std::string>{"成就_奔跑吧风暴雨燕"})) << "the title is the name as it stands";
  const eng::Object* 行 = 弹出列表->children().back().get();
  EXPECT_EQ(行->find_child("图标")->get<eng::UiImage>()->sprite, "图/102");
  EXPECT_EQ(行->local_position(), (eng::Vec3{0, 0, 0}));

  s.完成成就(名称::成就_奔跑吧风暴雨燕);
  EXPECT_EQ(弹出().size(), 1u) << "earned before: nothing";
  // Real seconds: the pop-up goes while the game is paused too.
  e.set_time_scale(0);
  app.run_seconds(5.2);
  EXPECT_TRUE(弹出().empty());
}

TEST_F(成就系统测试, AnAchievementTheGameDoesNotDefineIsNeitherEarnedNorStored) {
  eng::Object& o = e.create("游戏系统");
  o.set_active(false);
  auto* s = o.add<成就系统>();
  s->成就定义列表 = {{名称::冠军, "冠", "图/202"}, {名称::冠军, "重复", ""}};
  s->样板 = 样板->ref();
  s->列表 = 弹出列表->ref();
  o.set_active(true);
  EXPECT_EQ(s->成就列表.size(), 1u) << "a name defined twice counts once";
  EXPECT_EQ(s->成就列表.find(名称::冠军)->描述, "冠");
  s->完成成就(名称::我比你更毒呢);
  EXPECT_TRUE(弹出().empty());
  EXPECT_FALSE(std::filesystem::exists(文件));
}

TEST_F(成就系统测试, EveryEarnedRewardIsAppliedAgainWhenTheAchievementsLoad) {
  // After a restart whose vehicle file lost the unlock; the fourth achievement included.
  struct Case {
    int id, 机型;
  };
  for (const Case c : {Case{1, 501}, Case{2, 2}, Case{3, 202}, Case{4, 102}}) {
    SCOPED_TRACE(c.id);
    上锁(c.机型);
    写(R"([{"id":)" + std::to_string(c.id) + R"(,"b":true}])");
    启动();
    EXPECT_TRUE(已解锁(c.机型));
    EXPECT_TRUE(弹出().empty()) << "loading shows no pop-up";
    关闭();
  }
  // Not earned: no reward.
  上锁(102);
  写(R"([{"id":4,"b":false}])");
  启动();
  EXPECT_FALSE(已解锁(102));
  EXPECT_FALSE(已获得(名称::成就_奔跑吧风暴雨燕));
}

TEST_F(成就系统测试, RecordsItDoesNotKnowAreKeptAndWrittenBack) {
  写(R"([{"id":9,"b":true,"来自":"新版本"},{"id":3,"b":true,"时间":12},"别的",{"id":2},{"id":3,"b":false}])");
  eng::LogCapture log;
  成就系统& s = 启动();
  EXPECT_TRUE(已获得(名称::冠军));
  EXPECT_TRUE(已解锁(202));
  EXPECT_FALSE(已获得(名称::墨翁也无法触及的高度)) << "a record without its state earns nothing";
  EXPECT_EQ(s.未识别记录().size(), 4u);
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1u) << "one line for the entries it cannot read";

  s.完成成就(名称::我比你更毒呢);
  EXPECT_EQ(读JSON(), json::parse(R"([{"id":1,"b":true},{"id":2,"b":false},{"id":3,"b":true,"时间":12},
      {"id":4,"b":false},{"id":9,"b":true,"来自":"新版本"},"别的",{"id":2},{"id":3,"b":false}])"));

  // And again after the next launch: nothing lost.
  关闭();
  成就系统& t = 启动();
  EXPECT_TRUE(已获得(名称::我比你更毒呢));
  t.保存成就();
  EXPECT_EQ(读JSON(), json::parse(R"([{"id":1,"b":true},{"id":2,"b":false},{"id":3,"b":true,"时间":12},
      {"id":4,"b":false},{"id":9,"b":true,"来自":"新版本"},"别的",{"id":2},{"id":3,"b":false}])"));
}

TEST_F(成就系统测试, AMissingEmptyOrNullFileChangesNothing) {
  for (const char* text : {"", "  \r\n", "\xEF\xBB\xBF", "null"}) {
    SCOPED_TRACE(text);
    写(text);
    eng::LogCapture log;
    启动();
    EXPECT_FALSE(已获得(名称::冠军));
    EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 0u);
    EXPECT_EQ(读(), text) << "left as it was";
    关闭();
  }
}

TEST_F(成就系统测试, ACorruptFileGetsOneLogLineAndIsKeptAside) {
  for (const char* text : {R"([{"id":3,"b":true})", R"({"id":3,"b":true})", "成就"}) {
    SCOPED_TRACE(text);
    std::filesystem::remove_all(存档);
    写(text);
    eng::LogCapture log;
    成就系统& s = 启动();
    EXPECT_EQ(log.count(eng::LogLevel::Warning) + log.count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("成就.json")) << "the line names the file";
    EXPECT_FALSE(已获得(名称::冠军));
    // The old bytes are kept next to the new record, which the next achievement starts.
    std::vector<std::filesystem::path> 移开的;
    for (const auto& f : std::filesystem::directory_iterator(存档))
      if (f.path().filename().string().rfind("成就.json.bad", 0) == 0) 移开的.push_back(f.path());
    ASSERT_EQ(移开的.size(), 1u);
    EXPECT_EQ(读(移开的[0]), text);
    s.完成成就(名称::冠军);
    EXPECT_EQ(读JSON(), json::parse(R"([{"id":1,"b":false},{"id":2,"b":false},{"id":3,"b":true},{"id":4,"b":false}])"));
    关闭();
  }
}
