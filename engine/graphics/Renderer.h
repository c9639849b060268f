#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

class Canvas;
class Device;
class Image;
class Node;
class Pass;
class Rehearsal;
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

/// Puts a picture in the place of what is there, which is the cheapest way to draw.
constexpr Blend replacing{BlendFactor::One, BlendFactor::Zero};

/// Consecutive quads of one material are one draw call.
struct Material {
    Texture* texture = nullptr; ///< null draws plain colour
    Blend blend = {};
    ShaderState* shader = nullptr; ///< null is the standard shader

    bool operator==(const Material&) const = default;
};

struct MeshPoint {
    Vec2 position;
    Vec2 texCoord; ///< as shares of the texture's size
    ColorF tint{1, 1, 1, 1};
};

/// How a drawing is used as a mask.
struct MaskRule {
    /// Pixels count when their alpha is strictly above this; at 1, whole rectangles count.
    double alphaThreshold = 1;
    bool inverted = false;
};

/// Draws in the order it is asked to, gathering quads into batches.
class Renderer {
public:
    using Drawing = std::function<void()>;

    Renderer();
    ~Renderer();

    /// Both need the graphics context. After `stop`, objects that lived in it are destroyed without touching it.
    void start();
    void stop();

    /// Draws the scene, which may be null, into the view's viewport on the host's surface.
    void drawFrame(Node* scene, const View& view);
    /// Sends the drawing to a canvas; `scale` is in pixels a point. Clipping that is in force does not apply.
    void drawOnto(Canvas& canvas, Vec2 scale, const Drawing& drawing);

    /// Draws `region` of the texture (in its pixels, from its top left; a negative extent mirrors) onto the
    /// rectangle `area`, mapped by `transform`. What lies outside the current target is left out.
    void drawQuad(const Material& material, const Transform& transform, const Rect& area, const Rect& region,
                  ColorF tint);
    /// Fills a convex polygon.
    void drawPolygon(const Material& material, const Transform& transform, std::span<const MeshPoint> corners);
    /// Shows `content` only inside the upright box around the mapped rectangle. Far cheaper than a mask.
    void drawInside(const Transform& transform, const Rect& area, const Drawing& content);
    /// Shows `content` only where `mask` draws, or only where it does not. Masks nest eight deep.
    void drawMasked(MaskRule rule, const Drawing& mask, const Drawing& content);
    /// Hands what has been gathered to the driver.
    void flush();

    /// From points to the pixels of what is being drawn into.
    Transform getTransformToPixels() const;
    /// Of the last frame.
    int getDrawCallCount() const { return drawCalls; }
    /// The whole surface as last drawn, upright and opaque. Call it before the host shows the frame.
    Image readSurface() const;

private:
    void run(Pass& next, const Drawing& drawing);

    std::unique_ptr<Device> device;
    std::unique_ptr<Rehearsal> rehearsal;
    Pass* pass = nullptr;
    int drawCalls = 0;
};

Renderer& renderer();

} // namespace engine
