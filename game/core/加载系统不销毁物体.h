// Marks its own object and every listed object to live across scene loads.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class 加载系统不销毁物体 : public eng::Comp<加载系统不销毁物体> {
 public:
  std::vector<eng::Ref<eng::Object>> 不销毁物体;

  void on_create() override {
    object().keep_alive();
    for (auto& r : 不销毁物体)
      if (eng::Object* o = r.get()) o->keep_alive();
  }
};
