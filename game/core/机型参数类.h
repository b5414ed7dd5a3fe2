// The vehicle record, the unlock state of the vehicles and its device file
// "Save"/"zj" (a JSON array of the unlocked vehicle IDs, in table order). Entries
// this version does not know (no whole number, or a vehicle not in its table)
// are kept and written back after the known ones.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

/// Control schemes, one per vehicle kind.
enum class 操作模式 : int { 经典 = 0, 战机 = 1, 战机1 = 2, 猎手 = 3, 坦克 = 4, 虫王 = 5, 飞碟 = 6 };

class 机型参数类 {
 public:
  /// Variants of a base vehicle share the hundreds: bases end in 01, variants follow.
  int ID = 0;
  /// Display name; also names the template.
  std::string Name;
  std::string 描述;
  int 基础生命 = 0;
  int 基础护盾 = 0;
  float 基础移速 = 0;
  float 基础攻击力 = 0;
  int 基础最大能量 = 0;
  int 基础能量生成 = 0;
  /// The template at 模板前缀 + Name; none when it does not exist.
  eng::Ref<eng::Object> 物体;
  /// 图片前缀 + the decimal ID.
  std::string 图片地址;
  操作模式 操作_模式 = 操作模式::经典;
  bool 解锁 = false;
  /// Shown for a locked vehicle.
  std::string 解锁条件说明;

  static inline const std::string 模板前缀 = "物体/机型/";
  static inline const std::string 图片前缀 = "Texture/UI/机型/";
  static inline const std::string 存档文件夹 = "Save";
  static inline const std::string 存档名称 = "zj";

  机型参数类() = default;
  /// Loads the template (when an engine runs) and derives the picture path.
  机型参数类(int ID, std::string Name, int 基础生命, int 基础护盾, float 基础移速, float 基础攻击力,
             操作模式 操作_模式, int 基础最大能量, int 基础能量生成, bool 解锁);

  /// Unlocks a vehicle of the table and saves the unlock file; unknown IDs change nothing.
  static void 解锁机型(int ID);
  /// The file's entries that are no vehicle of the table: first those that are no whole
  /// number, then the IDs the table does not hold.
  static inline std::vector<nlohmann::ordered_json> 未识别条目;

  /// Writes the IDs of every unlocked vehicle, in table order, to "Save"/"zj", then
  /// the entries of 未识别条目.
  static bool 保存战机();
  /// The IDs stored in "Save"/"zj", without repeats. A missing or empty file
  /// gives none; a file that is no JSON array is set aside and gives none;
  /// entries that are not whole numbers are skipped and go to 未识别条目.
  static std::vector<int> 读取战机解锁文档();

  /// The unlock file's content: an array of vehicle IDs.
  struct 解锁记录 {
    std::vector<int> ID组;
    std::vector<nlohmann::ordered_json> 其他条目;
    friend void to_json(nlohmann::ordered_json& j, const 解锁记录& r) {
      j = r.ID组;
      for (const auto& e : r.其他条目) j.push_back(e);
    }
  };
};
