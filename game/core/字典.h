// The game's built-in catalogue: items and turrets by ID, merge rules and
// chains, chest grades, vehicles, key bindings and key names, and the two
// tables that scene panels fill (debug monster list, weapon-slot icons).
// One catalogue component lives in the boot scene; its creation fills the
// tables, which stay read-only afterwards except where noted.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "game/core/刷怪内容.h"
#include "game/core/宝箱参数类.h"
#include "game/core/武器图标数据.h"
#include "game/core/配件类.h"
#include "game/core/配件升级类.h"
#include "game/core/机型参数类.h"

/// Actions whose key the player may configure.
enum class 自定义按键 : int { 交互 = 0 };

class 字典 : public eng::Comp<字典> {
 public:
  // ---- tables, all walked in insertion order ----
  /// Debug panel's monster list, by row index (filled by the panel).
  static inline eng::OrderedMap<int, 刷怪内容> 怪物;
  /// Icon and colour per weapon-slot kind (filled by the vehicle variant panel).
  static inline eng::OrderedMap<配件部位, 武器图标数据> 武器槽图标数据;
  /// Every item, turret and drone by ID.
  static inline eng::OrderedMap<int, 配件类> 道具;
  /// Merge rules by the merged item's ID.
  static inline eng::OrderedMap<int, 配件升级类> 配件升级;
  /// Merge chains: item ID → the item three copies become.
  static inline eng::OrderedMap<int, int> 道具升级;
  /// Summons; nothing fills it.
  static inline eng::OrderedMap<int, 配件类> 召唤;
  /// Vehicles by ID.
  static inline eng::OrderedMap<int, 机型参数类> 机型;
  /// Display names of keys; empty unless 加载按键名称 ran.
  static inline eng::OrderedMap<eng::Key, std::string> 按键名称;
  /// The key bound to each configurable action.
  static inline eng::OrderedMap<自定义按键, eng::Key> 自定义按键组;
  /// The four chest grades.
  static inline eng::OrderedMap<宝箱等级类型, 宝箱参数类> 宝箱;

  /// The energy cost of a turret template, answered by the turret code (it
  /// recognises its own turret component on the template). Unset, or none
  /// from it, keeps a turret's given description.
  using 能量消耗查询类型 = std::function<std::optional<int>(const eng::Object& 模板)>;
  static inline 能量消耗查询类型 能量消耗查询;

  static inline eng::Ref<字典> 脚本;

  /// Empties the loaded tables and runs the load sequence.
  void on_create() override;
  void on_destroy() override;

  // ---- load sequence ----
  /// Empties the eight loaded tables, then: 加载道具, 加载配件升级, 加载机型参数,
  /// 加载自定义按键, 加载宝箱, 读取文件记录, and last the item codex's 加载数据.
  /// Needs no scene; templates are looked up only while an engine runs.
  static void 加载全部();
  /// All ten tables empty, as at program start.
  static void 清空();

  /// 86 items; 87 in debug mode (100001 "作弊属性" last).
  static void 加载道具();
  /// Merge rules (ID, 3, ID + 1) over the turret ranges, kept when the result is an item.
  static void 加载配件升级();
  /// The vehicle table (defined with the vehicle record).
  static void 加载机型参数();
  /// 交互 → F.
  static void 加载自定义按键();
  /// Names of the keys whose code name the player would not read well. Not
  /// part of the load sequence.
  static void 加载按键名称();
  static void 加载宝箱();
  /// Marks the vehicles of the device's unlock record unlocked.
  static void 读取文件记录();

  // ---- adding entries ----
  /// Adds an item under its ID; a repeated ID is logged as an error and the first entry kept.
  static bool 配置道具(配件类 val);
  /// Adds a merge rule when its result is an item, and the chain step when
  /// the merged ID is an item too.
  static bool 配置配件升级(配件升级类 val);
  /// Adds a vehicle under its ID; a repeated ID is logged as an error and the first entry kept.
  static bool 配置机型(机型参数类 val);
  /// Sets the debug panel's row i (a panel built again replaces its rows).
  static void 配置怪物(int i, 刷怪内容 val);

  // ---- lookups ----
  /// The name shown for a key: its entry in 按键名称, else the digit of a
  /// number key, else the key code's own name.
  static std::string 按键显示名称(eng::Key k);
  /// The energy cost reported for the template at a resource path; none
  /// without an engine, a template or an answer from the turret code.
  static std::optional<int> 模板能量消耗(const std::string& 地址);
};
