// The presentation port: the model's requests reach whatever port is
// installed, and without one (a bot run with no interface) they are silent.
#include "game/core/表现端口.h"

#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/audio.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人属性.h"

namespace {

// Writes down every request instead of showing it.
class 记录端口 : public 表现端口 {
 public:
  // A reference to the fixture's vector, because the port itself is handed over to 表现::安装 and the
  // test reads the record afterwards.
  std::vector<std::string>& 记录;
  explicit 记录端口(std::vector<std::string>& r) : 记录(r) {}
  void 伤害数字(int 数值, 伤害参数类型, eng::Vec3, eng::Object* 目标) override {
    记录.push_back("数字:" + std::to_string(数值) + "@" + (目标 ? 目标->name : std::string("?")));
  }
  void 播放一次音效(eng::Object*, const std::vector<std::string>& 音源) override {
    记录.push_back("音效:" + (音源.empty() ? std::string() : 音源.front()));
  }
  void 生物图标(eng::Object& 生物) override { 记录.push_back("图标:" + 生物.name); }
  void 打开死亡面板(eng::Object*) override { 记录.push_back("死亡面板"); }
  void 系统消息(const std::string& 文本, float) override { 记录.push_back("消息:" + 文本); }
};

struct 表现端口测试 : 游戏测试 {
  std::vector<std::string> 记录;

  std::shared_ptr<伤害参数类> 命中(int 伤害) {
    return std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player);
  }
  敌人属性& 敌人(const char* 名) {
    玩家状态::困难等级 = 0;  // no difficulty scaling of the enemy's life
    玩家状态::攻击力加成 = 1;
    eng::Object& o = 创建(名, "敌人");
    auto* a = o.add<敌人属性>();
    a->生命 = 50;
    a->死亡音效 = {"音效/死亡"};
    a->播放音效 = eng::Ref<eng::AudioSource>(o.add<eng::AudioSource>());
    // The first frame lets the component start with the values set above, before a test hits the
    // enemy.
    app.run_frames(1);
    return *a;
  }
};

}  // namespace

TEST_F(表现端口测试, TheModelsRequestsReachTheInstalledPort) {
  表现::安装(std::make_unique<记录端口>(记录));
  游戏设置::游戏模式 = ::游戏模式::无尽模式;
  创建玩家();
  app.run_frames(1);

  敌人属性& 怪 = 敌人("怪");
  怪.开启图标("图标/怪", 图标显示类型::Boss图标);
  怪.生命变化(命中(20));
  // Healing is reported as a negative number, so 5 is recorded as -5.
  怪.生命回复(5);
  // Life is 50 - 20 + 5 = 35 here, so this hit kills; the number shown is still the full 100.
  怪.生命变化(命中(100));
  // Taken from the current life, so the hit is deadly whatever life the player starts with.
  玩家状态::生命变化_最终(伤害参数类(玩家状态::生命 + 1, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::敌人));

  // Five enemy records, the player's number and the death panel make seven. It must be an
  // assertion that stops the test, since the lines below index into the record.
  ASSERT_GE(记录.size(), 7u) << testing::PrintToString(记录);
  const std::vector<std::string> 开头(记录.begin(), 记录.begin() + 5);
  EXPECT_EQ(开头, (std::vector<std::string>{"图标:怪", "数字:20@怪", "数字:-5@怪", "数字:100@怪", "音效:音效/死亡"}));
  // Only the prefix is compared, as the amount depends on the player's life.
  EXPECT_EQ(记录[5].rfind("数字:", 0), 0u) << "the player's hit shows a number";
  EXPECT_EQ(记录.back(), "死亡面板") << "an endless run ends at the death panel";
}

TEST_F(表现端口测试, WithoutAnInterfaceAHitAndADeathShowNothingAndLoseNothing) {
  表现::安装(nullptr);
  敌人属性& 怪 = 敌人("怪");
  // Taken while the enemy lives, because 怪 must not be used once the object is destroyed.
  eng::Ref<eng::Object> 怪物体 = 怪.object().ref();
  怪.开启图标("图标/怪", 图标显示类型::Boss图标);
  怪.生命变化(命中(20));
  EXPECT_EQ(怪.生命, 30);
  // The enemy has 50 - 20 = 30 life left, so 40 kills it.
  怪.生命变化(命中(40));
  app.run_frames(2);
  EXPECT_FALSE(怪物体) << "the enemy still dies and goes";
  EXPECT_TRUE(记录.empty());
}
