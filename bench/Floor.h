#pragma once

#include "bench/Comparison.h"
#include "engine/core/Geometry.h"

namespace bench {

/// Compares work on the current graphics context with the least that a frame of that size can cost.
void compareWithFloor(benchmark::State& state, const Contender& subject, engine::Size surface);

} // namespace bench
