/*
 * Joins a Scribble painter to a canvas that is a child of the node. The constructor prepares the
 * painter's shader, and init() creates the canvas, so it has to run before anything is painted or
 * reset. useBrush() picks the shape, and the useTarget() overloads pick the picture to paint from.
 * Target sprites are kept by path and used again.
 */
#include "depends/component/scribble/ScribbleNode.h"

#include "engine/graphics/TextureCache.h"

#include <cmath>

namespace game {
namespace {

// Scales the pixels themselves, because setPaintPosition() reads the brush's content size and not
// its scale. A 64 by 64 picture at 0.5 becomes a 32 by 32 texture.
Texture* scaledCopy(Texture* picture, double scale)
{
    auto* sprite = create<Sprite>(picture);
    sprite->setAnchor({0, 0});
    sprite->setScale(scale);
    sprite->setFlippedY(true); // a canvas's rows run the other way
    auto* copy = create<RenderTexture>(picture->getSize() * scale);
    copy->paint(sprite);
    Scribble::disAntiAliasing(copy);
    return copy->getTexture();
}

} // namespace

ScribbleNode::ScribbleNode() : ScribbleNode(std::make_unique<Scribble>(create<Sprite>())) {}

ScribbleNode::ScribbleNode(std::unique_ptr<Scribble> painter) : scribble(std::move(painter))
{
    scribble->setBrushShader();
    scribble->setBrushType(Scribble::kBrushSolid);
}

bool ScribbleNode::init(Size extent)
{
    canvasSize = extent;
    canvas = add<RenderTexture>({0, 0}, 0, extent);
    setContentSize(extent);
    return true;
}

bool ScribbleNode::useBrush(const std::string& path, Scribble::BrushType type, double brushScale)
{
    logDebug("Warning: Dot use this function frequently");
    if (path.empty())
        return false;
    Texture* picture = textures().get(path);
    if (!expect(picture != nullptr, "brush is null"))
        return false;
    // A scale within 0.001 of 1 uses the cached picture as it is; any other draws a new copy on
    // every call.
    scribble->setBrush(std::abs(brushScale - 1) > 0.001 ? scaledCopy(picture, brushScale) : picture);
    scribble->setBrushType(type);
    return true;
}

bool ScribbleNode::addTarget(const std::string& path, Vec2 place)
{
    // The place counts only when the sprite is first made; a path added before keeps its sprite
    // and position.
    if (Ref<Sprite>& sprite = targets[path]; !sprite)
        sprite = createPlaced(path, place);
    return true;
}

bool ScribbleNode::useTarget(const std::string& path, Vec2 place)
{
    addTarget(path, place);
    // Passes the place again, so that a sprite made earlier also moves there.
    return useTarget(targets[path], place);
}

bool ScribbleNode::useTarget(const std::string& path)
{
    addTarget(path);
    return useTarget(targets[path]);
}

bool ScribbleNode::useTarget(Sprite* sprite, Vec2 place)
{
    sprite->setPosition(place);
    return useTarget(sprite);
}

bool ScribbleNode::resetCanvas()
{
    // Clearing affects only the pixels, so the sprite's opacity and tint are put back separately.
    canvas->getSprite()->setOpacity(255);
    canvas->getSprite()->setColor(colors::white);
    canvas->clear();
    return true;
}

void ScribbleNode::paint(const std::string& path)
{
    auto* picture = create<Sprite>(path);
    // Puts the picture's corner, not its middle, on its position.
    picture->setAnchor({0, 0});
    paint(picture);
}

Sprite* ScribbleNode::createPlaced(const std::string& path, Vec2 place)
{
    auto* sprite = create<Sprite>(path);
    sprite->setPosition(place);
    return sprite;
}

} // namespace game
