// The passive items' fixture: the catalogue, the event bus, the creature
// lists, a player with known life, and a stand-in for the player state's fold
// of the bonus record: at every attribute period, before any item adds to it,
// it keeps a copy of the record just finished and starts a fresh one. So
// 周期[k] (k ≥ 1) is what the items added in one whole period.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/engine.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/触发事件.h"
#include "game/items/被动道具.h"
#include "game/player/属性加成类.h"
#include "game/player/玩家状态.h"

/// Keeps every finished period's record and starts the next one.
struct 周期记录 : eng::Comp<周期记录> {
  std::vector<属性加成类>* 周期 = nullptr;
  void on_create() override {
    every(0, 游戏设置::属性刷新频率, [this] {
      if (玩家状态::玩家属性加成 && 周期) 周期->push_back(*玩家状态::玩家属性加成);
      玩家状态::玩家属性加成 = std::make_shared<属性加成类>();
    });
  }
};

struct 道具测试 : 游戏测试 {
  触发事件* 总线 = nullptr;
  生物列表* 列表 = nullptr;
  eng::Object* 玩家 = nullptr;
  std::vector<属性加成类> 周期;

  void SetUp() override {
    游戏设置::打开调试模式 = true;
    字典::加载道具();
    // Made first: its period comes before every item's in the same instant.
    e.create("周期").add<周期记录>()->周期 = &周期;
    总线 = e.create("总线").add<触发事件>();
    列表 = e.create("系统").add<生物列表>();
    玩家 = &e.create("Player");
    玩家->set_tag("Player");
    玩家状态::Player = 玩家->ref();
    玩家状态::最大生命 = 1000;
    玩家状态::生命 = 1000;
    玩家状态::最大护盾 = 100;
    玩家状态::护盾 = 100;
    玩家状态::生命回复率 = 1;
  }

  /// Templates are process-wide: the ones a test changed become plain item objects again.
  void TearDown() override {
    for (int ID : 改过的模板_)
      eng::define_template(字典::道具.find(ID)->地址, [](eng::Builder& b) { b.root().add<被动道具>(); });
  }

  /// Item ID's template becomes an object with component C (set up by 设置).
  template <class C>
  void 模板(int ID) {
    模板<C>(ID, [](eng::Builder&, C&) {});
  }
  template <class C, class F>
  void 模板(int ID, F 设置) {
    改过的模板_.push_back(ID);
    eng::define_template(字典::道具.find(ID)->地址, [设置](eng::Builder& b) { 设置(b, *b.root().add<C>()); });
  }

  /// The live item component of ID, or none.
  template <class C>
  static C* 道具(int ID) {
    eng::Ref<eng::Object>* r = 玩家状态::被动道具追踪.find(ID);
    eng::Object* o = r ? r->get() : nullptr;
    return o ? o->get<C>() : nullptr;
  }

  /// Grants count of ID and lets the frame settle.
  void 给(int ID, int count) {
    玩家状态::道具数量变化(ID, count);
    app.run_frames(1);
  }

  /// Runs whole periods and returns the record of the last one finished.
  const 属性加成类& 跑周期(int 个数 = 2) {
    app.run_seconds(个数 * 游戏设置::属性刷新频率 + 0.01);
    return 周期.back();
  }

  static std::shared_ptr<伤害参数类> 伤害(int v) {
    return std::make_shared<伤害参数类>(v, 伤害参数类型::物理伤害, eng::Ref<eng::Object>{}, eng::Ref<eng::Object>{},
                                        eng::Ref<eng::Object>{}, 阵营::敌人);
  }
  void 受伤(int v) { 总线->执行_受伤事件(事件_受伤类(伤害(v))); }
  void 命中(int v = 100) { 总线->执行_攻击判定成功事件(事件_攻击判定成功类(nullptr, 伤害(v))); }

 private:
  std::vector<int> 改过的模板_;
};
