/*
 * Wraps a texture in a framebuffer so that it can be drawn into, cleared and read back. Pixels are
 * stored with premultiplied alpha: clear multiplies on the way in, and read divides on the way
 * out. Both flush the renderer first and leave the host's surface bound, so a caller in the middle
 * of drawing must select its target again.
 */
#include "engine/graphics/Canvas.h"

#include "engine/core/Log.h"
#include "engine/graphics/Device.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

Color straightened(Color color)
{
    if (color.a == 0)
        return colors::transparent;
    // Undoes the premultiplying, rounded to nearest: channel 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128. The cap catches a channel that is greater than its alpha.
    const auto restored = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + color.a / 2) / color.a));
    };
    return {restored(color.r), restored(color.g), restored(color.b), color.a};
}

} // namespace

Canvas::Canvas(int columns, int rows) : texture(create<Texture>(std::max(columns, 0), std::max(rows, 0)))
{
    if (isEmpty())
        return;
    // Attaching acts on whichever framebuffer is bound, so this one must be bound first.
    bind(false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getGlName(), 0);
    expect(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "The driver refuses a canvas");
    clear(colors::transparent);
}

void Canvas::clear(Color fill)
{
    if (isEmpty())
        return;
    renderer().flush();
    bind(false);
    const ColorF color = ColorF::of(fill);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Canvas::read() const
{
    renderer().flush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.getName());
    Image image = readPixels(texture->getSize());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Opaque pixels are the same in both forms and are skipped.
    for (int row = 0; row < image.getHeight(); ++row)
        for (Color& pixel : image.getRow(row))
            if (pixel.a != 255)
                pixel = straightened(pixel);
    return image;
}

void Canvas::bind(bool needsStencil)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.getName());
    if (!needsStencil || stencil)
        return;
    // Attachments of one framebuffer must agree in size, so the stencil buffer copies the
    // texture's. Its contents are undefined until the caller clears them.
    const Size size = texture->getSize();
    const GLuint name = stencil.emplace(GlObject::Kind::Renderbuffer).getName();
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, GLsizei(size.width), GLsizei(size.height));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, name);
}

} // namespace engine
