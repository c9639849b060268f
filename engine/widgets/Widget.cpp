/*
 * Gives a node touch handling and a picture. The listener made by `setTouchEnabled` feeds
 * `report`, which updates `held` and `pressed` before it calls `handleTouch`, `onTouch` and, after
 * a release on the widget, `onClick`. The picture is a sprite kept apart from the children, which
 * `draw` centres and visits itself.
 */
#include "engine/widgets/Widget.h"

namespace engine {

Widget::Widget()
{
    setAnchor({0.5, 0.5});
    setCascadesOpacity(true);
}

void Widget::setTouchEnabled(bool value)
{
    if (value == isTouchEnabled())
        return;
    // Switching touches on or off forgets a touch in progress, without a `Cancelled` for it.
    held = pressed = false;
    if (!value) {
        std::exchange(listener, nullptr)->detach();
        return;
    }
    listener = create<TouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](const Touch& touch) {
        // A second finger is refused while the first is held.
        if (held || !takesTouchAt(touch.location))
            return false;
        report(TouchPhase::Began, touch);
        return true;
    };
    listener->onMoved = [this](const Touch& touch) { report(TouchPhase::Moved, touch); };
    listener->onEnded = [this](const Touch& touch) {
        report(takesTouchAt(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    };
    listener->onCancelled = [this](const Touch& touch) { report(TouchPhase::Cancelled, touch); };
    listener->attachTo(this);
}

bool Widget::takesTouchAt(Vec2 world) const
{
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        // Each ancestor can refuse the touch, so a button scrolled out of its view's window cannot
        // be pressed although it covers the point.
        if (!node->isVisible() || (widget && (!widget->enabled || !widget->revealsChildrenAt(world))))
            return false;
    }
    return covers(world);
}

bool Widget::covers(Vec2 world) const
{
    return Rect({0, 0}, getContentSize()).contains(toLocal(world));
}

void Widget::report(TouchPhase phase, const Touch& touch)
{
    // Drops the remains of a touch that was forgotten when the widget left the stage.
    if (phase != TouchPhase::Began && !held)
        return;
    // A callback may remove the widget from its parent; this reference keeps it alive until
    // `onClick` has returned.
    const Ref<Widget> self = this;
    held = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Sliding off the widget clears `pressed` but not `held`, so sliding back presses it again.
    pressed = held && covers(touch.location);
    handleTouch(phase, touch);
    onTouch(this, phase);
    if (phase == TouchPhase::Ended)
        onClick();
}

void Widget::onExit()
{
    held = pressed = false; // off stage the end of the touch is not heard
    Node::onExit();
}

void Widget::showPicture(const std::string& path, bool resize)
{
    if (!face)
        face = create<Sprite>();
    if (face->getPicturePath() != path)
        face->setPicture(path);
    if (resize)
        setContentSize(face->getContentSize());
}

std::string Widget::getPicturePath() const
{
    return face ? face->getPicturePath() : std::string();
}

void Widget::draw(Renderer& renderer, const DrawState& state)
{
    if (!face)
        return;
    face->setPosition(getContentSize().middle());
    face->visit(renderer, state);
}

} // namespace engine
