// The common base of the behaviours of allied units (towers, wingmen, the
// medical drone): it has no fields or behaviour of its own; code that asks
// "is this one of ours" looks for it.
#pragma once
#include "engine/core/component.h"

class 友军AI基础 : public eng::Comp<友军AI基础> {};
