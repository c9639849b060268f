#pragma once

#include "engine/graphics/Batch.h"

#include <optional>

namespace engine {

/// Where drawing goes.
struct Target {
    Canvas* canvas = nullptr; ///< null is the host's surface
    Size size;                ///< in pixels
};

/// The renderer's hand on the driver: turns batches into OpenGL calls.
class Device {
public:
    Device();

    void select(const Target& target, bool needsStencil) const;
    void clear(std::optional<ColorF> color, bool stencil) const;
    void draw(std::span<const Batch> batches, std::span<const Vertex> vertices);

    /// The number of draw calls since this was last asked.
    int takeDrawCallCount() { return std::exchange(drawCalls, 0); }

private:
    void useProgram(const Batch& batch) const;

    Ref<ShaderProgram> plainProgram;
    Ref<ShaderProgram> pictureProgram;
    Ref<ShaderProgram> tintedProgram;
    Ref<ShaderProgram> maskProgram;
    int thresholdLocation;
    int drawCalls = 0;
};

/// The lower-left pixels of the selected target, as stored but with rows from the top.
Image readPixels(Size size);

} // namespace engine
