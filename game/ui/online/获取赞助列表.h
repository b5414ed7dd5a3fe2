// The sponsor list panel of the main menu: who supported the game, merged by
// name and ordered by their total, largest first. The list the server sent
// is kept for ten minutes; reopening the panel within that time shows it
// again without asking the server.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "proto/codec/Payload.h"
#include "proto/records/赞助详细数据.h"

class 获取赞助列表 : public eng::Comp<获取赞助列表> {
 public:
  /// One sponsor: all the entries of one name.
  struct 赞助数据 {
    int id = 0;  // of the sponsor's first entry
    std::string 名称;
    int 总金额 = 0;  // summed in 64 bits, saturated
    std::vector<std::string> 留言;  // in arrival order
  };

  using 时钟类型 = std::chrono::steady_clock;
  /// Request and reply code of the sponsor list.
  static constexpr int 子码 = 1009;
  /// How long a fetched list is shown without asking again, in whole seconds.
  static constexpr int64_t 缓存秒数 = 600;
  /// Where the closed panel waits.
  static constexpr eng::Vec3 k关闭位置{5000, 0, 0};

  static inline eng::Ref<获取赞助列表> 脚本;
  /// The last list received; none before the first reply.
  static inline std::optional<std::vector<赞助数据>> 数据列表;
  /// Monotonic; replaced by tests.
  static inline std::function<时钟类型::time_point()> 时钟 = [] { return 时钟类型::now(); };
  /// Time of the last good reply; the program's start before any.
  static inline 时钟类型::time_point 时间 = 时钟类型::now();

  /// The parent of the rows; child 0 is the row every other one is cloned from.
  eng::Ref<eng::Object> 赞助列表;

  /// Back to the state of a fresh launch (no list, the clock's now as start).
  static void 重置();
  /// Merges the entries by name (null entries skipped, null texts read as "") and
  /// orders the sponsors by total, largest first, ties in order of first appearance.
  static std::vector<赞助数据> 合并(const Protocol::RecordArray<Protocol::Dto::赞助详细数据>& 条目);
  /// The cached list is there and at most 缓存秒数 whole seconds old.
  static bool 缓存有效();
  /// The sponsor list reply: replaces the cached list, and fills the live panel's rows.
  static void 响应服务器_获取赞助列表(const std::optional<Protocol::Payload>& value);

  /// Shows the panel: the cached list while it is fresh, else asks the server.
  void 打开();
  void 关闭();
  /// Fills the rows from the cached list.
  void 打开列表();

  void on_create() override;
  void on_destroy() override;
};
