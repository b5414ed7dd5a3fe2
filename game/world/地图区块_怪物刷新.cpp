// Everything the block spawner does is the area spawner's; this unit only
// gives the type its own place in the world folder.
#include "game/world/地图区块_怪物刷新.h"
