/*
 * Moves a container behind a clipping window, first with the finger and then in a slowing glide.
 * `handleTouch` passes movements to `follow`, which shifts the container and records samples; at
 * the end of the touch these become a velocity. `update` drops old samples and, while no finger is
 * held, lets `glide` use up that velocity. The clock advances only in `update`, so samples are
 * timed by frame.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double slop = 6;           // points that a tap may wander without moving the content
constexpr double flingWindow = 0.09; // seconds of the finger's way that set the speed of a glide
constexpr double topSpeed = 3000;    // points a second
constexpr double restingSpeed = 40;  // points a second
constexpr double friction = 4;       // rate of slowing, per second
constexpr double frictionOutside = 30;
constexpr double springRate = 12;

} // namespace

ScrollView::ScrollView()
{
    setAnchor({0, 0});
    window = create<ColorLayer>(colors::white, Size());
    container = create<Node>();
    auto* clip = create<ClippingNode>(window);
    clip->setCascadesOpacity(true);
    container->setCascadesOpacity(true);
    clip->addChild(container);
    addChild(clip);
    setTouchEnabled(true);
    enableUpdates();
}

void ScrollView::setContentSize(Size value)
{
    Widget::setContentSize(value);
    window->setContentSize(value);
    // The view may have outgrown the container, or its ends may have shifted, so both size and
    // place are fitted again.
    setInnerContainerSize(container->getContentSize());
}

void ScrollView::setInnerContainerSize(Size value)
{
    const Size view = getContentSize();
    container->setContentSize({std::max(value.width, view.width), std::max(value.height, view.height)});
    // Set directly on the container, so `onContainerMoved` is not called for this shift.
    container->setPosition(withinEnds(container->getPosition()));
}

void ScrollView::setInnerContainerPosition(Vec2 value)
{
    if (value == container->getPosition())
        return;
    container->setPosition(value);
    onContainerMoved();
}

bool ScrollView::revealsChildrenAt(Vec2 world) const
{
    return boxContains(world);
}

Vec2 ScrollView::along(Vec2 movement) const
{
    const bool both = direction == ScrollDirection::Both;
    return {both || direction == ScrollDirection::Horizontal ? movement.x : 0,
            both || direction == ScrollDirection::Vertical ? movement.y : 0};
}

Vec2 ScrollView::withinEnds(Vec2 place) const
{
    const Size view = getContentSize();
    const Size inner = container->getContentSize();
    // With a view 300 high and a container 500 high, y runs from -200 to 0. `std::clamp` needs the
    // lower bound not to exceed the upper, which holds because the container is never smaller than
    // the view.
    return {std::clamp(place.x, view.width - inner.width, 0.0), std::clamp(place.y, view.height - inner.height, 0.0)};
}

void ScrollView::handleTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began) {
        stopGliding();
        samples.clear();
        sliding = false;
    } else if (phase != TouchPhase::Moved) {
        velocity = takeFlingVelocity();
    } else if (isEnabled()) {
        // Until sliding starts, the way is measured from where the touch began, so slow drifting
        // adds up to the slop and the first step makes up for all of it. After that only the way
        // since the last event counts.
        const Vec2 from = toLocal(sliding ? touch.previousLocation : touch.startLocation);
        const Vec2 movement = along(toLocal(touch.location) - from);
        sliding = sliding || movement.length() > slop;
        if (sliding)
            follow(movement);
    }
}

void ScrollView::follow(Vec2 movement)
{
    samples.push_back({clock, movement});
    const Vec2 place = container->getPosition();
    // Past an end the content follows at half the finger's pace, which feels like resistance.
    const Vec2 wanted = place + (place == withinEnds(place) ? movement : movement / 2);
    setInnerContainerPosition(bounces ? wanted : withinEnds(wanted));
}

Vec2 ScrollView::takeFlingVelocity()
{
    if (samples.empty())
        return {};
    Vec2 way;
    for (const Sample& sample : samples)
        way += sample.movement;
    // The floor of 0.045 seconds keeps a flick within a single frame from being divided by almost
    // no time.
    const double seconds = std::max(clock - samples.front().time, flingWindow / 2);
    samples.clear();
    // Stretches the time where needed to keep to the top speed: 300 points in 0.05 seconds would
    // be 6000 a second, so 0.1 seconds are counted instead.
    return way / std::max(seconds, way.length() / topSpeed);
}

void ScrollView::update(double seconds)
{
    clock += seconds;
    // Samples also age under a resting finger, so holding still before letting go leaves no glide.
    while (!samples.empty() && samples.front().time < clock - flingWindow)
        samples.pop_front();
    if (!isHeld())
        glide(seconds);
}

void ScrollView::glide(double seconds)
{
    // The step goes on even without velocity, since content past an end must still spring back.
    if (velocity.length() < restingSpeed)
        stopGliding();
    const Vec2 wanted = container->getPosition() + velocity * seconds;
    const Vec2 allowed = withinEnds(wanted);
    // In a frame of 1/60 second the overhang shrinks to about 82 percent. It would never quite
    // reach zero, hence the jump to the end below a quarter of a point.
    const Vec2 overhang = bounces ? (wanted - allowed) * std::exp(-springRate * seconds) : Vec2();
    velocity = velocity * std::exp(-(wanted == allowed ? friction : frictionOutside) * seconds);
    setInnerContainerPosition(overhang.length() < 0.25 ? allowed : allowed + overhang);
}

} // namespace engine
