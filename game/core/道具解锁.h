// The codex of every item the player has ever obtained, kept on the device
// as a JSON array of item IDs in "Save"/"item". Entries this version cannot
// read as an ID are kept and written back where they were.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class 道具解锁 {
 public:
  /// Item IDs in the order they were first obtained.
  static inline std::vector<int> 已解锁道具;
  /// Entries of the file that are no item ID, each with the number of IDs before it.
  using 条目表 = std::vector<std::pair<std::size_t, nlohmann::ordered_json>>;
  static inline 条目表 未识别条目;

  static inline const std::string 存档文件夹 = "Save";
  static inline const std::string 存档名称 = "item";

  static bool 是否解锁(int id);
  /// Records a newly obtained item and saves the codex at once (nothing to do for a known one).
  static void 解锁道具(int id);
  /// Writes the whole list.
  static bool 保存数据();
  /// Replaces the list by the stored one when the file holds one; otherwise
  /// the list stays as it is (an unreadable file is set aside).
  static void 加载数据();

  /// The file's content: an array of item IDs.
  struct 记录 {
    std::vector<int> 已解锁道具;
    条目表 其他条目;
    /// The IDs, with the other entries back in their places.
    friend void to_json(nlohmann::ordered_json& j, const 记录& r);
    /// Accepts an array; repeats are dropped, entries that are no whole number in the
    /// int range go to 其他条目.
    friend void from_json(const nlohmann::ordered_json& j, 记录& r);
  };
};
