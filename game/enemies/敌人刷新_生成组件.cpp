// The generator component is all inline; this unit keeps the pair complete.
#include "game/enemies/敌人刷新_生成组件.h"
