/*
 * Adds a colouring node to a line-frame painter and lets both draw on one canvas. setPattern hands
 * the painter's pattern to the colouring node, and loadEnded updates that node once a background
 * fill is done. init must have succeeded first, since both use the node it creates.
 */
#include "depends/component/scribble/painters/FillNode.h"

namespace game {

bool FillNode::init(Size extent)
{
    if (!ScribbleLineFrameNode::init(extent))
        return false;
    coloringNode = ColoringLineFrameNode::createWithCanvas(getCanvas());
    // The colouring page reaches up and right from its origin, so moving it back by half its size
    // centres it here.
    coloringNode->setPosition(-coloringNode->getContentSize().middle());
    addChild(coloringNode);
    return true;
}

bool FillNode::setPattern(const std::string& path, bool async, int tolerance)
{
    if (!ScribbleLineFrameNode::setPattern(path, async, tolerance))
        return false;
    coloringNode->setPattern(getPatternNode());
    coloringNode->uploadRenderPara();
    coloringNode->setStartColor({255, 0, 0});
    coloringNode->setColoringMode(ColoringNode::kColorModelPlat);
    return true;
}

void FillNode::loadEnded(Pattern* pattern)
{
    coloringNode->updatePattern(); // first, so that whoever is told of the end can colour at once
    ScribbleLineFrameNode::loadEnded(pattern);
}

} // namespace game
