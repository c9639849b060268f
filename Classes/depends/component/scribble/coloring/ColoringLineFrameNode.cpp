/*
 * Ties a colouring page to a pattern made from line art. Setting a pattern gives the template its
 * line art's texture and empties the template image, which makes `coloring` refuse touches. Once
 * the pattern has loaded, `updatePattern` supplies the image and colouring can begin.
 */
#include "depends/component/scribble/coloring/ColoringLineFrameNode.h"

namespace game {

bool ColoringLineFrameNode::init(RenderTexture* shared)
{
    if (!shared)
        return false;
    canvas = shared;
    setContentSize(shared->getSprite()->getContentSize());
    initRenderPara();
    return true;
}

void ColoringLineFrameNode::setPattern(const std::string& path, int tolerance)
{
    if (!expect(getTemplate() != nullptr, "Only a node with line art of its own can fill a pattern"))
        return;
    if (Pattern* pattern = loadPattern(this, path, tolerance)) {
        getTemplate()->setTexture(pattern->getLineArt()->getTexture());
        setTemplateImage({});
        pattern->fillPatternAsync();
    }
}

void ColoringLineFrameNode::setPattern(Pattern* pattern)
{
    // A sprite of its own, because the colouring shader would keep the pattern's from ever being seen.
    auto* regions = create<Sprite>(pattern->getLineArt()->getTexture());
    regions->setPosition(pattern->getLineArt()->getPosition());
    setPatternNode(pattern);
    setTemplate(regions);
    setTemplateImage({});
    setContentSize(regions->getContentSize());
}

void ColoringLineFrameNode::updatePattern()
{
    if (const Pattern* pattern = getPatternNode())
        setTemplateImage(pattern->getPatternImage());
}

void ColoringLineFrameNode::loadEnded(Pattern* pattern)
{
    // The image goes in first, so that whatever the holder does next finds a page ready to colour.
    updatePattern();
    PatternHolder::loadEnded(pattern);
}

void ColoringLineFrameNode::uncoverPattern()
{
    // A node set up on a shared canvas makes no line art sprite.
    if (lineArtSprite)
        lineArtSprite->setVisible(false);
    canvas->clear();
}

} // namespace game
