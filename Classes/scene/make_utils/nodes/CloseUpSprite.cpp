/*
 * Picks the texture anew at each draw, so a sprite that is being scaled switches pictures as it
 * passes the threshold.
 */
#include "scene/make_utils/nodes/CloseUpSprite.h"

#include "engine/graphics/TextureCache.h"

namespace game {
namespace {

constexpr double softFromScale = 1.2;

Texture* findTwin(const std::string& path)
{
    return textures().get(path.substr(0, path.rfind('.')) + "_large.png");
}

} // namespace

void CloseUpSprite::draw(Renderer& renderer, const DrawState& state)
{
    // Only the sprite's own scale counts, not its parents'.
    if (Texture* twin = getScale() > softFromScale ? findTwin(getPicturePath()) : nullptr)
        renderer.drawQuad({twin, getBlend(), getShader()}, state.transform, {{}, getContentSize()},
                          {{}, twin->getSize()}, state.tint);
    else
        Sprite::draw(renderer, state);
}

} // namespace game
