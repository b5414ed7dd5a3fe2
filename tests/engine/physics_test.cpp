#include <gtest/gtest.h>

#include "engine/core/physics.h"
