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
    /// Mesa's software driver opens another work queue whenever its first is busy, and a queue keeps the textures that
    /// it drew, deleted or not, until it is used again: 20 MB after a page turn. Waiting for that driver between two
    /// passes keeps it to one queue. Other drivers are not waited for.
    void separatePasses() const;

    /// The number of draw calls since this was last asked.
    int takeDrawCallCount() { return std::exchange(drawCalls, 0); }

private:
    void useProgram(const Batch& batch) const;

    Ref<ShaderProgram> plainProgram;
    Ref<ShaderProgram> pictureProgram;
    Ref<ShaderProgram> tintedProgram;
    Ref<ShaderProgram> maskProgram;
    int thresholdLocation;
    bool isSoftware;
    int drawCalls = 0;
};

/// The lower-left pixels of the selected target, as stored but with rows from the top.
Image readPixels(Size size);

} // namespace engine
