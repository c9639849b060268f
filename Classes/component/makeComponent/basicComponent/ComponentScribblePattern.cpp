/*
 * Paints strokes that are each confined to one colour region of a mask. The mask is held twice: a
 * hidden sprite converts world points to mask coordinates, and a decoded image gives the colour
 * there. `pickColor` hands that colour to the pattern node and sets `painting`; until it succeeds,
 * a stroke lays down no paint. `init` must come first, since it creates the nodes that the other
 * methods use.
 */
#include "component/makeComponent/basicComponent/ComponentScribblePattern.h"

#include "depends/component/scribble/ScribbleUtil.h"

namespace game {
namespace {

constexpr int canvasZ = 2;
constexpr int toolZ = 20;
/// The tool does not follow a finger that is this close to the screen's edge.
constexpr double screenMargin = 60;

} // namespace

ComponentScribblePattern::~ComponentScribblePattern()
{
    // The tool hangs on a parent chosen by the caller, which need not be the owner, so it is taken
    // away separately.
    if (scribbleTool)
        scribbleTool->removeFromParent();
}

bool ComponentScribblePattern::init(const std::string& maskPath)
{
    loadMask(maskPath);
    patternNode = create<ScribblePatternNode>(maskImage.getSize());
    patternNode->setPattern(maskPath);
    return true;
}

void ComponentScribblePattern::setMask(const std::string& path)
{
    // Must happen before `loadMask` replaces the reference, or the old sprite would stay on the
    // owner.
    maskSprite->removeFromParent();
    loadMask(path);
    if (getOwner())
        getOwner()->addChild(maskSprite, canvasZ);
    patternNode->setPattern(path);
}

void ComponentScribblePattern::setPattern(Sprite* picture)
{
    if (expect(picture != nullptr, "* ComponentScribblePattern: pattern不能为空 *"))
        patternNode->useTarget(picture);
}

void ComponentScribblePattern::setScribbleTool(const std::string& path, Vec2 place, Node* parent)
{
    if (scribbleTool)
        scribbleTool->setPicture(path);
    else
        scribbleTool = parent->add<Sprite>(place, toolZ, path);
}

void ComponentScribblePattern::showScribbleTool(Vec2 place)
{
    if (scribbleTool)
        scribbleTool->run(moveTo(1, place));
}

void ComponentScribblePattern::start()
{
    if (touchListener || !getOwner())
        return;
    touchListener = create<TouchListener>();
    touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener->onEnded = [this](const Touch& touch) { endStroke(touch, onEnded); };
    touchListener->onCancelled = [this](const Touch& touch) { endStroke(touch, onCancelled); };
    touchListener->attachTo(getOwner());
}

void ComponentScribblePattern::stop()
{
    if (touchListener)
        std::exchange(touchListener, nullptr)->detach();
    // A detached listener hears no end of the stroke. Left set, the flag would let a later stroke
    // that starts outside every region paint in the old one.
    painting = false;
}

void ComponentScribblePattern::onAdd()
{
    patternNode->moveToParent(getOwner(), canvasZ);
    maskSprite->moveToParent(getOwner(), canvasZ);
}

void ComponentScribblePattern::loadMask(const std::string& path)
{
    maskSprite = create<Sprite>(path);
    // Never drawn, but kept in the owner's tree so that `toLocal` follows the owner's transform.
    maskSprite->setVisible(false);
    const bool loaded = expect(maskSprite->getTexture() != nullptr, "* ComponentScribblePattern: mask创建失败! *");
    maskImage = loaded ? Image::load(path) : Image();
}

bool ComponentScribblePattern::onTouchBegan(const Touch& touch)
{
    if (!isEnabled() || (scribbleTool && !grabTool(touch)))
        return false;
    // With a tool the touch is kept even outside every region, so that the tool can be dragged
    // into one and start painting there. Without a tool the touch is declined.
    if (!pickColor(touch))
        return scribbleTool != nullptr;
    patternNode->paint(touch.location - toolTouchOffset);
    onBegan(touch);
    return true;
}

void ComponentScribblePattern::onTouchMoved(const Touch& touch)
{
    // Once a region is found it is kept, even when the stroke crosses into another. The colour is
    // read before `dragTool` moves the tool.
    if (!painting)
        pickColor(touch);
    if (scribbleTool)
        dragTool(touch);
    if (painting) {
        // Painting a segment from the previous point leaves no gaps in a fast stroke. A tool
        // gripped at (40, 10) with the finger at (300, 200) paints at (260, 190); without a tool
        // the offset is zero.
        patternNode->paint(touch.location - toolTouchOffset, touch.previousLocation - toolTouchOffset);
        onMoved(touch);
    }
}

void ComponentScribblePattern::endStroke(const Touch& touch, const Callback<void(const Touch&)>& report)
{
    painting = false;
    report(touch);
}

bool ComponentScribblePattern::pickColor(const Touch& touch)
{
    // With a tool, its lower-left corner decides the region, not the finger.
    const Vec2 point = maskSprite->toLocal(scribbleTool ? scribbleTool->toWorld({0, 0}) : touch.location);
    const Color region = ScribbleUtil::getColor(maskImage, point);
    if (region.a == 0)
        return false;
    patternNode->setPatternColor(ColorF::of(region));
    painting = true;
    return true;
}

bool ComponentScribblePattern::grabTool(const Touch& touch)
{
    const Vec2 grip = scribbleTool->toLocal(touch.location);
    if (!Rect({0, 0}, scribbleTool->getContentSize()).contains(grip))
        return false;
    toolTouchOffset = grip;
    return true;
}

void ComponentScribblePattern::dragTool(const Touch& touch)
{
    const auto [width, height] = director().getVisibleSize();
    const Rect reach{screenMargin, screenMargin, width - 2 * screenMargin, height - 2 * screenMargin};
    // On a screen of 1024 by 768 the finger must be within 60 to 964 across and 60 to 708 up.
    // Movement in the margin is dropped and not made up for later.
    if (reach.contains(touch.location))
        scribbleTool->setPosition(scribbleTool->getPosition() + touch.delta());
}

} // namespace game
