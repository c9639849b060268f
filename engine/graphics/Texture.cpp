#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

std::size_t liveBytes = 0;

Color premultiply(Color color)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

} // namespace

Texels Texels::premultiplied(Image picture)
{
    int left = picture.getWidth(), right = -1, top = picture.getHeight(), bottom = -1;
    bool opaque = true;
    for (int row = 0; row < picture.getHeight(); ++row)
        for (int column = 0; column < picture.getWidth(); ++column) {
            Color& pixel = picture.at(column, row);
            if (pixel.a != 255) {
                opaque = false;
                pixel = premultiply(pixel);
            }
            if (pixel.a != 0) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = row;
            }
        }
    const Rect visible = right < 0 ? Rect() : Rect(left - 1, top - 1, right - left + 3, bottom - top + 3);
    return {std::move(picture), {visible, opaque}};
}

Texture::Texture(const Image& image, Content content)
    : Texture(content == Content::Picture ? Texels::premultiplied(image) : Texels{image, {{{}, image.getSize()}}})
{}

Texture::Texture(const Texels& texels) : size(texels.pixels.getSize()), coverage(texels.coverage)
{
    allocate(texels.pixels.getPixels().data());
}

Texture::Texture(int columns, int rows) : size(columns, rows), coverage{{{}, size}}
{
    allocate(nullptr);
}

Texture::~Texture()
{
    liveBytes -= getBytes();
}

void Texture::setSampling(Sampling value)
{
    if (value == sampling)
        return;
    renderer().flush();
    sampling = value;
}

void Texture::bind(Sampling reading) const
{
    const GLint filter = reading == Sampling::Smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, getGlName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::update(const Image& picture)
{
    if (!expect(picture.getSize() == size, "A texture keeps its size"))
        return;
    renderer().flush();
    const Texels texels = Texels::premultiplied(picture);
    coverage = texels.coverage;
    liveBytes -= getBytes();
    allocate(texels.pixels.getPixels().data());
}

std::size_t Texture::getLiveBytes()
{
    return liveBytes;
}

void Texture::allocate(const Color* pixels)
{
    bind(sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(size.width), static_cast<int>(size.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    checkGlErrors("making a texture");
    liveBytes += getBytes();
}

std::size_t Texture::getBytes() const
{
    return static_cast<std::size_t>(size.width * size.height) * sizeof(Color);
}

} // namespace engine
