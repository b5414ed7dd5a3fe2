// The drone turrets in a real window: the test scene with vehicle 201, each
// drone row of the catalogue installed in one of its slots; every launcher
// summons its real drones, which fly with the player. The screenshots (one
// per round of turrets) stay in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "game/allies/冰蛋无人机.h"
#include "game/allies/医疗无人机.h"
#include "game/allies/无人机.h"
#include "game/allies/死神无人机.h"
#include "game/combat/武器槽.h"
#include "game/combat/炮台_召唤无人机.h"
#include "game/core/游戏设置.h"
#include "game/network/连接服务器初始化.h"
#include "tests/game/core/运行重置守卫.h"
#include "tests/content/scenes/窗口测试.h"

namespace {

/// The drone rows and the component their drones carry.
struct 无人机行 {
  int ID;
  const char* 名;
  bool (*是)(const eng::Object&);
};
template <class T>
bool 带(const eng::Object& o) {
  return o.get<T>() != nullptr;
}
const 无人机行 k行[] = {
    {1001, "战斗无人机MK1", 带<无人机>}, {1002, "战斗无人机MK2", 带<无人机>}, {1011, "维修无人机", 带<医疗无人机>},
    {1021, "死神无人机", 带<死神无人机>}, {1031, "冰蛋无人机", 带<冰蛋无人机>},
};

TEST(无人机画面, EveryDroneTurretSummonsItsRealDronesInTheTestScene) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  运行重置守卫 守卫;
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(testing::TempDir()) / "无人机画面";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);

  连接服务器初始化::连接中 = true;  // offline: no server to wait for
  content::RunSettings rs;
  rs.offline = true;
  rs.mode = 3;
  rs.vehicle = 201;
  content::apply_run_settings(rs);
  content::register_all();
  eng::SdlOptions o = 窗口测试::选项("drones", 1280, 720, dir / "data");
  eng::SdlPlatform platform(o);
  {
    eng::Engine engine(platform, 1);
    engine.load_scene(0);
    for (int i = 0; i < 3000 && engine.scene_name() != "测试模式"; ++i) engine.frame();
    ASSERT_EQ(engine.scene_name(), "测试模式");
    窗口测试::等待(engine, 0.5);

    // Four slots: two rounds of turrets.
    for (size_t 起 = 0; 起 < std::size(k行); 起 += 4) {
      std::vector<武器槽*> 槽 = 武器槽::存活武器槽(武器槽::主武器槽);
      ASSERT_GE(槽.size(), 4u);
      std::vector<const 无人机行*> 本轮;
      for (size_t k = 起; k < std::min(std::size(k行), 起 + 4); ++k) {
        ASSERT_TRUE(槽[k - 起]->安装炮台(k行[k].ID)) << k行[k].名;
        本轮.push_back(&k行[k]);
      }
      窗口测试::等待(engine, 4.0);
      for (size_t k = 0; k < 本轮.size(); ++k) {
        SCOPED_TRACE(本轮[k]->名);
        eng::Object* 炮台 = 槽[k]->当前武器.get();
        ASSERT_NE(炮台, nullptr);
        auto* 发射器 = 炮台->get<炮台_召唤无人机>();
        ASSERT_NE(发射器, nullptr);
        ASSERT_TRUE(发射器->攻击);
        int 真 = 0;
        for (const auto& r : 发射器->攻击->召唤物)
          if (eng::Object* d = r.get(); d && 本轮[k]->是(*d)) ++真;
        EXPECT_EQ(真, static_cast<int>(发射器->召唤物.size())) << "every summoned drone is the real one";
        EXPECT_GE(真, 1);
      }
      const fs::path file = shots / ("无人机_第" + std::to_string(起 / 4 + 1) + "轮_1280x720.png");
      fs::remove(file);
      ASSERT_TRUE(platform.screenshot(file));
    }
    EXPECT_EQ(platform.stats().textures_missing, 0);
  }
  content::apply_run_settings({});
  游戏设置::重置为初始值();
}

}  // namespace
