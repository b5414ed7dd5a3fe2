// Every process-wide static of the game at its program-start value when a
// test begins and again when it ends, through the game's one reset list
// (game/run/运行重置登记.h). A fixture holds the guard as its first member:
// it is made before the fixture's engine and goes after it, so what the
// engine's destroy callbacks leave behind goes too.
#pragma once
#include "game/run/运行重置登记.h"

struct 运行重置守卫 {
  运行重置守卫() { 运行重置::全部重置(); }
  ~运行重置守卫() { 运行重置::全部重置(); }
  运行重置守卫(const 运行重置守卫&) = delete;
  运行重置守卫& operator=(const 运行重置守卫&) = delete;
};
