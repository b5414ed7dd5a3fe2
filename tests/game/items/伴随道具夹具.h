// Shared by the tests of the items with companion objects: the catalogue, a
// live event bus and creature lists, a player, item templates defined once
// per process, and a target that records the hits it takes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/core/生物属性.h"
#include "game/core/生物列表.h"
#include "game/core/触发事件.h"
#include "game/player/属性加成.h"
#include "game/player/属性加成类.h"
#include "game/player/玩家状态.h"

/// A creature that only remembers each hit's amount.
class 记录靶 : public eng::Comp<记录靶, 生物属性> {
 public:
  std::vector<int> 受击;
  void 生命变化(std::shared_ptr<伤害参数类> p) override { 受击.push_back(p ? p->伤害 : 0); }
};

/// Raises the player's maximum life by 加 every attribute period, as an item would.
class 生命加成 : public eng::Comp<生命加成> {
 public:
  int 加 = 0;
  void on_first_run() override {
    属性加成::开始贡献(*this, [this](属性加成类& r) { r.生命_加成_固定 += 加; });
  }
};

struct 伴随道具测试 : 游戏测试 {
  eng::Object* 玩家 = nullptr;
  生物列表* 列表 = nullptr;
  触发事件* 总线 = nullptr;

  void SetUp() override {
    字典::加载道具();
    eng::Object& 系统 = e.create("游戏系统");
    列表 = 系统.add<生物列表>();
    总线 = 系统.add<触发事件>();
    玩家 = &创建玩家();
  }

  /// Defines a template for this test. The registry outlives the engines and other suites
  /// put their own items under the same paths, so every test defines its own again.
  template <class F>
  static void 定义(const std::string& 路径, F 建造) {
    eng::define_template(路径, 建造);
  }
  static std::string 道具路径(const char* 名) { return std::string("物体/道具/被动道具/") + 名; }

  template <class T>
  T* 道具(int ID) const {
    const eng::Ref<eng::Object>* r = 玩家状态::被动道具追踪.find(ID);
    eng::Object* o = r ? r->get() : nullptr;
    return o && !o->destroyed_pending() ? o->get<T>() : nullptr;
  }

  /// An enemy that can be struck: tagged "敌人", with a body and a volume, in the lists.
  记录靶& 敌人(eng::Vec3 位置, float 半径 = 0.4f) {
    eng::Object& o = 创建("敌", "敌人", 位置);
    o.add<eng::Body>()->kinematic = true;
    o.add<eng::Volume>(eng::Volume::circle(半径));
    列表->添加生物(&o);
    return *o.add<记录靶>();
  }

  /// Live root objects named 名.
  size_t 数(const std::string& 名) const {
    size_t n = 0;
    for (const auto& r : e.roots())
      if (const eng::Object* o = r.get(); o && !o->destroyed_pending() && o->name == 名) ++n;
    return n;
  }

  void 杀敌(int 次) {
    for (int i = 0; i < 次; ++i) 总线->执行_敌人死亡事件(事件_敌人死亡类(nullptr, nullptr));
  }
};
