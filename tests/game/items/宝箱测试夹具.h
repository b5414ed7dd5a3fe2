// What chests and lottery machines need around them: the catalogue and its
// tiers filled by a shop, a crate template and the drop container, a player
// that drives with a body and a volume, and the shared panels with their
// price text, stake and prize images and button.
#pragma once
#include <string>
#include <vector>

#include "engine/core/physics.h"
#include "engine/core/ui_controls.h"
#include "engine/core/ui_graphics.h"
#include "engine/core/ui_rect.h"
#include "game/core/字典.h"
#include "game/items/商店系统.h"
#include "game/items/物品掉落.h"
#include "game/items/道具箱.h"
#include "../core/游戏测试夹具.h"

struct 宝箱测试夹具 : 游戏测试 {
  eng::Object* 掉落物 = nullptr;
  eng::Object* 玩家 = nullptr;

  void SetUp() override {
    字典::加载道具();
    字典::加载宝箱();
    字典::加载自定义按键();
    eng::define_template(物品掉落::道具箱路径, [](eng::Builder& b) {
      b.root().add<道具箱>();
      b.root().add<eng::Body>();
    });
    // The tiers and pools of a run start, the currency item still in.
    e.create("游戏系统").add<商店系统>()->初始化();
    掉落物 = &e.create(物品掉落::掉落物容器);
    玩家 = &创建玩家({-20, 0, 0});
    玩家->add<eng::Body>()->kinematic = true;
    玩家->add<eng::Volume>(eng::Volume::circle(0.5f));
    玩家状态::材料 = 0;
  }

  /// The shared panel under "Canvas/UI" named 名称: "花费", "描述", "需求", "获得" and "按钮".
  eng::Object& 面板(const char* 名称) {
    eng::Object* canvas = e.find("Canvas");
    if (!canvas) canvas = &e.create("Canvas");
    eng::Object* ui = canvas->find_child("UI");
    if (!ui) ui = &e.create("UI", canvas);
    eng::Object& p = e.create(名称, ui);
    p.add<eng::UiRect>();
    e.create("花费", &p).add<eng::UiText>();
    e.create("描述", &p).add<eng::UiText>();
    e.create("需求", &p).add<eng::UiImage>();
    e.create("获得", &p).add<eng::UiImage>();
    e.create("按钮", &p).add<eng::UiButton>();
    return p;
  }

  /// A world object at 点 with a trigger volume of radius 1 and component T.
  template <class T>
  T& 放置(eng::Vec3 点) {
    eng::Object& o = e.create("物体");
    o.set_position(点);
    o.add<eng::Volume>(eng::Volume::circle(1, true));
    o.add<eng::SpriteRenderer>();
    return *o.add<T>();
  }

  void 开到(eng::Vec3 点) {
    玩家->set_position(点);
    app.run_frames(2);
  }

  std::vector<int> 箱子ID() const {
    std::vector<int> out;
    for (const auto& r : 掉落物->children())
      if (eng::Object* o = r.get(); o && !o->destroyed_pending())
        if (auto* b = o->get<道具箱>()) out.push_back(b->ID);
    return out;
  }
};
