// The turret templates: every turret level the templates cover is defined
// under its catalogue path, carries a turret with a projectile template that
// exists, and the catalogue reads its energy cost through the turret code.
#include <string>

#include "content/templates/炮台.h"
#include "content/templates/炮台_补充.h"
#include "game/combat/炮台基础.h"
#include "game/core/字典.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 炮台模板测试 : 游戏测试 {
  void SetUp() override { content::定义_炮台(); }
};

TEST_F(炮台模板测试, TemplatesCarryATurretWithAProjectileAndReportTheirEnergyCost) {
  struct Case {
    const char* 名;
    int 能量消耗;
  };
  const Case cases[] = {{"机枪Lv1", 2}, {"机枪Lv4", 5}, {"散弹Lv3", 4}, {"电塔Lv1", 3}, {"巨炮Lv2", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    const std::string path = std::string(content::k炮台路径) + c.名;
    eng::Object* t = eng::load(path);
    ASSERT_NE(t, nullptr);
    const 炮台基础* base = t->get<炮台基础>();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->子弹);
    EXPECT_EQ(字典::模板能量消耗(path), c.能量消耗);
  }
  eng::Object& plain = e.create("不是炮台");
  ASSERT_TRUE(字典::能量消耗查询);
  EXPECT_FALSE(字典::能量消耗查询(plain).has_value());
}

TEST_F(炮台模板测试, EveryTurretRowOfTheCatalogueNamesATemplateWithATurret) {
  content::定义_炮台_补充();
  字典::清空();
  字典::加载道具();
  int 炮台数 = 0;
  for (const auto& [id, row] : 字典::道具) {
    if (row.道具种类 != 道具种类::炮台) continue;
    SCOPED_TRACE(id);
    ++炮台数;
    eng::Object* t = eng::load(row.地址);
    ASSERT_NE(t, nullptr) << row.地址;
    const 炮台基础* base = t->get<炮台基础>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(row.描述, "消耗能量: " + std::to_string(base->能量消耗));
  }
  EXPECT_GT(炮台数, 0);
  字典::清空();
}

}  // namespace
