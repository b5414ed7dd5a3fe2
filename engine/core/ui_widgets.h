// Everything game code needs to build and drive screen-space UI.
#pragma once
#include "engine/core/ui_base.h"
#include "engine/core/ui_canvas.h"
#include "engine/core/ui_controls.h"
#include "engine/core/ui_graphics.h"
#include "engine/core/ui_rect.h"
#include "engine/core/ui_screen.h"
#include "engine/core/ui_text.h"
