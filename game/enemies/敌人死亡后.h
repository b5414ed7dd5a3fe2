// After-death actions: a named, shared score counter that runs a set of
// scripted actions (create, activate, message, destroy) once enough enemies
// of one kind have died. Carried by enemies, or by any scene object that
// counts a death when told "敌人死亡".
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "game/core/消息.h"

/// Sends the message 函数名称 to each object of 物体.
struct 敌人死亡后_运行物体指定函数 {
  std::vector<eng::Ref<eng::Object>> 物体;
  std::string 函数名称;
};

class 敌人死亡后 : public eng::Comp<敌人死亡后> {
 public:
  /// A template to create at a reference object's position.
  struct 实例化物体类 {
    eng::Ref<eng::Object> 物体;
    eng::Ref<eng::Object> 坐标参照;
  };

  /// Points added to the named counter per death.
  int 增加积分 = 1;
  /// Points needed to run the actions once; the remainder carries over.
  int 所需执行积分 = 50;
  /// The counter's name; empty: the object's own name; "null": no counting, run every time.
  std::string 条件名称;
  实例化物体类 实例化物体;
  std::vector<eng::Ref<eng::Object>> 激活物体;
  eng::Event<> 事件;
  std::vector<敌人死亡后_运行物体指定函数> 运行函数;
  std::vector<eng::Ref<eng::Object>> 销毁物体;
  /// Enemy templates, one of each created just outside the player's view.
  std::vector<eng::Ref<eng::Object>> 生成敌人;

  /// One counter per condition name, shared by every instance; emptied at every game start.
  static inline eng::OrderedMap<std::string, int> 积分池;

  /// Creates one enemy from a template at a random point just outside the player's view
  /// and returns it (the fixed-count spawner's placement). The spawner sets it; while it
  /// is unset, 生成敌人 entries are skipped with a warning.
  static inline eng::Object* (*刷新敌人_随机)(const eng::Object& 模板) = nullptr;

  /// Counts one death on the named counter and runs the actions when it reaches the threshold.
  void 敌人死亡();
  /// Runs the actions now: create, activate, send, raise 事件, destroy, spawn (in that order).
  void 执行();

  static void messages(eng::MessageTable& t) { t.on<&敌人死亡后::敌人死亡>(消息::敌人死亡); }
};
