#include <benchmark/benchmark.h>

#include "engine/core/physics.h"
