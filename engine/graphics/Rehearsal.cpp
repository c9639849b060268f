/*
 * Draws one tiny triangle per step, taking texture, blending, stencil use, shading and target from
 * a table. The frame counter is the position in that table, and the answer tells the caller when
 * the last entry has been drawn. The texture and both canvases live as long as the rehearsal and
 * serve all its steps.
 */
#include "engine/graphics/Rehearsal.h"

namespace engine {
namespace {

/// Not a power of two, as few pictures are and the driver tells the two kinds apart.
constexpr int side = 3;

// The values index the targets array in step, so both must keep the same order.
enum Place { Surface, PlainCanvas, MaskedCanvas };

struct Combination {
    Place place;
    std::optional<Shading> picture; ///< nothing is plain colour
    Blend blend;
    StencilUse stencil = {};
};

constexpr Blend over;
constexpr Blend adding{BlendFactor::One, BlendFactor::One};
constexpr StencilUse masked{StencilUse::Test};
constexpr StencilUse outerMask{StencilUse::Write, 0, 1};
constexpr StencilUse innerMask{StencilUse::Write, 0, 2};
constexpr std::nullopt_t plain = std::nullopt;

// One entry is drawn per frame, so each one added makes the rehearsal a frame longer.
constexpr Combination combinations[] = {
    {Surface, Shading::Smooth, over},
    {Surface, Shading::Copy, over},
    {Surface, Shading::Tinted, over},
    {Surface, Shading::Smooth, replacing},
    {Surface, Shading::Copy, replacing},
    {Surface, plain, over},
    {Surface, plain, replacing},
    {Surface, Shading::Tinted, adding},
    {Surface, Shading::Smooth, over, masked},
    {Surface, Shading::Tinted, over, masked},
    {Surface, Shading::Smooth, replacing, outerMask},
    {Surface, plain, replacing, outerMask},
    {Surface, Shading::Smooth, replacing, innerMask},
    {Surface, plain, replacing, innerMask},
    {PlainCanvas, Shading::Smooth, over},
    {PlainCanvas, Shading::Copy, over},
    {PlainCanvas, Shading::Tinted, over},
    {PlainCanvas, Shading::Smooth, replacing},
    {PlainCanvas, Shading::Copy, replacing},
    {MaskedCanvas, Shading::Smooth, over},
    {MaskedCanvas, Shading::Copy, over},
    {MaskedCanvas, Shading::Tinted, over},
    {MaskedCanvas, Shading::Smooth, replacing},
    {MaskedCanvas, Shading::Copy, replacing},
    {MaskedCanvas, Shading::Smooth, over, masked},
    {MaskedCanvas, Shading::Smooth, replacing, outerMask},
    {MaskedCanvas, plain, replacing, outerMask},
};

} // namespace

// Making the texture uploads pixels, so the graphics context must exist by now.
Rehearsal::Rehearsal() : picture(create<Texture>(Image(side, side))), plainCanvas(side, side), maskedCanvas(side, side)
{}

bool Rehearsal::step(Device& device, Size surfaceSize)
{
    if (frames++ == 0) // the very first frame has enough to do
        return true;
    // The counter has already moved on: the second call finds it at 2 and draws entry 0. After a
    // false the caller must stop, as the next index would lie past the table.
    const Combination& next = combinations[frames - 2];
    const Target targets[] = {{nullptr, surfaceSize}, {&plainCanvas, {side, side}}, {&maskedCanvas, {side, side}}};
    // Without a shading the texture is null, which draws plain colour; the shading passed in the
    // batch is then just a filler.
    Texture* texture = next.picture ? picture.get() : nullptr;
    const Vertex triangle[] = {{-1, -1, 0, 0, {}}, {1, -1, 1, 0, {}}, {-1, 1, 0, 1, {}}};
    const Batch batch{{{texture, next.blend}, next.stencil, {0, 0, 1, 1}},
                      0,
                      std::size(triangle),
                      texture,
                      nullptr,
                      next.picture.value_or(Shading::Copy)};
    // Both canvases have the same size, so here this flag is what sets the masked one apart.
    device.select(targets[next.place], next.place == MaskedCanvas);
    device.draw({&batch, 1}, triangle);
    // False comes with the drawing of the last entry, not one call later.
    return &next != std::end(combinations) - 1;
}

} // namespace engine
