// One entry of the debug panel's monster list.
#pragma once
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

struct 刷怪内容 {
  /// Display name; empty means the template's own name.
  std::string 新名称;
  /// Icon picture path.
  std::string 新图标;
  /// The template object to spawn.
  eng::Ref<eng::Object> 目标;
};
