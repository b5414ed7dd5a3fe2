/*
 * Answers player lookups through one installed function, or null without one.
 */
#include "game/core/玩家物体.h"

namespace {
玩家::物体来源 g_来源 = nullptr;
}

void 玩家::设置物体来源(物体来源 来源) { g_来源 = 来源; }

eng::Object* 玩家::物体() { return g_来源 ? g_来源() : nullptr; }
