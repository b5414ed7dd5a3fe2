// Every process-wide static of the game at its program-start value when a
// test begins and again when it ends, through the game's one reset list
// (game/run/运行重置登记.h). A fixture holds the guard as its first member:
// it is made before the fixture's engine and goes after it, so what the
// engine's destroy callbacks leave behind goes too. Between the two the
// presentation port is the interface's, as the game installs it.
#pragma once
#include "game/run/运行重置登记.h"
#include "game/ui/界面表现端口.h"

/// The model then speaks to the interface, as in the game (a test that records installs its own port).
struct 运行重置守卫 {
  运行重置守卫() {
    运行重置::全部重置();
    界面表现端口::安装();
  }
  ~运行重置守卫() { 运行重置::全部重置(); }
  运行重置守卫(const 运行重置守卫&) = delete;
  运行重置守卫& operator=(const 运行重置守卫&) = delete;
};
