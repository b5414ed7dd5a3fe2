/*
 * Registers a reset that empties the shared handle, leaving it free for the next system created.
 */
#include "game/achievements/成就重置.h"

#include "game/achievements/成就系统.h"
#include "game/core/运行重置.h"

void 登记成就重置() {
  运行重置::登记("成就系统", [] { 成就系统::脚本.reset(); });
}
