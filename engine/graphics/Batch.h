#pragma once

#include "engine/graphics/Box.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"

namespace engine {

struct Vertex {
    enum Attribute { Position, TexCoord, Tint };

    float x, y; ///< from -1 to 1 across the target
    float u, v;
    Color tint; ///< premultiplied
};

/// Each mask in force has one bit of the stencil buffer; all other bits are zero.
struct StencilUse {
    enum Mode { None, Test, Write };

    Mode mode = None;
    int value = 0; ///< what a pixel must hold, or is given
    int writtenBits = 0;
    float alphaThreshold = 0; ///< for writing through a texture

    bool operator==(const StencilUse&) const = default;
};

/// All that the driver must be told before a draw call.
struct DrawSettings {
    Material material;
    StencilUse stencil;
    Box scissor;

    bool operator==(const DrawSettings&) const = default;
};

/// How much work a picture's pixels need, least first. Each can stand in for those before it.
enum class Shading {
    Copy, ///< texels lie exactly on pixels, so there is nothing to smooth
    Smooth,
    Tinted,
};

/// Triangles that go to the driver in one call.
struct Batch {
    DrawSettings settings;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    /// Keep the material alive until it has been drawn.
    Ref<Texture> texture;
    Ref<ShaderState> shader;
    Shading shading = Shading::Copy;
};

} // namespace engine
