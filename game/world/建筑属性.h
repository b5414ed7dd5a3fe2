// A building: enemy attributes with the tag "建筑" and no behaviour of its
// own. Hits of every camp damage it and it dies like an enemy.
#pragma once
#include "game/enemies/敌人属性.h"

class 建筑属性 : public eng::Comp<建筑属性, 敌人属性> {};
