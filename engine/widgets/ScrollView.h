#pragma once

#include "engine/widgets/Widget.h"

#include <deque>

namespace engine {

enum class ScrollDirection { None, Vertical, Horizontal, Both };

/// A window, anchored at (0, 0), onto a larger inner container that follows the finger and glides on after it.
/// Content goes into the inner container.
class ScrollView : public Widget {
public:
    ScrollView();

    Node* getInnerContainer() const { return container; }
    /// Never smaller than the view.
    void setInnerContainerSize(Size value);
    /// Where the container's lower-left corner lies in the view: 0 or negative, unless it is pulled past an end.
    Vec2 getInnerContainerPosition() const { return container->getPosition(); }
    void setInnerContainerPosition(Vec2 value);

    void setContentSize(Size value) override;
    ScrollDirection getDirection() const { return direction; }
    void setDirection(ScrollDirection value) { direction = value; }
    /// Lets the content be pulled past its ends, from where it springs back.
    void setBounceEnabled(bool value) { bounces = value; }
    void stopGliding() { velocity = {}; }

    /// The view has moved its container: under a finger, gliding, or by `setInnerContainerPosition`.
    Callback<> onContainerMoved;

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool revealsChildrenAt(Vec2 world) const override;
    void update(double seconds) override;

private:
    struct Sample {
        double time;
        Vec2 movement;
    };

    Vec2 along(Vec2 movement) const;
    Vec2 withinEnds(Vec2 place) const;
    void follow(Vec2 movement);
    Vec2 takeFlingVelocity();
    void glide(double seconds);

    Node* window = nullptr;
    Node* container = nullptr;
    ScrollDirection direction = ScrollDirection::Vertical;
    bool bounces = false;
    bool sliding = false;
    double clock = 0;
    Vec2 velocity;
    std::deque<Sample> samples;
};

} // namespace engine
