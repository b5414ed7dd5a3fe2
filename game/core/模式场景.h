// Each mode scene's own object: shows which mode runs and takes Escape back
// to the main menu.
#pragma once
#include <string>

#include "engine/core/component.h"

class 模式场景 : public eng::Comp<模式场景> {
 public:
  std::string 模式名称;
  void on_frame() override;
};
