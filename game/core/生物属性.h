// The common base of every creature's attribute component (enemies, allies,
// buildings).
#pragma once
#include "engine/core/component.h"

class 生物属性 : public eng::Comp<生物属性> {};
