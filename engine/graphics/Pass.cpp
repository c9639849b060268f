/*
 * Turns quads and polygons into triangles in target pixels, gathers them in batches of equal
 * settings and hands them to the device on flush. Quads and polygons meet in addFan, which clips
 * by bounds, picks the shading and appends vertices. Scissor and stencil are current state:
 * addInside and addMasked change them around a callback and put them back afterwards. Masks take
 * one stencil bit per nesting level. An opaque quad over the whole viewport discards what was
 * gathered before it.
 */
#include "engine/graphics/Pass.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

constexpr ColorF untinted{1, 1, 1, 1};
constexpr int stencilBits = 8;

// Multiplies before clamping, so a colour of {1, 0.5, 0, 0.5} becomes the bytes {128, 64, 0, 128}.
Color premultiplied(ColorF color)
{
    const auto toByte = [](float share) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(share, 0.f, 1.f) * 255));
    };
    return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a), toByte(color.a)};
}

Box boundsOf(std::span<const MeshPoint> corners)
{
    Box bounds;
    for (const MeshPoint& corner : corners)
        bounds = bounds.with(corner.position);
    return bounds;
}

bool isOpaque(const Material& material, ColorF tint)
{
    return tint.a >= 1 && !material.shader && material.blend == Blend() &&
           (!material.texture || material.texture->getCoverage().opaque);
}

/// Whether every texel lands on one pixel, upright or upside down.
bool liesOnPixels(std::span<const MeshPoint> corners, Size textureSize)
{
    // The distance between texel and pixel must be the same whole number at each corner, which
    // rules out scaling as well as fractional offsets. A 64 texel wide texture from x = 10 to 74
    // gives -10 at both ends; stretched to 138 it gives -10 and -74.
    const auto isWholeShift = [&](auto shiftOf) {
        constexpr double tolerance = 1.0 / 512;
        const double whole = std::rint(shiftOf(corners.front()));
        return std::all_of(corners.begin(), corners.end(),
                           [&](const MeshPoint& corner) { return std::abs(shiftOf(corner) - whole) < tolerance; });
    };
    return isWholeShift([&](const MeshPoint& at) { return at.texCoord.x * textureSize.width - at.position.x; }) &&
           (isWholeShift([&](const MeshPoint& at) { return at.texCoord.y * textureSize.height + at.position.y; }) ||
            isWholeShift([&](const MeshPoint& at) { return at.texCoord.y * textureSize.height - at.position.y; }));
}

/// The corners of the `part` of a picture whose `region` lies on `area`.
std::array<MeshPoint, 4> cornersOf(const Box& part, const Rect& region, const Rect& area, const Transform& transform,
                                   Size textureSize, ColorF tint)
{
    // Texture rows count downwards and points upwards, hence the subtraction from the top. With a
    // scale of 2 and a top of 100, row 10 lands at 80.
    const Vec2 scale{area.size.width / region.size.width, area.size.height / region.size.height};
    const auto corner = [&](double column, double row) {
        const Vec2 point{area.left() + (column - region.origin.x) * scale.x,
                         area.top() - (row - region.origin.y) * scale.y};
        return MeshPoint{transform.apply(point), {column / textureSize.width, row / textureSize.height}, tint};
    };
    return {corner(part.left, part.bottom), corner(part.right, part.bottom), corner(part.right, part.top),
            corner(part.left, part.top)};
}

} // namespace

Pass::Pass(Device& driver, const Target& destination, const Rect& viewport, Vec2 pixelsPerPoint)
    : device(driver), target(destination), toPixels(Transform::of(viewport.origin, 0, pixelsPerPoint)),
      whole(Box::of(viewport).rounded()), scissor(whole)
{}

void Pass::addQuad(Material material, const Transform& transform, Rect area, Rect region, ColorF tint)
{
    Texture* texture = material.texture;
    if (!texture)
        region = {0, 0, 1, 1};
    Box part = Box::of(region);
    if (ignoresTransparency(material)) {
        if (tint.a <= 0)
            return;
        // Trimming to the visible texels moves the corners and the texture coordinates together,
        // so the picture keeps its place and scale.
        if (texture)
            part = part & Box::of(texture->getCoverage().visible);
    }
    if (part.isEmpty())
        return;

    const Transform placement = toPixels * transform;
    const auto corners = cornersOf(part, region, area, placement, texture ? texture->getSize() : Size(1, 1), tint);
    const Box bounds = boundsOf(corners);
    // Under a mask the quad may cover only some of its pixels, and the pending batches hold the
    // mask itself, so nothing may be dropped then.
    if (stencil.mode == StencilUse::None && isOpaque(material, tint)) {
        material.blend = replacing;
        const bool upright = placement.b == 0 && placement.c == 0;
        // Needs an unrotated quad, as otherwise its bounds cover more than the quad does. The
        // scissor takes part because a quad cut by it leaves older pixels in view.
        if (upright && (bounds.rounded() & scissor) == whole)
            dropAllBeneath();
    }
    addFan(material, corners, bounds);
}

void Pass::addPolygon(const Material& material, const Transform& transform, std::span<const MeshPoint> corners)
{
    const Transform placement = toPixels * transform;
    std::vector<MeshPoint> placed(corners.begin(), corners.end());
    for (MeshPoint& corner : placed)
        corner.position = placement.apply(corner.position);
    // addFan reads the first two corners unchecked and needs a third for a triangle.
    if (placed.size() >= 3)
        addFan(material, placed, boundsOf(placed));
}

void Pass::addInside(const Box& pixels, const Renderer::Drawing& content)
{
    // Intersecting means that nested calls can only narrow the area.
    const Box outer = std::exchange(scissor, scissor & pixels);
    if (!scissor.isEmpty())
        content();
    scissor = outer;
}

void Pass::addMasked(MaskRule rule, const Renderer::Drawing& mask, const Renderer::Drawing& content)
{
    // Inside a mask, or beyond eight levels, the content is drawn without a further mask.
    if (isDrawingMask() || !expect(maskDepth < stencilBits, "Masks are nested too deep"))
        return content();
    const StencilUse outer = stencil;
    const int bit = 1 << maskDepth++;
    const Box marked = addMask(bit, rule, mask);
    // The bits of outer masks stay in the tested value: inside a mask with bit 1, a second one has
    // bit 2 and tests for 3, or for 1 when inverted. If the mask marked nothing, inverted content
    // needs only the outer test, and other content is skipped by addInside, whose box is empty.
    stencil = marked.isEmpty() ? outer : StencilUse{StencilUse::Test, outer.value | (rule.inverted ? 0 : bit)};
    addInside(rule.inverted ? scissor : marked, content);
    // The next mask at this depth reuses the bit and expects it to be zero. By now addInside has
    // restored the scissor under which the mask was drawn.
    eraseMask(bit, marked);
    stencil = outer;
    --maskDepth;
}

void Pass::flush()
{
    if (batches.empty() && !backdrop)
        return;
    device.select(target, stencilUsed);
    // Taking the backdrop out makes a later flush continue on the picture instead of wiping it.
    // The stencil is likewise cleared on its first use only.
    device.clear(std::exchange(backdrop, std::nullopt), stencilUsed && !stencilCleared);
    stencilCleared = stencilUsed;
    device.draw(batches, vertices);
    batches.clear();
    vertices.clear();
}

bool Pass::ignoresTransparency(const Material& material) const
{
    if (isDrawingMask())
        return !countsWholeRectangles();
    const BlendFactor kept = material.blend.destination;
    // With these factors a fully transparent premultiplied source leaves the target as it was. A
    // shader could still produce colour there, so it rules this out.
    return !material.shader && (kept == BlendFactor::One || kept == BlendFactor::OneMinusSourceAlpha);
}

Shading Pass::shadingFor(const Material& material, std::span<const MeshPoint> corners) const
{
    if (std::any_of(corners.begin(), corners.end(), [](const MeshPoint& corner) { return corner.tint != untinted; }))
        return Shading::Tinted;
    // Copying is kept to the common case, as the driver compiles code for each combination of settings.
    const bool plain = !material.shader && stencil.mode == StencilUse::None;
    // `material.texture` must not be null here; addFan checks it before calling.
    return plain && liesOnPixels(corners, material.texture->getSize()) ? Shading::Copy : Shading::Smooth;
}

void Pass::addFan(Material material, std::span<const MeshPoint> corners, const Box& bounds)
{
    const Box shown = bounds & scissor;
    if (shown.isEmpty())
        return;
    if (isDrawingMask()) {
        // Without a texture the tint alone decides the alpha, so a shape at or below the threshold
        // would mark nothing.
        if (!material.texture && !countsWholeRectangles() && corners.front().tint.a <= stencil.alphaThreshold)
            return;
        material = {countsWholeRectangles() ? nullptr : material.texture, replacing};
        maskBounds = maskBounds | shown.roundedOut();
        stencilUsed = true;
    }

    const DrawSettings settings{material, stencil, scissor};
    if (batches.empty() || batches.back().settings != settings)
        batches.push_back({settings, vertices.size(), 0, material.texture, material.shader});
    Shading& shading = batches.back().shading;
    // One draw covers the batch, so its shading can only go up as fans join; this relies on the
    // order of the enumerators.
    if (material.texture && shading != Shading::Tinted)
        shading = std::max(shading, shadingFor(material, corners));

    // Maps pixels to clip space: on a target 800 wide, x = 0, 400 and 800 become -1, 0 and 1.
    const auto toVertex = [across = 2 / target.size.width, up = 2 / target.size.height](const MeshPoint& corner) {
        return Vertex{float(corner.position.x * across - 1), float(corner.position.y * up - 1),
                      float(corner.texCoord.x), float(corner.texCoord.y), premultiplied(corner.tint)};
    };
    const Vertex hub = toVertex(corners[0]);
    Vertex previous = toVertex(corners[1]);
    // Corners 0 1 2 3 become the triangles 0 1 2 and 0 2 3. The shape must be convex, or at least
    // lie in full view of its first corner.
    for (const MeshPoint& corner : corners.subspan(2)) {
        const Vertex next = toVertex(corner);
        vertices.insert(vertices.end(), {hub, std::exchange(previous, next), next});
    }
    batches.back().vertexCount = vertices.size() - batches.back().firstVertex;
}

void Pass::dropAllBeneath()
{
    batches.clear();
    vertices.clear();
    // The dropped batches may have included mask drawing, so the next mask has to start from a
    // cleared stencil.
    stencilCleared = stencilUsed = false;
    // A viewport smaller than the target leaves a margin that still needs the backdrop.
    if (whole.toRect().size == target.size)
        backdrop.reset();
}

Box Pass::addMask(int bit, MaskRule rule, const Renderer::Drawing& mask)
{
    stencil = {StencilUse::Write, bit, bit, float(rule.alphaThreshold)};
    // addFan widens these bounds while `mask` runs, so they must be emptied first.
    maskBounds = {};
    mask();
    return maskBounds;
}

void Pass::eraseMask(int bit, const Box& pixels)
{
    // Writes 0 to this bit alone. The threshold of 1 makes addFan take the rectangle whole,
    // without an alpha check.
    stencil = {StencilUse::Write, 0, bit, 1};
    const Rect area = pixels.toRect();
    addFan({}, cornersOf({0, 0, 1, 1}, {0, 0, 1, 1}, area, {}, {1, 1}, untinted), pixels);
}

} // namespace engine
