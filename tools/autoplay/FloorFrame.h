#pragma once

#include "engine/core/Geometry.h"

namespace autoplay {

/// The least that a frame can cost: raw OpenGL clears the current window and draws one picture, unblended,
/// over all of it. While it lives a context of its own is current, so that the renderer's state is left alone.
class FloorFrame {
public:
    explicit FloorFrame(engine::Size surface);
    ~FloorFrame();
    FloorFrame(const FloorFrame&) = delete;
    FloorFrame& operator=(const FloorFrame&) = delete;

    /// Returns when the pixels are finished.
    void draw() const;

private:
    void* gameContext;
    void* ownContext;
};

} // namespace autoplay
