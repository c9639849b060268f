/*
 * Paints nodes or free drawing into an off-screen canvas that a child sprite shows, and reads the
 * result back as an image or file.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {

RenderTexture::RenderTexture(Size extent)
    : canvas(static_cast<int>(extent.width), static_cast<int>(extent.height)),
      sprite(create<Sprite>(canvas.getTexture()))
{
    // The canvas keeps its rows from the bottom up, so the unflipped sprite would stand on its
    // head.
    sprite->setFlippedY(true);
    addChild(sprite);
}

void RenderTexture::clear(Color fill)
{
    canvas.clear(fill);
}

void RenderTexture::paint(Node* node, const Transform& placement)
{
    if (node)
        paint([&](Renderer& painter) { node->visit(painter, {placement}); });
}

void RenderTexture::paint(const std::function<void(Renderer&)>& drawing)
{
    renderer().drawOnto(canvas, {1, 1}, [&] { drawing(renderer()); });
}

Image RenderTexture::readImage() const
{
    return canvas.read();
}

std::string RenderTexture::saveToFile(const std::string& fileName) const
{
    std::string path = files::getWritablePath() + fileName;
    if (!readImage().save(path))
        return {};
    // Drops a texture cached under this path, so that the next request loads the file just
    // written.
    textures().remove(path);
    return path;
}

} // namespace engine
