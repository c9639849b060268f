/*
 * Shows a region of a texture. Both ways of setting a picture end in setTextureRect, which also
 * sizes the node, and drawing the whole sprite is drawPart with full shares.
 */
#include "engine/nodes/Sprite.h"

#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite::Sprite()
{
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(const std::string& path) : Sprite()
{
    setPicture(path);
}

Sprite::Sprite(Texture* picture) : Sprite()
{
    setTexture(picture);
}

void Sprite::setPicture(const std::string& path)
{
    setTexture(path.empty() ? nullptr : textures().get(path));
    // Stored last, because setTexture clears the path.
    picturePath = path;
}

void Sprite::setTexture(Texture* picture)
{
    texture = picture;
    picturePath.clear();
    setTextureRect({{}, picture ? picture->getSize() : Size()});
}

void Sprite::setTextureRect(const Rect& value)
{
    region = value;
    setContentSize(value.size);
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, const Rect& shares) const
{
    if (!texture)
        return;
    const auto [width, height] = region.size;
    const Rect area{shares.left() * width, shares.bottom() * height, shares.size.width * width,
                    shares.size.height * height};
    // Shares count from the bottom but the region from the top. With region origin y 20 and height
    // 50, the lowest fifth has area.top() 10, so part starts at 20 + 50 - 10 = 60; flipped, it
    // starts at 30 and runs back to 20.
    const Rect part{region.origin.x + (flippedX ? width - area.left() : area.left()),
                    region.origin.y + (flippedY ? area.top() : height - area.top()),
                    flippedX ? -area.size.width : area.size.width, flippedY ? -area.size.height : area.size.height};
    renderer.drawQuad({texture, blend, shader}, state.transform, area, part, state.tint);
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    drawPart(renderer, state, {0, 0, 1, 1});
}

} // namespace engine
