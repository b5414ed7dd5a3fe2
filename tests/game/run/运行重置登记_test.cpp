// Every subsystem's entries in the game's reset list, the order the run start
// runs them in, what the run start resets and keeps, and the return to
// program start reaching into every folder.
#include "game/run/运行重置登记.h"

#include <functional>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "game/combat/Buff基础.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/core/运行重置.h"
#include "game/enemies/敌人死亡后.h"
#include "game/items/物品池.h"
#include "game/items/商店系统.h"
#include "game/core/物品缓存.h"
#include "game/ui/online/获取赞助列表.h"
#include "game/player/加载机型.h"
#include "game/player/摄像机.h"
#include "game/ui/UI管理.h"
#include "game/ui/主菜单.h"
#include "game/ui/系统消息面板.h"
#include "game/world/区块.h"

namespace {

// Checks the reset registry from three sides: which names are entered and in what order, what a
// run start clears or keeps, and whether a full reset restores the statics of each area. The tests
// dirty static state directly, call one entry point, and read the same statics back. The order
// matters because later entries build on state that earlier ones have already reset.
struct 重置登记测试 : 游戏测试 {};

/// A buff on the player that is not there at the end of the run.
struct 本局Buff : eng::Comp<本局Buff, Buff基础> {};

}  // namespace

// The comparison is on the whole ordered list, so a new subsystem, a missing one or a changed
// order all fail here. Add a new entry to the list at the position where it is registered.
TEST_F(重置登记测试, EveryFolderEntersEachOfItsStatics) {
  运行重置::登记全部();
  const std::vector<std::string> 全部 = {
      // core
      "游戏设置", "附加设置", "文件保存与读取", "字典", "生物登记表", "触发事件", "生物列表", "物品缓存", "道具解锁",
      "表现端口",
      // player
      "玩家状态", "加载机型", "操作", "操作_PC", "操作_安卓", "技能列表", "摄像机", "个人战绩存档", "玩家属性",
      // combat
      "Buff基础", "武器槽",
      // enemies
      "敌人死亡后", "敌人刷新_区块持续刷新",
      // items
      "商店系统", "宝箱", "抽奖机", "物品池",
      // world
      "区块", "区块建筑生成", "地图边界限制", "地图区块_宝箱刷新", "地图区块_抽奖机刷新", "随机生成区块",
      "地图区块_自由移动块",
      // achievements
      "成就系统",
      // network
      "NetManager", "MsgCenter", "游戏模块", "连接服务器初始化",
      // ui
      "UI管理", "死亡菜单", "设置菜单", "确认面板", "确认面板_带物品显示", "输入消息面板", "系统消息面板",
      "加载与选择机型", "选择机型皮肤", "炮台名称显示", "主菜单", "武器槽UI显示", "武器列表", "道具升级菜单",
      "装载武器界面切换", "自适应分辨率", "下道具", "成就面板",
      // ui/online
      "个人战绩", "提交战绩", "排行榜", "获取赞助列表", "赞助内容展示"};
  EXPECT_EQ(运行重置::全局().名称(), 全部);
  // The buffs end before the player state is reset, the weapon slot lists go
  // with it, and the vehicle is built on the reset player.
  EXPECT_EQ(运行重置::全局().开局名称(), (std::vector<std::string>{"Buff基础", "玩家状态", "玩家属性", "武器槽",
                                                                  "加载机型", "生物登记表", "触发事件", "商店系统", "敌人死亡后"}));
  // A second registration must leave the size unchanged; otherwise each reset would run twice.
  运行重置::登记全部();
  EXPECT_EQ(运行重置::全局().名称().size(), 全部.size()) << "entered once";
}

TEST_F(重置登记测试, TheRunStartEndsThePlayersBuffsEmptiesTheSlotListsAndKeepsTheSettings) {
  eng::Object& sys = e.create("游戏系统");
  sys.add<触发事件>();
  sys.add<生物列表>();
  sys.add<商店系统>();
  eng::Object& player = 创建玩家();
  player.add<加载机型>();
  // One frame lets the new components start before the run start acts on them.
  app.run_frames(1);
  // The duration of 100 is far longer than the frames run here, so the buff can end only through
  // the reset, not by running out.
  eng::define_template("测试/重置登记/本局Buff", [](eng::Builder& b) { b.root().add<本局Buff>()->持续时间 = 100; });
  eng::Ref<eng::Object> buff = Buff基础::生成Buff(&player, eng::load("测试/重置登记/本局Buff"), 1);
  ASSERT_TRUE(buff);
  eng::Object& 槽物体 = e.create("槽");
  武器槽::主武器槽.push_back(eng::Ref<武器槽>(槽物体.add<武器槽>()));
  武器槽::僚机武器槽.push_back(eng::Ref<武器槽>(槽物体.add<武器槽>()));
  游戏设置::玩家名称 = "老玩家";
  游戏设置::主音量 = 0.3f;
  字典::道具.insert(11, 配件类(11, "机枪", 道具种类::炮台));

  游戏设置::开始游戏();
  // Ending and destruction are separate steps: the buff is marked as ended at once, while its
  // object is still readable here. The reference turns empty only after the next frame, which is
  // checked at the end.
  EXPECT_TRUE(buff->get<本局Buff>()->已结束());
  EXPECT_TRUE(武器槽::主武器槽.empty());
  EXPECT_TRUE(武器槽::僚机武器槽.empty());
  EXPECT_EQ(玩家状态::脚本->初始化次数, 1);
  EXPECT_EQ(游戏设置::玩家名称, "老玩家") << "settings are not run state";
  EXPECT_EQ(游戏设置::主音量, 0.3f);
  EXPECT_NE(字典::道具.find(11), nullptr) << "nor is the catalogue";
  app.run_frames(1);
  EXPECT_FALSE(buff);
}

// Each row holds a change and a test for the initial value. To cover another static, add a row
// whose change differs from the default, or the check would pass without any reset.
TEST_F(重置登记测试, TheReturnToProgramStartReachesEveryFolder) {
  struct 项 {
    const char* 名称;
    std::function<void()> 改;
    std::function<bool()> 是初始值;
  };
  const 项 表[] = {
      {"settings", [] { 游戏设置::玩家名称 = "别人"; }, [] { return 游戏设置::玩家名称 == "匿名"; }},
      {"catalogue", [] { 字典::道具.insert(1, 配件类(1, "行", 道具种类::炮台)); }, [] { return 字典::道具.size() == 0; }},
      {"player", [] { 玩家状态::材料 = 5; }, [] { return 玩家状态::材料 == 9999; }},
      {"vehicle", [] { 加载机型::加载机型ID = 7; }, [] { return 加载机型::加载机型ID == 1; }},
      {"camera", [] { 摄像机::当前相机缩放 = 3; }, [] { return 摄像机::当前相机缩放 == 12; }},
      {"combat hook", [] { 武器槽::掉落芯片 = [](int, eng::Vec3) {}; }, [] { return !武器槽::掉落芯片; }},
      {"enemies", [] { 敌人死亡后::积分池["池"] = 1; }, [] { return 敌人死亡后::积分池.size() == 0; }},
      {"items", [] { 物品缓存::普通缓存组["某物"]; }, [] { return 物品缓存::普通缓存组.size() == 0; }},
      {"pools", [] { 物品池::构建({}); }, [] { return 物品池::池.empty(); }},
      {"tiers", [] { 商店系统::道具等级划分.resize(2); }, [] { return 商店系统::道具等级划分.empty(); }},
      {"world", [] { 区块::区块大小 = 5; }, [] { return 区块::区块大小 == 16; }},
      {"network clock",
       [] { 获取赞助列表::时钟 = [] { return 获取赞助列表::时钟类型::time_point{}; }; },
       [] { return 获取赞助列表::时钟() != 获取赞助列表::时钟类型::time_point{}; }},
      {"panels", [] { UI管理::按键占用 = true; }, [] { return !UI管理::按键占用; }},
      {"messages", [] { 系统消息面板::添加消息("旧消息", 1); }, [] { return 系统消息面板::排队数量() == 0; }},
      {"main menu", [] { 主菜单::自动开始模式 = 2; }, [] { return 主菜单::自动开始模式 == -1; }},
  };
  // All rows are changed before the single reset, so one call has to restore everything together.
  // The checks run last, and a failure prints the name of its row.
  for (const 项& c : 表) c.改();
  运行重置::全部重置();
  for (const 项& c : 表) EXPECT_TRUE(c.是初始值()) << c.名称;
}
