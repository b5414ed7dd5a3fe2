#include "content/content.h"

#include <nlohmann/json.hpp>

#include "content/scenes/自动购物.h"
#include "content/scenes/scenes.h"
#include "content/templates/子弹.h"
#include "content/templates/子弹种类.h"
#include "content/templates/炮台.h"
#include "content/templates/炮台_补充.h"
#include "content/templates/机型.h"
#include "content/templates/友方单位.h"
#include "content/templates/武器槽显示.h"
#include "content/templates/被动道具.h"
#include "content/templates/被动道具_伴随.h"
#include "content/templates/被动道具_效果.h"
#include "content/templates/道具箱.h"
#include "content/templates/地图区块.h"
#include "content/templates/地图建筑.h"
#include "content/templates/宝箱与抽奖机.h"
#include "content/sounds/音效.h"
#include "content/scenes/在线面板.h"
#include "content/scenes/排行榜面板.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人_特殊类.h"
#include "content/templates/敌人_Boss.h"
#include "game/achievements/成就系统.h"
#include "game/ui/界面表现端口.h"
#include "game/combat/子弹飞行_推力.h"
#include "game/combat/子弹飞行_直线.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/combat/触发物体_子弹处理.h"
#include "content/templates/攻击模式.h"
#include "content/templates/近战与buff.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/附加设置.h"
#include "game/demo/demo.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"
#include "game/ui/主菜单.h"

namespace content {
namespace {
RunSettings g_settings;
}

void register_all() {
  // The model shows numbers, icons, panels and sounds through the interface.
  界面表现端口::安装();
  static bool done = false;
  if (!done) {
    done = true;
    定义_子弹();
    定义_子弹种类();
    定义_攻击模式();
    定义_近战与buff();
    定义_炮台();
    定义_炮台_补充();
    定义_机型();
    定义_友方单位();
    定义_武器槽显示();
    定义_道具箱();
    注册敌人模板_射击类();
    注册敌人模板_特殊类();
    注册敌人模板_Boss();
    定义_宝箱与抽奖机();
    注册地图区块模板();
    注册地图建筑模板();
    注册音效();
    定义_被动道具_伴随();
    // The items with an effect of their own, then the common square for every other one.
    定义_被动道具_效果();
    // Last, so an item's own template registered above keeps its place.
    定义_被动道具();
    // The deflector turns back each flight in its own way.
    触发物体_子弹处理::登记飞行方式<子弹飞行>(触发物体_子弹处理::偏转方式::掉头);
    触发物体_子弹处理::登记飞行方式<子弹飞行_推力>(触发物体_子弹处理::偏转方式::反向速度);
    触发物体_子弹处理::登记飞行方式<子弹飞行_追踪>(触发物体_子弹处理::偏转方式::重新初始化);
    define_boot_scene();
    define_main_menu_scene();
    define_mode_scenes();
    game::demo::define_demo();
  }
  // The hooks between the game's systems are process-wide statics, which a
  // return to program start clears (运行重置::全部重置): installed on every call.
  定义_炮台();  // the catalogue's upkeep lookup
  注册排行榜回复();
  注册在线回复();
}

std::filesystem::path content_dir(const char* argv0) {
  namespace fs = std::filesystem;
  // An empty variable counts as unset.
  if (const char* env = std::getenv("STEELSWARM_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  if (argv0) {
    // Links are resolved first, so a linked executable finds the folder beside its real location.
    // An error here falls through to the built-in path.
    fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "content";
    if (!ec && fs::is_directory(beside, ec)) return beside;
  }
  return STEELSWARM_CONTENT_DIR;
}

void apply_run_settings(const RunSettings& s) {
  g_settings = s;
  主菜单::自动开始模式 = s.mode;
  附加设置::窗口由命令行指定 = s.window_given;
}
const RunSettings& run_settings() { return g_settings; }

bool run_over() {
  玩家状态* p = 玩家状态::脚本.get();
  if (p && p->本局已结算()) return true;
  // The adventure, custom and multiplayer modes end at the death panel without settling a
  // record; the multiplayer one takes the vehicle away with it.
  switch (游戏设置::游戏模式) {
    case 游戏模式::冒险模式:
    case 游戏模式::自定义模式: return p && p->玩家已死亡;
    case 游戏模式::多人模式_无尽: return 玩家状态::生命 <= 0 && (!p || p->玩家已死亡);
    default: return false;
  }
}

void add_summary(nlohmann::json& out) {
  out["mode"] = static_cast<int>(游戏设置::游戏模式);
  out["time"] = 玩家状态::游戏时间;
  out["difficulty"] = 玩家状态::困难等级;
  out["kills"] = 玩家状态::本局击杀;
  out["bosses"] = 玩家状态::本局击杀Boss;
  out["life"] = 玩家状态::生命;
  out["max_life"] = 玩家状态::最大生命;
  out["attack"] = 玩家状态::攻击力加成;
  out["materials"] = 玩家状态::材料;
  out["ended"] = run_over();
  out["vehicle"] = 加载机型::加载机型ID;
  out["items"] = 字典::道具.size();
  out["debug"] = 游戏设置::打开调试模式;
  // What the run gathered: passive items and turrets held at the end, by ID.
  nlohmann::json 持有 = nlohmann::json::object();
  for (const auto& [id, n] : 玩家状态::玩家道具) 持有[std::to_string(id)] = n;
  for (const auto& [id, n] : 玩家状态::玩家武器) {
    const std::string 键 = std::to_string(id);
    持有[键] = 持有.value(键, 0) + n;
  }
  out["holdings"] = std::move(持有);
  // The unattended shopper's purchases (--shop-bot), by ID.
  if (run_settings().shop_bot) {
    nlohmann::json 买 = nlohmann::json::object();
    if (eng::Engine* e = eng::Engine::current())
      if (eng::Object* o = e->find("自动购物"))
        if (const auto* s = o->get<自动购物>())
          for (const auto& [id, n] : s->购买) 买[std::to_string(id)] = n;
    out["bought"] = std::move(买);
  }
  out["crates"] = 玩家状态::本局拾取道具箱;
  out["spent"] = 玩家状态::本局花费材料;
  // The achievements this data folder has earned, by title, in the game's order.
  nlohmann::json 成就 = nlohmann::json::array();
  if (const 成就系统* s = 成就系统::脚本.get())
    for (const auto& [n, a] : s->成就列表)
      if (a.完成状态) 成就.push_back(a.标题());
  out["achievements"] = std::move(成就);
  game::demo::add_summary(out);
}

}  // namespace content
