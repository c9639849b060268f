/*
 * Uses the colour under a dab as the mask for painting. setPattern loads the picture whose pixels
 * tell the regions apart; paint then reads the region's colour from them and makes it the pattern
 * colour. Until a pattern is loaded, a dab paints nothing.
 */
#include "depends/component/scribble/painters/ScribbleLineFrameNode.h"

namespace game {

bool ScribbleLineFrameNode::setPattern(const std::string& path, bool async, int tolerance)
{
    Pattern* pattern = loadPattern(this, path, tolerance);
    if (!pattern)
        return false;
    pattern->setAnchor({0.5, 0.5});
    pattern->getLineArt()->setPosition(getCanvasSize().middle());
    getScribble()->setPattern(pattern->getLineArt());
    // With async the end arrives through loadEnded after the fill. Otherwise the delegate hears it
    // before this returns, so it must be set beforehand.
    if (async)
        pattern->fillPatternAsync();
    else
        reportEnd(pattern);
    return true;
}

void ScribbleLineFrameNode::paint(Vec2 point)
{
    const Pattern* pattern = getPatternNode();
    if (!pattern)
        return;
    const auto [x, y] = pattern->toPixel(point);
    const Color region = pattern->getPixelColor(x, y);
    logDebug("lTouchedColor %d %d %d %d", region.r, region.g, region.b, region.a);
    setPatternColor(ColorF::of(region));
    ScribblePatternNode::paint(point);
}

void ScribbleLineFrameNode::uncoverPattern()
{
    // The pattern lies behind both the drawing and the paint, so both have to go.
    if (lineFrame)
        lineFrame->setVisible(false);
    getCanvas()->clear();
}

} // namespace game
