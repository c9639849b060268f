/*
 * Forwards drawing calls to the current pass, which gathers them for the device. Drawing a frame
 * or onto a canvas makes a pass on the stack and hands it to run, which makes it current while the
 * drawing function is called and then puts the interrupted one back. This lets a scene paint a
 * canvas in the middle of a frame. Drawing calls and getTransformToPixels need a current pass;
 * flush does not.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Pass.h"
#include "engine/graphics/Rehearsal.h"
#include "engine/graphics/TextureCache.h"
#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {

// Defined here because the header only declares Device and Rehearsal, and unique_ptr needs the
// whole types to destroy them.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::start()
{
    device = std::make_unique<Device>();
    rehearsal = std::make_unique<Rehearsal>();
}

void Renderer::stop()
{
    textures().reset();
    rehearsal.reset();
    device.reset();
    // Comes last, so that the cache, the rehearsal and the device are let go before the remaining
    // objects are cut off from the context.
    GlObject::abandonAll();
}

void Renderer::drawFrame(Node* scene, const View& view)
{
    // Runs ahead of the frame's own pass, whose clearing then covers the spoiled pixel.
    if (rehearsal && !rehearsal->step(*device, view.getFrameSize()))
        rehearsal.reset();

    const Rect viewport = view.getViewport();
    const Size points = view.getDesignResolution();
    // Pixels a point: a viewport 1920 wide over a design width of 960 gives 2.
    Pass frame(*device, {nullptr, view.getFrameSize()}, viewport,
               {viewport.size.width / points.width, viewport.size.height / points.height});
    frame.clearFirst(ColorF::of(colors::black));
    // Drops what was counted before this pass, such as the rehearsal's draw.
    device->takeDrawCallCount();
    run(frame, [&] {
        if (scene)
            scene->visit(*this, {});
    });
    drawCalls = device->takeDrawCallCount();
}

void Renderer::drawOnto(Canvas& canvas, Vec2 scale, const Drawing& drawing)
{
    // Without a device, before start or after stop, the drawing function is not even called.
    if (!device || canvas.isEmpty())
        return;
    const Size size = canvas.getTexture()->getSize();
    Pass painting(*device, {&canvas, size}, {{}, size}, scale);
    run(painting, drawing);
    device->select({nullptr, host().getSurfaceSize()}, false);
}

void Renderer::drawQuad(const Material& material, const Transform& transform, const Rect& area, const Rect& region,
                        ColorF tint)
{
    pass->addQuad(material, transform, area, region, tint);
}

void Renderer::drawPolygon(const Material& material, const Transform& transform, std::span<const MeshPoint> corners)
{
    pass->addPolygon(material, transform, corners);
}

void Renderer::drawInside(const Transform& transform, const Rect& area, const Drawing& content)
{
    // The rightmost transform applies first: to points, then to pixels. A rotated area clips to
    // the upright box around it.
    pass->addInside(Box::of((getTransformToPixels() * transform).apply(area)).rounded(), content);
}

void Renderer::drawMasked(MaskRule rule, const Drawing& mask, const Drawing& content)
{
    pass->addMasked(rule, mask, content);
}

void Renderer::flush()
{
    if (pass)
        pass->flush();
}

Transform Renderer::getTransformToPixels() const
{
    return pass->getTransformToPixels();
}

Image Renderer::readSurface() const
{
    // Pixels are read from the selected target, which might otherwise be another one.
    device->select({nullptr, host().getSurfaceSize()}, false);
    Image image = readPixels(host().getSurfaceSize());
    for (int row = 0; row < image.getHeight(); ++row)
        for (Color& pixel : image.getRow(row))
            pixel.a = 255;
    return image;
}

void Renderer::run(Pass& next, const Drawing& drawing)
{
    // What the interrupted pass has gathered must reach the driver before the nested drawing, or
    // the order would be lost.
    flush();
    Pass* const interrupted = std::exchange(pass, &next);
    if (interrupted)
        device->separatePasses();
    drawing();
    // The pass lives on the caller's stack, so it has to hand over its batches before it goes.
    next.flush();
    if (interrupted)
        device->separatePasses();
    pass = interrupted;
}

Renderer& renderer()
{
    static Renderer instance;
    return instance;
}

} // namespace engine
