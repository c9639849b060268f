/*
 * Sets the pattern that confines the paint, keeping its pixels in memory as well, and swaps child
 * drawings.
 */
#include "depends/component/scribble/painters/ScribblePatternNode.h"

namespace game {

bool ScribblePatternNode::setPattern(const std::string& path, Vec2 place)
{
    Sprite* pattern = createPlaced(path, place);
    getScribble()->setPattern(pattern);
    // A sprite without a texture leaves the image empty, so an earlier pattern's pixels do not
    // linger.
    patternImage = pattern->getTexture() ? Image::load(path) : Image();
    return true;
}

void ScribblePatternNode::replaceDrawing(Weak<Node>& held, Node* drawing, Vec2 place)
{
    if (held)
        held->removeFromParent();
    held = drawing;
    if (drawing) {
        drawing->setPosition(place);
        addChild(drawing);
    }
}

} // namespace game
