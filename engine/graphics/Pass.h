#pragma once

#include "engine/graphics/Device.h"

#include <vector>

namespace engine {

/// One stretch of drawing into one target. It gathers batches, leaving out whatever would not be seen.
class Pass {
public:
    /// `viewport` is the target's pixels that may be drawn on, and its lower left is the origin of points.
    Pass(Device& driver, const Target& destination, const Rect& viewport, Vec2 pixelsPerPoint);

    const Transform& getTransformToPixels() const { return toPixels; }

    /// Starts from this colour and not from what the target holds.
    void clearFirst(ColorF color) { backdrop = color; }
    void addQuad(Material material, const Transform& transform, Rect area, Rect region, ColorF tint);
    void addPolygon(const Material& material, const Transform& transform, std::span<const MeshPoint> corners);
    void addInside(const Box& pixels, const Renderer::Drawing& content);
    void addMasked(MaskRule rule, const Renderer::Drawing& mask, const Renderer::Drawing& content);
    void flush();

private:
    bool isDrawingMask() const { return stencil.mode == StencilUse::Write; }
    bool countsWholeRectangles() const { return isDrawingMask() && stencil.alphaThreshold >= 1; }
    bool ignoresTransparency(const Material& material) const;
    Shading shadingFor(const Material& material, std::span<const MeshPoint> corners) const;
    void addFan(Material material, std::span<const MeshPoint> corners, const Box& bounds);
    void dropAllBeneath();
    Box addMask(int bit, MaskRule rule, const Renderer::Drawing& mask);
    void eraseMask(int bit, const Box& pixels);

    Device& device;
    Target target;
    Transform toPixels;
    Box whole;
    Box scissor;
    StencilUse stencil;
    Box maskBounds;
    int maskDepth = 0;
    bool stencilUsed = false;
    bool stencilCleared = false;
    std::optional<ColorF> backdrop;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
};

} // namespace engine
