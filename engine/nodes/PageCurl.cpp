/*
 * Draws a page being rolled up from its lower right corner, as flat polygons whose corners are
 * bent round a cylinder. The constructor turns the lift into a direction, a radius and a start of
 * the roll, and everything else follows from a point's distance past that start. Up to 0 the paper
 * lies flat, over the next half circumference it climbs the roll, and beyond that it lies turned
 * over as a flap. `bandOfPage` cuts strips by that distance on the flat page, and `bend` then
 * moves their corners.
 */
#include "engine/nodes/PageCurl.h"

#include "engine/graphics/Box.h"

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

// Stands for an open end of a band, so it has to exceed the extent of a page.
constexpr double endless = 1e6;
// Tolerance for a corner lying on a cutting line, which keeps rounding from adding slivers or
// dropping the cut's own corners.
constexpr double hair = 1e-3;
constexpr double softEdgeWidth = 1.3;
// Each slice turns by 90 / 14, or about 6.4 degrees.
constexpr int slicesPerQuarterTurn = 14;
/// In page heights.
constexpr double eyeDistance = 4;
constexpr double castShadowWidth = 0.24;
constexpr double flapShadowWidth = 0.07;

constexpr ColorF litPaper{1, 0.99f, 0.96f, 1};
constexpr ColorF shadedPaper{0.74f, 0.66f, 0.57f, 1};
constexpr ColorF shadow{0.16f, 0.08f, 0.05f, 1};

double dot(Vec2 one, Vec2 other)
{
    return one.x * other.x + one.y * other.y;
}

ColorF withAlpha(ColorF color, double alpha)
{
    return {color.r, color.g, color.b, float(alpha)};
}

/// Adds a corner wherever an edge crosses the line that lies `limit` along `normal`.
Polygon splitAt(const Polygon& polygon, Vec2 normal, double limit)
{
    Polygon split;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
        const double before = dot(from, normal) - limit, after = dot(to, normal) - limit;
        split.push_back(from);
        // With distances -2 before and 6 after, the new corner lies at -2 / -8 = 0.25 of the way.
        if (std::min(before, after) < -hair && std::max(before, after) > hair)
            split.push_back(mix(from, to, before / (before - after)));
    }
    return split;
}

/// The part of a convex polygon that lies at least `limit` along `normal`.
Polygon beyond(const Polygon& polygon, Vec2 normal, double limit)
{
    Polygon kept = splitAt(polygon, normal, limit);
    std::erase_if(kept, [&](Vec2 point) { return dot(point, normal) < limit - hair; });
    return kept;
}

Rect boundsOf(const Polygon& polygon)
{
    Box bounds;
    for (const Vec2 point : polygon)
        bounds = bounds.with(point);
    return bounds.roundedOut().toRect();
}

template <class Dress>
void fill(Renderer& renderer, const Material& material, const Transform& transform, const Polygon& polygon, Dress dress)
{
    std::vector<MeshPoint> corners(polygon.size());
    std::transform(polygon.begin(), polygon.end(), corners.begin(), dress);
    renderer.drawPolygon(material, transform, corners);
}

/// For each edge of a counter-clockwise outline, a step of that width outwards. All edges of one side, up to the
/// next sharp corner, step the same way, since in a hollow their own normals would cross.
std::vector<Vec2> stepsOutwards(const Polygon& outline, double width)
{
    constexpr double sharpDegrees = 10;
    const std::size_t count = outline.size();
    const auto along = [&](std::size_t edge) { return outline[(edge + 1) % count] - outline[edge % count]; };
    const auto runsOn = [&](std::size_t edge) { return along(edge).angleTo(along(edge + 1)) < sharpDegrees; };
    std::vector<Vec2> steps;
    // Counting starts at `count` so that stepping back cannot take the unsigned index below zero.
    // Both inner loops stop short of a full round, which keeps them finite on an outline without
    // sharp corners.
    for (std::size_t edge = count; edge < 2 * count; ++edge) {
        Vec2 chord = along(edge);
        for (std::size_t before = edge - 1; before > edge - count && runsOn(before); --before)
            chord += along(before);
        for (std::size_t after = edge + 1; after < edge + count && runsOn(after - 1); ++after)
            chord += along(after);
        // Turns the chord a quarter to its right, which is outside on a counter-clockwise outline:
        // a bottom edge along (1, 0) steps along (0, -1).
        steps.push_back(Vec2(chord.y, -chord.x) * (width / chord.length()));
    }
    return steps;
}

/// A band round a counter-clockwise outline, in which a colour fades away outwards.
void drawHalo(Renderer& renderer, const Transform& transform, const Polygon& outline, double width, ColorF color)
{
    if (outline.size() < 3)
        return;
    constexpr double degreesPerWedge = 20;
    const ColorF clear = withAlpha(color, 0);
    const std::vector<Vec2> outwards = stepsOutwards(outline, width);
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        const std::size_t next = (edge + 1) % outline.size();
        const Vec2 from = outline[edge], to = outline[next], out = outwards[edge];
        const MeshPoint side[] = {{from, {}, color}, {from + out, {}, clear}, {to + out, {}, clear}, {to, {}, color}};
        renderer.drawPolygon({}, transform, side);

        // The fan closes the gap between the bands of two edges. A turn of 90 degrees takes 1 + 4
        // = 5 wedges of 18 degrees; at a hollow corner the turn counts as 0.
        const double turn = std::max(0.0, out.angleTo(outwards[next]));
        const int wedges = 1 + static_cast<int>(turn / degreesPerWedge);
        std::vector<MeshPoint> fan{{to, {}, color}};
        for (int wedge = 0; wedge <= wedges; ++wedge)
            fan.push_back({Transform::of(to, -turn * wedge / wedges).apply(out), {}, clear});
        renderer.drawPolygon({}, transform, fan);
    }
}

/// Dark where the roll turns away from the eye, brightest just short of its top, a little duller on the flap.
ColorF paperAt(double angle, double shareOfFlap)
{
    // Before the flap's share is taken off, the light is about 0.25 at a quarter turn, 1 at 0.88
    // pi and 0.9 at a half turn.
    const double facing = std::max(0.0, std::cos(angle - 0.88 * pi));
    const auto light = float(std::pow(facing, 1.4) - 0.14 * shareOfFlap);
    const auto channel = [&](float ColorF::*part) { return std::lerp(shadedPaper.*part, litPaper.*part, light); };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), 1};
}

} // namespace

PageCurl::PageCurl(Size pageSize, double lift) : size(pageSize)
{
    // The slant falls from 38 degrees to 6 as the page lifts, so the roll begins at the corner and
    // ends nearly upright.
    const double slant = toRadians(mix(38.0, 6.0, lift));
    direction = {std::cos(slant), -std::sin(slant)};
    // The radius grows from 0.04 page heights to 0.15 at a lift of 2/3, then shrinks to about
    // 0.12.
    radius = size.height * mix(0.04, 0.15, std::sin(lift * pi * 0.75));
    const double liftedCorner = dot({size.width, 0}, direction);
    const double pastLastCorner = dot({0, size.height}, direction) - radius;
    // At lift 0 the roll starts at the lifted corner and the page is flat. At lift 1 it starts one
    // radius before the upper left corner, so no part lies flat any more.
    rollStart = mix(liftedCorner, pastLastCorner, lift);
    // Fades in and out at the ends: 0 at lift 0, 0.5 at 0.05, and full from 0.1 to 0.9.
    shadowStrength = std::clamp(std::min(lift, 1 - lift) * 10, 0.0, 1.0);
}

Rect PageCurl::getFrontBounds() const
{
    // The front faces the eye up to a quarter turn, which uses up radius * pi / 2 of paper.
    return boundsOf(bandOfPage(-endless, radius * pi / 2));
}

Rect PageCurl::getUncoveredBounds() const
{
    return boundsOf(bandOfPage(-1, endless));
}

void PageCurl::draw(Renderer& renderer, const Transform& transform, Texture* front) const
{
    // Painted from bottom to top: the shadow falls on what lies beneath the page, and the turned
    // back covers part of the front.
    drawCastShadow(renderer, transform);
    drawFront(renderer, transform, front);
    drawBack(renderer, transform);
}

double PageCurl::distanceOf(Vec2 point) const
{
    return dot(point, direction) - rollStart;
}

double PageCurl::angleOf(Vec2 point) const
{
    // Paper length along the arc divided by the radius is the angle; the flat part is held at 0
    // and the flap at pi.
    return std::clamp(distanceOf(point) / radius, 0.0, pi);
}

Polygon PageCurl::bandOfPage(double from, double to) const
{
    const Polygon page{{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    // The upper limit is a lower limit along the reversed direction, hence both signs change.
    return beyond(beyond(page, direction, rollStart + from), -direction, -(rollStart + to));
}

double PageCurl::edgeOfSlice(int slice) const
{
    return radius * pi / 2 * slice / slicesPerQuarterTurn;
}

std::vector<Polygon> PageCurl::slicesOfQuarter(int quarter) const
{
    const int first = quarter * slicesPerQuarterTurn;
    std::vector<Polygon> slices(slicesPerQuarterTurn);
    for (int slice = 0; slice < slicesPerQuarterTurn; ++slice)
        slices[slice] = bandOfPage(edgeOfSlice(first + slice), edgeOfSlice(first + slice + 1));
    return slices;
}

Vec2 PageCurl::bend(Vec2 point) const
{
    const double distance = std::max(distanceOf(point), 0.0);
    const double angle = angleOf(point);
    // At a quarter turn this is the radius, at a half turn 0. Paper 10 further on gives -10, as
    // the flap runs back over the page.
    const double across = radius * std::sin(angle) - (distance - radius * angle);
    const double height = radius * (1 - std::cos(angle));
    // Nearer the eye is larger, but only along the roll, so that the roll's crest stays one straight line.
    const Vec2 along{-direction.y, direction.x};
    // Perspective from an eye 4 page heights up: paper at 0.3 heights grows by 0.3 / 3.7, about 8
    // percent.
    const double growth = height / (eyeDistance * size.height - height);
    return point + direction * (across - distance) + along * (dot(point - size.middle(), along) * growth);
}

Polygon PageCurl::outlineOfBack() const
{
    Polygon outline = bandOfPage(radius * pi / 2, endless);
    // Corners are added while the outline is still flat, since bending moves corners alone and a
    // long edge would cut straight across the curve.
    for (int slice = slicesPerQuarterTurn; slice <= 2 * slicesPerQuarterTurn; ++slice)
        outline = splitAt(outline, direction, rollStart + edgeOfSlice(slice));
    for (Vec2& point : outline)
        point = bend(point);
    // Turned over, it runs clockwise.
    return {outline.rbegin(), outline.rend()};
}

void PageCurl::drawCastShadow(Renderer& renderer, const Transform& transform) const
{
    constexpr int bands = 6;
    const double width = radius + castShadowWidth * size.height * shadowStrength;
    for (int band = 0; band < bands; ++band)
        fill(renderer, {}, transform, bandOfPage(width * band / bands, width * (band + 1) / bands), [&](Vec2 point) {
            // Squaring makes the fade steep near the roll: 0.55 at its start, about 0.14 halfway
            // and 0 at the far edge, at full strength. The bands follow that curve with colours
            // given at corners.
            const double nearness = 1 - distanceOf(point) / width;
            return MeshPoint{point, {}, withAlpha(shadow, 0.55 * shadowStrength * nearness * nearness)};
        });
}

void PageCurl::drawFront(Renderer& renderer, const Transform& transform, Texture* front) const
{
    const auto dress = [&](Vec2 point) {
        const auto light = float(mix(0.5, 1.0, std::cos(angleOf(point))));
        // Texture coordinates come from the unbent point, so the picture bends with the paper.
        return MeshPoint{bend(point), {point.x / size.width, point.y / size.height}, {light, light, light, 1}};
    };
    // The flat part needs no slices, because `bend` leaves it where it is.
    fill(renderer, {front, replacing}, transform, bandOfPage(-endless, 0), dress);
    for (const Polygon& slice : slicesOfQuarter(0))
        fill(renderer, {front}, transform, slice, dress);
}

void PageCurl::drawBack(Renderer& renderer, const Transform& transform) const
{
    std::vector<Polygon> slices = slicesOfQuarter(1);
    // The flap comes last, so that it is painted over the slices of the roll.
    slices.push_back(bandOfPage(radius * pi, endless));
    const Polygon outline = outlineOfBack();
    // Three halos of different widths overlap near the outline, so the shadow is densest there and
    // thins out in steps.
    for (const double share : {1.0, 0.55, 0.25})
        drawHalo(renderer, transform, outline, flapShadowWidth * size.height * share * shadowStrength,
                 withAlpha(shadow, 0.11 * shadowStrength));
    // Follows the shadows so that the narrow paper-coloured rim lies on top of them and softens
    // the edge.
    drawHalo(renderer, transform, outline, softEdgeWidth, paperAt(pi / 2, 0));
    for (const Polygon& slice : slices)
        fill(renderer, {nullptr, replacing}, transform, slice, [&](Vec2 point) {
            const double shareOfFlap = std::max(0.0, distanceOf(point) - radius * pi) / size.height;
            return MeshPoint{bend(point), {}, paperAt(angleOf(point), shareOfFlap)};
        });
}

} // namespace engine
