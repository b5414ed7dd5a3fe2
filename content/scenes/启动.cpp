// Build index 0: the objects the whole program needs, kept alive across
// scene loads, and the loading step that opens the main menu.
#include "content/content.h"
#include "content/scenes/scenes.h"
#include "content/templates/地图建筑.h"
#include "content/scenes/成就面板.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/加载系统不销毁物体.h"
#include "game/core/字典.h"
#include "game/run/数据载入.h"
#include "game/core/物理层.h"
#include "game/core/游戏设置.h"
#include "game/core/生物列表.h"
#include "game/core/触发事件.h"
#include "game/items/商店系统.h"
#include "game/network/MsgCenter.h"
#include "game/network/NetManager.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/加载机型.h"
#include "game/player/进出区块判定.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "game/ui/界面构建.h"
#include "game/ui/系统消息面板.h"

namespace content {
namespace {

void 建造启动场景() {
  const RunSettings& rs = run_settings();
  物理层::配置(eng::engine().physics());
  // The settings holder and the other process-wide systems. The object is
  // built inactive so the editor values are in place when it is created.
  eng::Object& 系统 = eng::create("游戏系统");
  系统.set_active(false);
  auto* 设置 = 系统.add<游戏设置>();
  设置->发布平台 = rs.platform_android ? ::发布平台::安卓 : ::发布平台::PC;
  设置->调试模式 = rs.debug;
  系统.add<字典>();
  系统.add<触发事件>();
  系统.add<生物列表>();
  系统.add<商店系统>();
  系统.add<UI管理>();
  // After the catalogue: loading the achievements re-applies their vehicle unlocks on
  // the vehicle table the catalogue read.
  eng::Object& 成就画布 = 放置成就系统(系统);
  // The server connection: --server picks host and port, --offline keeps it from connecting.
  auto* 网络 = 系统.add<客户端::NetManager>();
  if (!rs.server_host.empty()) 网络->IP = rs.server_host;
  if (rs.server_port > 0) 网络->port = rs.server_port;
  网络->离线 = rs.offline;
  系统.add<客户端::MsgCenter>();

  // The player object: player state and vehicle loader; the loader builds
  // the chosen vehicle on it at every run start.
  eng::Object& 玩家 = eng::create("Player");
  玩家.set_active(false);
  玩家.set_tag("Player");
  玩家.add<玩家状态>();
  玩家.add<加载机型>();
  // The player's zone sensor: a small trigger circle and the relay that fires "触发区" zones.
  玩家.add<eng::Volume>(eng::Volume::circle(0.5f, true));
  玩家.add<进出区块判定>();
  if (rs.vehicle >= 0) 加载机型::加载机型ID = rs.vehicle;

  // The system messages, on their own canvas above every scene: a column below the top
  // edge where each message shows as a copy of the hidden line, the newest at the bottom.
  eng::Object& 消息画布 = 界面::画布("系统消息画布", 100);
  eng::Object& 消息列表 = 界面::矩形(消息画布, "消息列表", 界面::上, {0, -300}, {1100, 300});
  auto* 消息排 = 消息列表.add<eng::UiLayout>();
  消息排->kind = eng::LayoutKind::Vertical;
  消息排->spacing = {0, 6};
  // Each line on a dark band, so it reads over any screen (the menu's title among them).
  eng::UiImage& 消息底 = 界面::图片(消息画布, "消息样板", 界面::上, {0, -180}, {1100, 54}, eng::Color{0.04f, 0.05f, 0.07f, 0.78f});
  消息底.raycast_target = false;
  eng::Object& 消息样板 = 消息底.object();
  界面::文字(消息样板, "Text", "", 界面::中心, {0, 0}, {1100, 54}, 36, 界面::颜色::标题).raycast_target = false;
  消息样板.set_active(false);
  auto* 消息 = 消息画布.add<系统消息面板>();
  消息->样板 = 消息样板.ref();
  消息->列表 = 消息列表.ref();

  auto* keep = 系统.add<加载系统不销毁物体>();
  keep->不销毁物体 = {玩家.ref(), 消息画布.ref(), 成就画布.ref()};
  系统.set_active(true);
  玩家.set_active(true);

  // Without a game server to try, the first connection attempt is over at once.
  if (rs.offline) 连接服务器初始化::连接中 = false;

  // The loading step and its screen.
  eng::Object& 画布 = 界面::画布("Canvas");
  界面::图片(画布, "背景", 界面::中心, {0, 0}, {1920, 1080}, 界面::颜色::背景);
  界面::文字(画布, "标题", "钢铁蜂群", 界面::中心, {0, 120}, {1200, 160}, 120, 界面::颜色::标题);
  eng::UiText& 提示 = 界面::文字(画布, "提示", "加载中…", 界面::中心, {0, -60}, {800, 60}, 40, 界面::颜色::提示);
  界面::图片(画布, "进度条底", 界面::中心, {0, -140}, {900, 24}, eng::Color{0.2f, 0.22f, 0.26f, 1});
  auto& 进度 = 界面::图片(画布, "进度条", 界面::中心, {0, -140}, {900, 24}, 界面::颜色::按钮);
  进度.fill = eng::UiImage::Fill::Horizontal;
  进度.fill_amount = 0;
  eng::Object& 载入 = eng::create("数据载入");
  eng::Object& 区块建筑 = eng::create("区块建筑");
  载入.set_active(false);
  auto* d = 载入.add<数据载入>();
  放置区块建筑(区块建筑);
  d->区块建筑 = 区块建筑.ref();
  d->进度条 = 进度.object().ref();
  d->提示 = 提示.object().ref();
  载入.set_active(true);
}

}  // namespace

void define_boot_scene() { eng::define_scene(0, "启动", 建造启动场景); }

}  // namespace content
