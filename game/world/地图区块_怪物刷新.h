// The block monster spawner: an area spawner placed on block templates, so a
// block's enemies appear when the player first drives into it. It adds no
// per-frame work of its own.
#pragma once
#include "game/enemies/敌人刷新_条件.h"

class 地图区块_怪物刷新 : public eng::Comp<地图区块_怪物刷新, 敌人刷新_条件> {};
