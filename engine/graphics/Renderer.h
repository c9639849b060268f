#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;
class ShaderState;
class Texture;
class View;

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha, OneMinusDestinationAlpha };

/// The default lays a premultiplied picture over what is there.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// Consecutive quads of one material are one draw call.
struct Material {
    Texture* texture = nullptr; ///< null draws plain colour
    Blend blend = {};
    ShaderState* shader = nullptr; ///< null is the standard shader

    bool operator==(const Material&) const = default;
};

/// Draws in the order it is asked to, gathering quads into batches.
class Renderer {
public:
    /// Both need the graphics context. After `stop`, objects that lived in it are destroyed without touching it.
    void start();
    void stop();

    /// Draws the scene, which may be null, into the view's viewport on the host's surface.
    void drawFrame(Node* scene, const View& view);

    /// Draws `region` of the texture (in its pixels, from its top left; a negative extent mirrors) onto the
    /// rectangle `area`, mapped by `transform`. What lies outside the current target is left out.
    void drawQuad(const Material& material, const Transform& transform, const Rect& area, const Rect& region,
                  ColorF tint);
    /// Hands what has been gathered to the driver.
    void flush();
};

Renderer& renderer();

} // namespace engine
