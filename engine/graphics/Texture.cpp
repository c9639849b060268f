/*
 * Turns images into premultiplied pixels with a record of where they have paint, and keeps them as
 * GL textures. Preparing Texels touches no GL; the upload does. A texture may start with a
 * function that delivers its pixels later: bind and getCoverage call complete, which waits for
 * them and uploads them once. Changes to a texture flush the renderer first, so that quads already
 * gathered are drawn as they were meant.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"
#include "engine/graphics/Box.h"
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

// A plain number without a lock, so textures must be made and destroyed on one thread.
std::size_t liveBytes = 0;

constexpr auto isOpaque = [](Color pixel) { return pixel.a == 255; };

Color premultiply(Color color)
{
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// Gives the stretch of the row that has paint.
std::span<Color> premultiply(std::span<Color> row)
{
    const auto hasPaint = [](Color pixel) { return pixel.a != 0; };
    const auto first = std::find_if(row.begin(), row.end(), hasPaint);
    // Searching backwards stops at first, so a row without paint gives an empty stretch. With
    // paint in pixels 2 to 5, first is at 2 and end at 6.
    const auto end = std::find_if(row.rbegin(), std::reverse_iterator(first), hasPaint).base();
    // Invisible pixels can still carry colour, which smooth sampling would blend into their
    // neighbours.
    std::fill(row.begin(), first, colors::transparent);
    std::fill(end, row.end(), colors::transparent);
    // Opaque pixels are skipped, as premultiplying would leave them unchanged.
    for (auto pixel = first; (pixel = std::find_if_not(pixel, end, isOpaque)) != end; ++pixel)
        *pixel = premultiply(*pixel);
    return {first, end};
}

} // namespace

Texels Texels::premultiplied(Image picture)
{
    Box visible;
    bool opaque = true;
    for (int row = 0; row < picture.getHeight(); ++row) {
        const std::span<Color> pixels = picture.getRow(row);
        // Once a row is not opaque this stays false, and that row and all later ones are
        // premultiplied. The rows before it needed no change.
        opaque = opaque && std::all_of(pixels.begin(), pixels.end(), isOpaque);
        const std::span<Color> painted = opaque ? pixels : premultiply(pixels);
        if (!painted.empty()) // with a pixel to spare all round, into which smooth sampling spreads the paint
            visible = visible |
                      Box::of({double(painted.data() - pixels.data()) - 1, row - 1.0, double(painted.size()) + 2, 3});
    }
    return {std::move(picture), {visible.toRect(), opaque}};
}

// Data counts as visible everywhere and not opaque, so that drawing leaves nothing out on its
// account.
Texture::Texture(const Image& image, Content content)
    : Texture(content == Content::Picture ? Texels::premultiplied(image) : Texels{image, {{{}, image.getSize()}}})
{}

Texture::Texture(const Texels& texels) : Texture(texels.pixels.getSize(), nullptr)
{
    take(texels);
}

Texture::Texture(int columns, int rows) : Texture(Size(columns, rows), nullptr)
{
    upload(nullptr);
}

// The other constructors all end up here, so each texture's bytes are counted once. Until the
// pixels arrive, the whole area counts as visible.
Texture::Texture(Size extent, std::function<Texels()> awaitTexels)
    : size(extent), coverage{{{}, size}}, awaited(std::move(awaitTexels))
{
    liveBytes += getBytes();
}

Texture::~Texture()
{
    liveBytes -= getBytes();
}

const Coverage& Texture::getCoverage()
{
    complete();
    return coverage;
}

void Texture::setSampling(Sampling value)
{
    if (value == sampling)
        return;
    renderer().flush();
    sampling = value;
}

void Texture::bind(Sampling reading)
{
    complete();
    const GLint filter = reading == Sampling::Smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, getGlName());
    // The filter belongs to the texture, not to the unit, so each bind sets it anew for this
    // reading.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::update(const Image& picture)
{
    if (!expect(picture.getSize() == size, "A texture keeps its size"))
        return;
    renderer().flush();
    take(Texels::premultiplied(picture));
}

std::size_t Texture::getLiveBytes()
{
    return liveBytes;
}

void Texture::complete()
{
    if (!awaited)
        return;
    // Emptied before the call, so the pixels are asked for once and the bind inside upload finds
    // nothing left to wait for.
    const Texels texels = std::exchange(awaited, nullptr)();
    if (texels.pixels.getSize() == size)
        take(texels);
    else
        take({Image(int(size.width), int(size.height)), {}});
}

void Texture::take(const Texels& texels)
{
    // An update before the first drawing drops the awaited picture, which would otherwise replace
    // the newer pixels.
    awaited = nullptr;
    coverage = texels.coverage;
    upload(texels.pixels.getPixels().data());
}

void Texture::upload(const Color* pixels)
{
    bind(sampling);
    // OpenGL ES 2.0 can sample textures whose sides are not powers of two only when they are
    // clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.width), static_cast<int>(size.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    checkGlErrors("making a texture");
}

std::size_t Texture::getBytes() const
{
    return static_cast<std::size_t>(size.width * size.height) * sizeof(Color);
}

} // namespace engine
