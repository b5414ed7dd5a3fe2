/*
 * Owns at most one installed port; installing swaps, so the caller receives the previous one.
 */
#include "game/core/表现端口.h"

#include <utility>

namespace {
表现端口 g_静默;
std::unique_ptr<表现端口> g_已安装;
}  // namespace

表现端口& 表现::端口() { return g_已安装 ? *g_已安装 : g_静默; }

std::unique_ptr<表现端口> 表现::安装(std::unique_ptr<表现端口> 新端口) {
  std::swap(g_已安装, 新端口);
  return 新端口;
}
