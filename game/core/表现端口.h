// The presentation port: everything the model asks the view for — damage
// and heal numbers, one-shot sounds, sound players, creature icons, the death
// panel, system messages, the panel state and the slot markers. The model
// (core, player, combat, enemies, world, items, allies) speaks only to this
// port; the interface (game/ui) installs its implementation at boot, and
// headless tests may install a recording one. Without an installation every
// call is silent: a headless bot run shows nothing and loses nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "game/core/伤害参数类.h"
#include "game/core/武器列表用途.h"

namespace eng {
class AudioSource;
}

class 表现端口 {
 public:
  virtual ~表现端口() = default;

  // ---- numbers ----
  /// A damage (positive) or heal (negative) number at 位置 for 目标.
  virtual void 伤害数字(int 数值, 伤害参数类型 类型, eng::Vec3 位置, eng::Object* 目标) {
    (void)数值, (void)类型, (void)位置, (void)目标;
  }

  // ---- sound ----
  /// One of 音源 played once at 坐标's place on an object of its own, so it
  /// outlives 坐标.
  virtual void 播放一次音效(eng::Object* 坐标, const std::vector<std::string>& 音源) { (void)坐标, (void)音源; }
  /// The settings-following sound player of 物体, added when it has none; it
  /// never removes 物体 when a clip ends. Null when nothing can play.
  virtual eng::AudioSource* 音效播放器(eng::Object& 物体) {
    (void)物体;
    return nullptr;
  }

  // ---- creatures ----
  /// Shows, or refreshes, the icon of a creature that asks for one.
  virtual void 生物图标(eng::Object& 生物) { (void)生物; }

  // ---- panels ----
  /// Opens the death panel: 面板 when given, else the live one.
  virtual void 打开死亡面板(eng::Object* 面板) { (void)面板; }
  /// A line in the system message panel for 秒 seconds. Safe from any thread
  /// (the connection's receive thread reports through it).
  virtual void 系统消息(const std::string& 文本, float 秒) { (void)文本, (void)秒; }
  /// A message box with one confirm button.
  virtual void 提示面板(const std::string& 标题, const std::string& 内容) { (void)标题, (void)内容; }
  /// Opens the main menu scene the way the menu itself does.
  virtual void 载入主菜单() {}
  /// The run is over: the death panel computes the run's result, then the
  /// personal record is appended to the device file.
  virtual void 本局结算() {}
  /// Whether a panel (management, pause, death) is open.
  virtual bool 面板已打开() const { return false; }
  /// Closes whichever panel is open.
  virtual void 关闭面板() {}
  /// The management panel is the open one (the camera closes in on the vehicle).
  virtual bool 管理模式() const { return false; }
  /// The unit chosen in management mode; null: the player.
  virtual eng::Object* 管理模式当前物体() { return nullptr; }

  // ---- weapon slots ----
  /// The slot's marker on the management panel, when that panel exists.
  virtual eng::Object* 创建武器槽标记(eng::Object& 武器槽) {
    (void)武器槽;
    return nullptr;
  }
  /// Redraws a marker made by 创建武器槽标记 after its slot changed.
  virtual void 刷新武器槽标记(eng::Object& 标记) { (void)标记; }
  /// Whether the weapon list has a turret picked up (the slots then show where it may go).
  virtual bool 已选中炮台() const { return false; }
  /// The weapon list redraws after a slot's turret changed while a panel is open.
  virtual void 刷新武器列表() {}

  // ---- the weapon list ----
  /// Opens the weapon list for 用途 with 道具组 (item ID → count), its count
  /// texts against 最大道具数量 and each entry's price shown when 打开价格.
  /// Each entry pressed in the uses 安装武器 and 选中 is sent to 接收者 as
  /// 消息::武器列表选中武器; a null receiver is the list itself (discarding).
  virtual void 打开武器列表(eng::Object* 接收者, 武器列表用途 用途, const eng::OrderedMap<int, int>& 道具组,
                            int 最大道具数量, bool 打开价格) {
    (void)接收者, (void)用途, (void)道具组, (void)最大道具数量, (void)打开价格;
  }
  /// Shows 道具组 in the open weapon list, keeping its use, receiver and price flag.
  virtual void 刷新武器列表显示(const eng::OrderedMap<int, int>& 道具组, int 最大道具数量) {
    (void)道具组, (void)最大道具数量;
  }
};

namespace 表现 {
/// The installed port, or a silent one.
表现端口& 端口();
/// Installs the port (null installs the silent one) and returns the previous one.
std::unique_ptr<表现端口> 安装(std::unique_ptr<表现端口> 新端口);
}  // namespace 表现
