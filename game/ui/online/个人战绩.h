// The personal-record panel: the runs stored on this device, oldest first,
// and the full record of a row that is clicked. The list itself is kept by
// 个人战绩类, which appends to it at the end of every run.
#pragma once
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/network/个人战绩类.h"
#include "game/ui/online/排行榜显示.h"

class 个人战绩 : public eng::Comp<个人战绩> {
 public:
  /// The stored records in file order (empty at program start), kept by the record class.
  static inline std::vector<个人战绩类>& 战绩 = 个人战绩类::战绩;
  /// The file was read (or found missing, or moved aside) in this launch.
  static inline bool& 已读取 = 个人战绩类::已读取;
  static inline const std::string 本地文件名称 = "save";
  static inline eng::Ref<个人战绩> 脚本;

  /// The window's animator ("激活" trigger, "是否打开" flag).
  eng::Ref<eng::Animator> 排行榜窗口;
  /// The visible part, shown while the panel is open.
  eng::Ref<eng::Object> 面板;
  eng::Ref<eng::Object> 排行榜列表;
  排行榜显示::平台图标 操作图标;
  eng::Ref<eng::Object> 详细内容显示窗口;
  eng::Ref<eng::Object> 被动道具列表;
  eng::Ref<eng::Object> 主武器列表;
  eng::Ref<eng::Object> 僚机武器列表;

  void on_create() override;
  void on_first_run() override;
  void on_destroy() override;

  /// Opens the panel and lists every record.
  void 显示排名();
  /// The detail window for the record of a row (rows are named after the record's index).
  void 打开详细菜单(eng::Object& 行);
  void 关闭详细菜单();
  void 关闭();

  /// Empties the list, as at program start.
  static void 重置();
};
