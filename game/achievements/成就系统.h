// The achievement system: exists once, on the kept-alive systems object. It
// keeps the four achievements and their earned state, stores them in
// "Save"/"成就", shows a pop-up when one is earned, and re-applies the
// rewards of earned achievements when it loads (a vehicle whose unlock record
// was lost is unlocked again).
//
// Receives "困难等级成就判定" (the difficulty at 20 or 37, from the player
// state) and "战绩上榜" (a ranked run, from the record window) and runs the
// judges of those feats; the poison achievement is judged on the enemies that
// carry 毒杀成就挂钩.
//
// The stored file keeps what this version does not read: records of ids it
// does not know, entries of another form and unknown keys of a record are all
// written back as they were found. An unreadable file is moved aside (one log
// line from the file layer) and the achievements start unearned; one that
// cannot be moved aside or read is never written over in this launch.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "game/achievements/成就类.h"
#include "game/achievements/成就数据类.h"

namespace eng {
class MessageTable;
}

class 成就系统 : public eng::Comp<成就系统> {
 public:
  using 名称 = 成就类::成就名称类型;

  static inline eng::Ref<成就系统> 脚本;
  static inline const std::string 存档文件夹 = "Save";
  static inline const std::string 存档名称 = "成就";

  /// The achievements in definition order, with their earned state.
  eng::OrderedMap<名称, 成就类> 成就列表;
  /// The achievements this game has, as content defines them.
  std::vector<成就类> 成就定义列表;
  /// The pop-up row (inactive), with the children "Text" (title) and "图标" (picture).
  eng::Ref<eng::Object> 样板;
  /// Where the pop-ups go.
  eng::Ref<eng::Object> 列表;
  /// Real seconds a pop-up stays (it also goes while the game is paused).
  double 显示时间 = 5.0;

  static void messages(eng::MessageTable& t);
  void on_create() override;
  void on_destroy() override;

  /// Marks the achievement earned, saves and shows the pop-up; nothing when it is not in
  /// the list or was earned before.
  void 完成成就(名称 成就);
  /// Writes every achievement of the list (in list order), then the stored records this
  /// version kept without reading. False when nothing was written.
  bool 保存成就();
  /// Reads the file: the earned state of every known achievement; the rewards of the
  /// earned ones are applied again. A missing or empty file changes nothing.
  void 载入成就();
  /// The pop-up for an achievement, under 列表.
  void 获得成就时显示(const 成就类& 成就);

  /// The system's live instance's achievement, or null.
  static const 成就类* 查找(名称 成就);
  /// The stored records kept as found (unknown ids, other forms), in file order.
  const std::vector<nlohmann::ordered_json>& 未识别记录() const { return 未识别记录_; }

  // ---- the feats, as the messages bring them ----
  void 困难等级成就判定(int 困难等级);
  void 战绩上榜();

 private:
  void 添加定义();
  /// Other keys of each known record, kept to be written back with it.
  eng::OrderedMap<名称, nlohmann::ordered_json> 其他字段_;
  std::vector<nlohmann::ordered_json> 未识别记录_;
  /// False while the stored file could not be read and is still in place: never written over.
  bool 可写入_ = true;
  eng::Routine 到时移除(eng::Ref<eng::Object> 弹出);
};
