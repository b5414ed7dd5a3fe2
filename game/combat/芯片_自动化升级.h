// The automation chip: a chip kind without behaviour of its own; its
// template's parameters switch on the slot's automatic aiming.
#pragma once
#include "game/combat/炮台升级芯片_基础.h"

class 芯片_自动化升级 : public eng::Comp<芯片_自动化升级, 炮台升级芯片_基础> {};
