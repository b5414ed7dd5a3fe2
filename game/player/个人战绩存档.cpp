/*
 * Counts each end-of-run request, then forwards it to the presentation port.
 */
#include "game/player/个人战绩存档.h"

#include "game/core/表现端口.h"

void 个人战绩存档::结算并保存() {
  ++结算次数;
  表现::端口().本局结算();
}

void 个人战绩存档::重置() { 结算次数 = 0; }
