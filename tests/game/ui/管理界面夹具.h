// The management panel's parts built small: a weapon list with one entry to
// clone, its discard window, the catalogue, and stand-in turret templates so
// that slots can mount turrets without the content.
#pragma once
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/配件类.h"
#include "game/player/玩家状态.h"
#include "game/ui/武器列表.h"
#include "tests/game/core/游戏测试夹具.h"

struct 管理界面测试 : 游戏测试 {
  武器列表* 列表 = nullptr;

  void SetUp() override {
    字典::加载道具();
    字典::加载配件升级();
    // Empty stand-ins under every turret's template path: a slot mounts them by ID.
    static bool 已定义 = false;
    if (!已定义) {
      已定义 = true;
      for (const auto& [ID, row] : 字典::道具)
        if (row.道具种类 == 道具种类::炮台) eng::define_template(row.地址, [](eng::Builder&) {});
    }
  }

  static eng::Object& 文字子(eng::Object& 父, const char* 名称) {
    eng::Object& o = eng::create(名称, &父);
    o.add<eng::UiText>();
    return o;
  }

  /// A list with its entry prototype, count texts and discard window.
  武器列表& 建列表() {
    eng::Object& o = e.create("武器列表");
    o.add<eng::Animator>();
    eng::Object& 内容 = e.create("内容列表", &o);
    eng::Object& 项 = e.create("项", &内容);
    项.add<eng::UiImage>();
    项.add<eng::UiButton>();
    e.create("图标", &项).add<eng::UiImage>();
    for (const char* n : {"名称", "描述", "数量", "材料"}) 文字子(项, n);
    eng::Object& 窗口 = e.create("丢弃窗口", &o);
    文字子(窗口, "名称");
    窗口.set_active(false);
    auto* l = o.add<武器列表>();
    l->内容列表 = 内容.ref();
    l->丢弃窗口 = 窗口.ref();
    l->武器数量 = 文字子(o, "武器数量").ref();
    l->道具数量 = 文字子(o, "道具数量").ref();
    列表 = l;
    return *l;
  }

  /// The shown entry of ID, or null.
  eng::Object* 条目(int ID) const {
    eng::Object* c = 列表->内容列表.get();
    for (size_t i = 0; c && i < c->child_count(); ++i)
      if (eng::Object* x = c->child(i); x && x->active_self() && x->name == std::to_string(ID)) return x;
    return nullptr;
  }

  static std::string 文本(const eng::Ref<eng::Object>& o) { return o->get<eng::UiText>()->text; }
  static std::string 文本(eng::Object& o, const char* 子) { return o.find_child(子)->get<eng::UiText>()->text; }

  static int 持有(int ID) {
    const int* n = 玩家状态::玩家武器.find(ID);
    return n ? *n : 0;
  }
};
