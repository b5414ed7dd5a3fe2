// A skill bar built in the test: a layout of n slots, a button template with
// its fills and texts, and a skill that counts what it is told.
#pragma once
#include <string>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/player/技能基础.h"
#include "game/player/技能按钮.h"
#include "game/player/技能列表.h"

/// A skill with set values; it counts its uses and, sustained, whether it is on.
class 计数技能 : public eng::Comp<计数技能, 技能基础> {
 public:
  技能按键类型 类型 = 技能按键类型::其他;
  技能模式类型 模式 = 技能模式类型::冷却模式;
  float 冷却 = 0;
  int 消耗 = 0;
  int 充能 = 0;
  float 充能秒 = 0;
  int 每秒 = 0;
  int 次数 = 0;
  bool 开 = false;

  void on_enable() override {
    if (技能脚本 || !领取按钮(类型)) return;
    switch (模式) {
      case 技能模式类型::冷却模式: 技能脚本->设置技能初始化_冷却模式(&object(), "", 冷却, 消耗); break;
      case 技能模式类型::充能模式: 技能脚本->设置技能初始化_充能模式(&object(), "", 冷却, 充能, 充能秒, 消耗); break;
      case 技能模式类型::持续模式: 技能脚本->设置技能初始化_持续模式模式(&object(), "", 冷却, 消耗, 每秒); break;
    }
  }
  void on_destroy() override { 释放按钮(); }
  void 使用技能() override {
    ++次数;
    开 = !开;
  }
};

struct 技能测试 : 游戏测试 {
  /// A bar with n slots on both layouts; the buttons are built when it is enabled.
  技能列表& 建栏(int n = 4) {
    eng::Object& 栏 = e.create("技能栏");
    栏.set_active(false);
    for (const char* 名 : {"列表_PC", "列表_安卓"}) {
      eng::Object& l = e.create(名, &栏);
      for (int i = 0; i < n; ++i) e.create(std::to_string(i), &l);
    }
    eng::Object& 样式 = e.create("技能按键", &栏);
    样式.set_active(false);
    auto* b = 样式.add<技能按钮>();
    b->image冷却图片 = e.create("冷却", &样式).add<eng::UiImage>();
    b->image充能进度 = e.create("充能", &样式).add<eng::UiImage>();
    b->text冷却时间显示 = e.create("冷却时间", &样式).add<eng::UiText>();
    b->text按键显示 = e.create("按键", &样式).add<eng::UiText>();
    b->text充能层数 = e.create("层数", &样式).add<eng::UiText>();
    auto* l = 栏.add<技能列表>();
    l->技能按键样式 = eng::Ref<eng::Object>(&样式);
    栏.set_active(true);
    return *l;
  }
  计数技能& 技能(技能按键类型 类型, 技能模式类型 模式, float 冷却, int 消耗, int 充能 = 0, float 充能秒 = 0,
               int 每秒 = 0) {
    eng::Object& o = e.create("技能");
    o.set_active(false);
    auto* k = o.add<计数技能>();
    k->类型 = 类型;
    k->模式 = 模式;
    k->冷却 = 冷却;
    k->消耗 = 消耗;
    k->充能 = 充能;
    k->充能秒 = 充能秒;
    k->每秒 = 每秒;
    o.set_active(true);
    return *k;
  }
  /// Presses the button's key for one frame.
  void 按(eng::Key k) {
    app.tap(k);
    app.run_frames(1);
  }
};
