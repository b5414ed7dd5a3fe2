// The variant panel's skill field: the chosen vehicle's skill name and what
// it does, as the vehicle's template carries it.
#include <string>

#include "content/scenes/选择机型面板.h"
#include "content/templates/机型.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/文件保存与读取.h"
#include "game/player/加载机型.h"
#include "game/ui/界面构建.h"
#include "game/ui/选择机型皮肤.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

// Checks what the vehicle panel shows for a chosen vehicle: the skill text, its icon and the stat
// bars. The setup defines the templates, sets the data folder, loads the dictionaries and only
// then places the panel. The tests pass an id to the panel and read its widgets straight back
// without running a frame.
struct 技能栏测试 : 游戏测试 {
  选择机型皮肤* 皮肤 = nullptr;
  void SetUp() override {
    content::定义_机型();
    文件保存与读取::设置数据目录(app.platform().data_dir());
    字典::加载全部();
    eng::Object& canvas = 界面::画布("Canvas");
    content::放置选择机型面板(canvas);
    皮肤 = 选择机型皮肤::脚本.get();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // without checking it again.
    ASSERT_TRUE(皮肤);
  }
  std::string 技能文字() const { return 皮肤->技能->find_child("描述")->get<eng::UiText>()->text; }
};

TEST_F(技能栏测试, ShowsTheChosenVehiclesSkillNextToItsDescription) {
  struct Case {
    int ID;
    const char* 名称;
  };
  const Case cases[] = {{1, "修复"}, {2, "修复"}, {101, "冲刺"}, {102, "冲刺撞击"}, {202, "闪现"}, {601, "超频"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    皮肤->选择机型(c.ID);
    const std::string t = 技能文字();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The closing tag belongs to the prefix, so "冲刺撞击" would not pass for "冲刺".
    EXPECT_EQ(t.rfind(std::string("<color=#FFD659>") + c.名称 + "</color>", 0), 0u) << t;
  }
  皮肤->选择机型(1);
  EXPECT_EQ(技能文字(), "<color=#FFD659>修复</color>  消耗500能量, 10秒内分20次修复50%的装甲, 冷却20秒");
  EXPECT_EQ(皮肤->描述->text, 字典::机型.find(1)->描述) << "the description stays beside it";
}

TEST_F(技能栏测试, AVehicleWithoutASkillShowsNone) {
  皮肤->选择机型(401);
  ASSERT_FALSE(技能文字().empty());
  // A vehicle whose template carries no skill part.
  机型参数类* v = 字典::机型.find(401);
  ASSERT_NE(v, nullptr);
  eng::Object& 空 = e.create("无技能机型");
  空.set_active(false);
  const eng::Ref<eng::Object> 原 = v->物体;
  v->物体 = 空.ref();
  皮肤->选择机型(401);
  // The dictionary entry is put back before the checks, so vehicle 401 does not keep pointing at
  // the empty object.
  v->物体 = 原;
  EXPECT_EQ(技能文字(), "");
  EXPECT_EQ(皮肤->技能->find_child("图标")->get<eng::UiImage>()->sprite, "");
}

TEST_F(技能栏测试, EveryVehicleShowsTheSkillItsTemplateCarries) {
  const std::pair<int, const char*> 表[] = {{1, "修复"}, {2, "修复"}, {101, "冲刺"}, {102, "冲刺撞击"},
                                            {201, "闪现"}, {202, "闪现"}, {301, "火箭齐射"}, {401, "主炮"},
                                            {501, "生长"}, {601, "超频"}};
  for (auto [ID, 名称] : 表) {
    SCOPED_TRACE(ID);
    const auto k = 选择机型皮肤::查找技能(ID);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->名称, 名称);
    EXPECT_FALSE(k->描述.empty());
  }
}

}  // namespace

namespace {
using 属性条测试 = 技能栏测试;

TEST_F(属性条测试, TheStatBarsAreDrawnByTheirValue) {
  // Each bar's fill is its share: 2000 and 1000 life must not both look full.
  for (eng::Object* 条 : {皮肤->生命.get(), 皮肤->能量.get(), 皮肤->能量生成.get(), 皮肤->攻击.get(), 皮肤->移速.get()})
    EXPECT_EQ(条->find_child("进度")->get<eng::UiImage>()->fill, eng::UiImage::Fill::Horizontal) << 条->name;
  皮肤->选择机型(501);
  EXPECT_FLOAT_EQ(皮肤->生命->find_child("进度")->get<eng::UiImage>()->fill_amount, 1.0f);
  // Going from a full bar to 0.2 also shows that a new choice replaces the old fill.
  皮肤->选择机型(201);
  EXPECT_FLOAT_EQ(皮肤->生命->find_child("进度")->get<eng::UiImage>()->fill_amount, 0.2f);
}

}  // namespace
