// The common base of creature movement behaviours.
#pragma once
#include "engine/core/component.h"

class 生物移动 : public eng::Comp<生物移动> {};
