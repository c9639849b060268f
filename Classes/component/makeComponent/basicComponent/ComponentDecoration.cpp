/*
 * Edits a sticker through a frame sprite that carries two buttons. `start` hangs the frame on the
 * owner, then starts the idle timer and the touch listener. A touch goes to `select` while the
 * frame is hidden and to `grab` while it shows; these set the flags by which later moves become a
 * zoom, a drag or a press of the delete button. Ending or cancelling a touch clears the flags.
 */
#include "component/makeComponent/basicComponent/ComponentDecoration.h"

#include <algorithm>

namespace game {
namespace {

constexpr double frameMargin = 0.4;
constexpr double smallestScale = 0.5;
constexpr double largestScale = 1.5;

void discard(Sprite* sprite)
{
    if (sprite)
        sprite->removeFromParent();
}

void replace(Ref<Sprite>& sprite, const std::string& path)
{
    // The old picture leaves the tree here; the new one joins it only in `start`.
    discard(sprite);
    sprite = create<Sprite>(path);
}

bool isOver(const Node* node, const Touch& touch)
{
    return Rect({0, 0}, node->getContentSize()).contains(node->toLocal(touch.location));
}

void showPressed(Sprite* button, bool pressed)
{
    button->setColor(pressed ? Color{170, 170, 170} : colors::white);
}

} // namespace

ComponentDecoration::~ComponentDecoration()
{
    // The buttons are children of the frame once started, so they leave with it.
    discard(frameSprite);
}

void ComponentDecoration::setFrame(const std::string& path)
{
    replace(frameSprite, path);
}

void ComponentDecoration::setZoomButtonTexture(const std::string& path)
{
    replace(zoomButton, path);
}

void ComponentDecoration::setDeleteButtonTexture(const std::string& path)
{
    replace(deleteButton, path);
}

void ComponentDecoration::start()
{
    if (!expect(getOwner() != nullptr, "* ComponentDecoration: 请将组件添加到一个节点上! *") ||
        !expect(frameSprite && zoomButton && deleteButton, "* ComponentDecoration: 请先设置ui! *"))
        return;
    fitFrame();
    zoomButton->setPosition({frameSprite->getContentSize().width, 0});
    zoomButton->moveToParent(frameSprite, 0);
    deleteButton->setPosition({0, frameSprite->getContentSize().height});
    deleteButton->moveToParent(frameSprite, 0);
    idleTimer.start(1, [this](double seconds) { hideFrameTimer(seconds); });
    addTouchEventListener();
}

void ComponentDecoration::fitFrame()
{
    const Size sticker = getOwner()->getContentSize();
    const Size frame = frameSprite->getContentSize();
    // The larger ratio makes the frame cover the sticker both ways, and the margin is added to the
    // scale, not in pixels. A 200 by 100 sticker with a 100 by 100 frame gives 2 + 0.4 = 2.4.
    frameSprite->setScale(std::max(sticker.width / frame.width, sticker.height / frame.height) + frameMargin);
    frameSprite->setPosition(sticker.middle());
    frameSprite->moveToParent(getOwner(), 0);
    // In the same example, half the diagonal is about 70.7, times 2.4 about 170.
    frameRadius = frame.middle().length() * frameSprite->getScale();
}

void ComponentDecoration::setFrameVisible(bool visible)
{
    if (frameSprite)
        frameSprite->setVisible(visible);
    isFrameHidden = !visible;
    if (isFrameHidden)
        idleTicks = 0;
}

void ComponentDecoration::hideFrameTimer(double /*seconds*/)
{
    // Ticks come once a second and touches reset the count, so the frame hides between one and two
    // seconds after the last touch event.
    if (!isFrameHidden && ++idleTicks % 2 == 0)
        setFrameVisible(false);
}

void ComponentDecoration::addTouchEventListener()
{
    // Keeps a repeated `start` from adding a second listener.
    if (touchListener || !getOwner())
        return;
    touchListener = create<TouchListener>();
    touchListener->swallows = true;
    touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    touchListener->onCancelled = [this](const Touch&) { onTouchCancelled(); };
    touchListener->attachTo(getOwner());
}

void ComponentDecoration::removeTouchEventListener()
{
    if (touchListener)
        std::exchange(touchListener, nullptr)->detach();
}

bool ComponentDecoration::onTouchBegan(const Touch& touch)
{
    if (!isEnabled())
        return false;
    idleTicks = 0;
    return frameSprite->isVisible() ? grab(touch) : select(touch);
}

bool ComponentDecoration::select(const Touch& touch)
{
    if (!isOver(getOwner(), touch))
        return false;
    setFrameVisible(true);
    onSelected();
    // The touch that selects the sticker can go straight on to drag it.
    isMoving = true;
    return true;
}

bool ComponentDecoration::grab(const Touch& touch)
{
    // The buttons sit on the frame's corners, so they are tested before the frame, which would
    // otherwise claim their touches.
    if (isOver(zoomButton, touch)) {
        isZooming = true;
        showPressed(zoomButton, true);
        touchStartRotation = getOwner()->getRotation();
    } else if (isOver(deleteButton, touch)) {
        showPressed(deleteButton, true);
    } else if (isOver(frameSprite, touch)) {
        isMoving = true;
    } else {
        setFrameVisible(false);
    }
    // False after a touch elsewhere has hidden the frame, which leaves that touch to others.
    return frameSprite->isVisible();
}

void ComponentDecoration::onTouchMoved(const Touch& touch)
{
    idleTicks = 0;
    // The idle timer can hide the frame under a finger that rests; its later moves then do
    // nothing.
    if (!frameSprite->isVisible())
        return;
    if (isZooming)
        zoom(touch);
    else if (isMoving)
        drag(touch);
    else
        showPressed(deleteButton, isOver(deleteButton, touch));
}

void ComponentDecoration::zoom(const Touch& touch)
{
    const Vec2 anchor = getOwner()->getAnchorInWorld();
    const Vec2 reach = touch.location - anchor;
    // A finger at `frameRadius` from the anchor gives scale 1; at twice that distance the result 2
    // is clamped to 1.5.
    getOwner()->setScale(std::clamp(reach.length() / frameRadius, smallestScale, largestScale));
    // Reckoned from the rotation and finger position at the start of the touch, so errors do not
    // add up over many moves.
    getOwner()->setRotation(touchStartRotation - (touch.startLocation - anchor).angleTo(reach));
}

void ComponentDecoration::drag(const Touch& touch)
{
    // A step that would take the anchor out of the area is dropped whole, not shortened to the
    // edge.
    if (moveArea.contains(getOwner()->getAnchorInWorld() + touch.delta()))
        getOwner()->setPosition(getOwner()->getPosition() + touch.delta());
}

void ComponentDecoration::onTouchEnded(const Touch& touch)
{
    onTouchCancelled();
    if (!isOver(deleteButton, touch))
        return;
    // Held by a `Ref` because the callback may detach this component or release the sticker.
    const Ref<Node> sticker = getOwner();
    onDeleted();
    sticker->removeFromParent();
}

void ComponentDecoration::onTouchCancelled()
{
    showPressed(zoomButton, false);
    showPressed(deleteButton, false);
    isZooming = isMoving = false;
}

} // namespace game
