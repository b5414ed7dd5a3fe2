// The resets of the game's process-wide state, in one list. Run state,
// settings and live-instance handles are static members all over the game;
// every subsystem enters the resets of its own statics here, and both the
// start of a run and the tests go through this list, so neither can forget one.
//
// An entry has up to two steps:
// - 开局: what the start of every run does to it. Empty: the run keeps it, as
//   it keeps the settings, the catalogue and the live systems.
// - 初始值: back to the values of a fresh process, before anything was
//   installed (the tests run these before and after each case).
//
// The entries are entered by explicit calls (game/run/运行重置登记.h), not by
// static initialisers: the game is a static library, and an object file
// nothing else refers to would be left out of the link with its entries.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace 运行重置 {

/// The steps of the run start, in the order they run. What hangs on the
/// kept-alive player ends first (its buffs may still change its numbers), then
/// the player state is reset, then the vehicle is rebuilt on the reset player,
/// then the registry, the event bus, the shop and the after-death score pool.
/// Entries of one step run in the order they were entered.
enum class 开局顺序 : int { 玩家附属 = 1, 玩家状态, 机型, 生物登记表, 事件总线, 商店, 积分池 };

struct 项 {
  /// The class or system whose statics the entry resets; unique in a list.
  std::string 名称;
  /// Back to program-start values (may be empty when the entry has nothing of its own).
  std::function<void()> 初始值;
  /// The run start's step (empty: the run keeps this state).
  std::function<void()> 开局;
  开局顺序 顺序 = 开局顺序::玩家状态;
};

/// One list of entries. The game uses the one of 全局(); tests of the list use their own.
class 重置表 {
 public:
  /// Adds an entry; a name already in the list, or an entry with neither step, is refused (logged).
  bool 登记(项 entry);
  /// Shorthand for an entry without a run-start step.
  bool 登记(std::string 名称, std::function<void()> 初始值);
  /// Shorthand for an entry with both steps.
  bool 登记(std::string 名称, 开局顺序 顺序, std::function<void()> 开局, std::function<void()> 初始值 = {});

  /// The start of a run: every run-start step, by 开局顺序, then in entry order.
  void 开局() const;
  /// Program-start values: every 初始值 step, in entry order.
  void 全部重置() const;

  /// Names of all entries, in entry order.
  std::vector<std::string> 名称() const;
  /// Names of the entries with a run-start step, in the order the run start runs them.
  std::vector<std::string> 开局名称() const;
  bool 含有(const std::string& 名称) const;

 private:
  std::vector<const 项*> 开局次序() const;
  std::vector<项> 项_;
};

/// The game's list.
重置表& 全局();

inline bool 登记(std::string 名称, std::function<void()> 初始值) {
  return 全局().登记(std::move(名称), std::move(初始值));
}
inline bool 登记(std::string 名称, 开局顺序 顺序, std::function<void()> 开局, std::function<void()> 初始值 = {}) {
  return 全局().登记(std::move(名称), 顺序, std::move(开局), std::move(初始值));
}

}  // namespace 运行重置
