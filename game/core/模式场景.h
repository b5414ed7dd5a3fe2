// Each mode scene's own object: names the mode that runs. (Escape opens the
// pause menu, whose buttons lead back to the main menu.)
#pragma once
#include <string>

#include "engine/core/component.h"

class 模式场景 : public eng::Comp<模式场景> {
 public:
  std::string 模式名称;
};
