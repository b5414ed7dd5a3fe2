// A system message panel that takes what is posted but shows nothing, so a
// test can read the queue: messages are kept only while a panel exists, as the
// boot scene's panel does for the whole program.
#pragma once
#include "engine/core/engine.h"
#include "game/ui/系统消息面板.h"

inline 系统消息面板& 静止消息面板(eng::Engine& e) {
  auto* p = e.create("系统消息面板").add<系统消息面板>();
  p->set_enabled(false);  // holds the queue: nothing is taken off it
  return *p;
}
