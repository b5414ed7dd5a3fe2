// A passive item in the item bar: made from the item's template when the
// player first gains it ("创建道具" with the item ID from 玩家状态), it joins
// the bar "Canvas/UI/界面/道具显示/被动道具". Each passive item's own
// component derives from it and runs its effect while the object lives:
//
// - when first enabled it starts the effect (启动效果): its subscriptions to
//   the in-run event bus (订阅事件, skipped when there is no bus) and its
//   bonus tick (开始加成: 提升玩家属性 adds into the player's bonus record once
//   per attribute period);
// - every change of the quantity rebuilds the description (刷新描述);
// - the moment it goes (its last unit given up, or a direct destruction at a
//   run reset) it leaves the bus, once, so no event reaches an item that is
//   on its way out: an item may give up its own last unit inside its own
//   handler (消耗道具) and the rest of that handler still runs safely, the
//   object being removed only at the end of the frame.
//
// Its own description, for an item without an effect of its own, is the
// catalogue's word on the item: what it is worth and how many are held.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/core/触发事件.h"
#include "game/items/道具基础.h"

class 属性加成类;

class 被动道具 : public eng::Comp<被动道具, 道具基础> {
 public:
  被动道具() = default;
  /// A copy (a template instance) starts its effect afresh.
  被动道具(const 被动道具& o) : eng::Comp<被动道具, 道具基础>(o) {}

  static void messages(eng::MessageTable& t);

  void on_enable() override;
  void on_destroy() override;

  /// Becomes item ID and takes its place in the item bar.
  void 创建道具(int ID_);
  /// Follows the holding, then rebuilds the description for the new quantity.
  void 刷新道具数量() override;
  /// Leaves the bus first: nothing reaches an item on its way out.
  void 销毁() override;
  void 刷新描述() override;

  /// The item's contribution to one attribute period (the bonus tick).
  virtual void 提升玩家属性(属性加成类& 加成) { (void)加成; }

  /// The effect has stopped: the item is on its way out.
  bool 已结束() const { return 已结束_; }

 protected:
  /// Starts the effect, once, when the object is first enabled.
  virtual void 启动效果() {}
  /// Starts the bonus tick: 提升玩家属性 at once and then every attribute period.
  void 开始加成();
  /// Subscribes this item's `事件(记录&)` to the bus; it leaves again when the item goes.
  template <class 记录, class C>
  void 订阅事件(C* c) {
    if (!触发事件::脚本.get()) return;  // no reactions this run; the bonus tick still runs
    触发事件::订阅<记录>(c);
    退订_.push_back([c] { 触发事件::退订<记录>(c); });
  }
  /// Gives up one unit of this item (a consuming use). With the last unit the object
  /// goes at the end of the frame; the caller may go on reading its own fields.
  void 消耗道具();
  /// Leaves every subscription made by 订阅事件 (once; later calls do nothing).
  void 退订全部();

 private:
  bool 已启动_ = false;
  bool 已结束_ = false;
  std::vector<std::function<void()>> 退订_;
};
