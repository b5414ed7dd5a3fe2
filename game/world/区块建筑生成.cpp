#include "game/world/区块建筑生成.h"

void 区块建筑生成::存_区块建筑数据() {}
