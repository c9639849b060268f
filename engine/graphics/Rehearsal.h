#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Device.h"

namespace engine {

/// Drivers compile code for each combination of settings when they first meet it, which can take longer than a
/// frame. This shows them the usual combinations, one in each early frame, so that none stalls the game later.
class Rehearsal {
public:
    Rehearsal();

    /// Call before drawing a frame, as it spoils a pixel of the surface. False when there is nothing left to show.
    bool step(Device& device, Size surfaceSize);

private:
    Ref<Texture> picture;
    Canvas plainCanvas;
    Canvas maskedCanvas;
    std::size_t frames = 0;
};

} // namespace engine
