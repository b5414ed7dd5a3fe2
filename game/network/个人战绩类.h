// The personal record of one run, kept on the device in "Save"/"个人战绩" as a
// JSON array of these objects (oldest first). The list only grows: every
// finished run appends one record, and earlier records are never dropped: a
// file that cannot be read is moved aside before anything new is written, and
// what this version does not understand (entries that are no record, keys a
// later version added) is written back as it was found.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/handle.h"
#include "game/core/游戏设置.h"

class 武器槽;

class 个人战绩类 {
 public:
  /// A passive item held at the end of the run.
  struct ItemCount {
    int ID = 0;
    int count = 0;
    bool operator==(const ItemCount&) const = default;
  };

  int 分数 = 0;
  std::string 版本;
  /// Play time as text (see 游戏时间文本).
  std::string 游戏时间;
  std::vector<ItemCount> 被动道具;
  std::vector<int> 武器;
  std::vector<int> 僚机武器;
  /// "PC" or "安卓".
  std::string 平台;
  /// Vehicle id.
  int 载具 = 0;
  int 材料 = 0;
  /// Difficulty level reached.
  int 困难 = 0;
  /// Threat toward the next level, truncated.
  int 威胁 = 0;
  /// The mode's name, e.g. "无尽模式".
  std::string 游戏模式;
  /// Members of the stored object this version does not know, in file order; written
  /// back after the known ones. Null when there are none.
  nlohmann::ordered_json 其他字段;

  bool operator==(const 个人战绩类&) const = default;

  static inline const std::string 存档文件夹 = "Save";
  static inline const std::string 存档名称 = "个人战绩";

  /// The stored records in file order (empty at program start). The list lives for the
  /// whole launch once read and grows by one record per run; the personal-record panel
  /// shows it.
  static std::vector<个人战绩类> 战绩;
  /// The file was read (or found missing, or moved aside) in this launch.
  static inline bool 已读取 = false;
  /// Entries of the file that are no record (a number, a text of an older form …), each
  /// with the number of records before it there; every write puts them back in place.
  static inline std::vector<std::pair<std::size_t, nlohmann::ordered_json>> 未识别条目;

  /// "hh:mm:s": hours and minutes with two digits, seconds truncated without a leading zero
  /// (3725.4 s gives "01:02:5").
  static std::string 游戏时间文本(float 秒);
  /// The enumerator's name ("无尽模式" …); empty for a value outside the enumeration.
  static std::string 模式名称(::游戏模式 模式);
  static std::string 平台名称(::发布平台 平台);
  /// Item ids of the weapons mounted in these slots, in slot order: the weapon object's
  /// name read as an id, listed when the item table knows it.
  static std::vector<int> 武器ID(const std::vector<eng::Ref<武器槽>>& 槽);
  /// The record of the run being ended, from the player state.
  static 个人战绩类 本局战绩();

  /// Reads the stored list first (once per launch), appends this run's record and writes
  /// the whole list back.
  static void 保存_个人战绩();
  /// Loads the file into the list. A missing file leaves the list as it is. A file that
  /// cannot be parsed is moved aside and the list starts empty. Records made in this launch
  /// before the first successful read stay after those of the file. False when the file
  /// exists but could be neither read nor moved aside: nothing may be written over it then.
  static bool 读取_个人战绩();
  /// Writes the records as a JSON array, replacing the file through a temporary file;
  /// the file's entries that are no record go back between them where they were.
  static bool 写入本地(const std::vector<个人战绩类>& 记录);
  /// Writes the current list over the file.
  static bool 重写_个人战绩();
};

void to_json(nlohmann::ordered_json& j, const 个人战绩类::ItemCount& c);
void to_json(nlohmann::ordered_json& j, const 个人战绩类& r);
/// Lenient: missing or mistyped members keep their defaults.
void from_json(const nlohmann::ordered_json& j, 个人战绩类& r);
