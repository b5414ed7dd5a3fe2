// The base of every buff: a timed effect object that is a child of its target
// (a creature with enemy attributes, or the player's vehicle) and carries its
// template's name, so a target holds at most one buff per template and a
// second application adds stacks and time to the one it has. The base keeps
// the stacks and the remaining time, lets them wear off once per attribute
// period, and ends the buff; each kind adds its periodic effect.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/消息.h"
#include "game/core/敌人种类_结构.h"

class 生物属性;

class Buff基础 : public eng::Comp<Buff基础> {
 public:
  /// What happens when the remaining time runs out.
  enum class buff消退类型 : int {
    持续时间结束 = 0,    // the buff ends
    持续时间减少层 = 1,  // one stack goes and the time restarts at 最大持续时间
  };
  enum class 目标类型 : int { Player = 0, 生物 = 1 };

  /// Time granted per application, s.
  float 持续时间 = 5;
  /// Cap of the remaining time, s (0: no cap, and the buff simply ends when its time runs out).
  float 最大持续时间 = 0;
  /// Cap of the stacks (0: no cap).
  int 最大层数 = 0;
  /// Stacks granted per application.
  int 层数 = 1;
  buff消退类型 消退类型 = buff消退类型::持续时间结束;
  /// Body kinds it is meant for (not used).
  std::vector<敌人种类_结构> 作用的结构;
  /// Least time between two applications that count, s (0: no limit).
  float 叠加间隔 = 0;
  /// An application may count now.
  bool 是否叠加 = true;
  eng::Ref<eng::Object> 目标;
  目标类型 效果对象类型 = 目标类型::Player;
  /// The target's enemy attributes (creatures).
  eng::Ref<生物属性> 目标属性;
  /// Remaining time, s.
  float 当前持续时间 = 0;
  int 当前层数 = 1;

  static void messages(eng::MessageTable& t) { t.on<&Buff基础::刷新>(消息::刷新); }

  /// Applies the buff of 模板 to 目标: adds 层数 (0: the template's own) to the buff of
  /// that name the target already carries, or attaches a new instance, which starts
  /// with the template's stacks. Nothing for a template without a buff component.
  /// Returns the buff object that took the application, or null.
  static eng::Object* 生成Buff(eng::Object* 目标, const eng::Object* 模板, int 层数);
  /// Adds 持续时间 and 层数 stacks (0: this buff's 层数), within the caps, then sends
  /// "刷新" to the buff object. Ignored entirely during the stacking interval.
  void 添加(int 层数);
  /// The same with the given duration and stacks as they are.
  void 添加(float 持续时间, int 层数);
  /// Attaches this buff object to 目标 under 名称 and starts its decay. Without a
  /// target it ends 1 s later; a target that is neither the player nor a creature
  /// with enemy attributes ends it at once.
  void 初始化(eng::Object* 目标, std::string 名称);
  /// Back to one application's time and stacks (the detonator clears the tinder this way).
  void 初始化时间和层数();
  /// Ends every buff carried by 宿主 (the kept-alive player at a run reset).
  static void 清除(eng::Object& 宿主);
  /// Ends the buff: it takes no further effect and its object is destroyed.
  void 结束();
  bool 已结束() const { return 状态_.结束; }
  /// The target is there and the buff has not ended.
  bool 目标存在() const { return !状态_.结束 && 目标.get() != nullptr; }

  /// Received as "刷新" after every application that counted.
  virtual void 刷新() {}

  void on_destroy() override;

 private:
  /// Run-time state a copy (a template instance) does not inherit.
  struct 运行状态 {
    bool 结束 = false;
    float 周期 = 1;
    eng::TimerId 消退 = 0;
    bool 看场景 = false;
    运行状态() = default;
    运行状态(const 运行状态&) {}
    运行状态& operator=(const 运行状态&) = delete;
  };
  运行状态 状态_;

  /// One decay step, once per attribute period.
  void 消退();
  void 加上(float 时间, int 层);
};
