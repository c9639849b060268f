#pragma once

#include "engine/input/Listener.h"

#include <cmath>

namespace shell {

/// Gravity on a device that is held upright and turned like a steering wheel. `sideways` runs from -1 to 1.
inline engine::Acceleration tiltedBy(double sideways)
{
    return {sideways, -std::sqrt(1 - sideways * sideways), 0};
}

} // namespace shell
