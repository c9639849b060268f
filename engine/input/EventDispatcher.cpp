/*
 * Takes input and custom events to the listeners that currently hear them. `deliver` works on a
 * sorted snapshot from `inOrder`, while `held` remembers, from a finger's beginning to its end,
 * who claimed it and whether it was swallowed. `dispatchTouches` first serves the one-by-one
 * listeners through `begin` or `follow`, and then hands what was not swallowed to the multi-touch
 * listeners as one group.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

using Depths = std::unordered_map<const Node*, int>;

/// Numbers the nodes of interest in drawing order.
void numberInDrawingOrder(const Node& node, Depths& depths, int& next)
{
    // Relies on the children being sorted by z order: those below 0 are drawn before their parent,
    // the rest after it. A higher number therefore means nearer the front.
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        numberInDrawingOrder(**child, depths, next);
    if (const auto wanted = depths.find(&node); wanted != depths.end())
        wanted->second = ++next;
    for (; child != children.end(); ++child)
        numberInDrawingOrder(**child, depths, next);
}

// Began must not be passed in, as it would fall through to `onCancelled`; `dispatchTouches` sorts
// it out beforehand.
template <class AnyTouchListener>
const auto& continuationFor(const AnyTouchListener& listener, TouchPhase phase)
{
    return phase == TouchPhase::Moved   ? listener.onMoved
           : phase == TouchPhase::Ended ? listener.onEnded
                                        : listener.onCancelled;
}

} // namespace

void EventDispatcher::enrol(Listener* listener)
{
    // Weak entries of destroyed listeners read as null and are swept out here, when the list is
    // about to grow.
    std::erase(listeners, nullptr);
    listeners.emplace_back(listener);
}

template <class T>
std::vector<Ref<T>> EventDispatcher::inOrder()
{
    std::vector<Ref<T>> found;
    Depths depths;
    for (Listener* listener : listeners)
        if (auto* match = dynamic_cast<T*>(listener); match && match->isHearing()) {
            // The strong reference keeps the listener alive until the delivery is over, even if a
            // callback drops its owner's.
            found.emplace_back(match);
            depths[match->node] = 0;
        }
    int next = 0;
    // With a single node there is no order to settle, so the walk through the scene is saved.
    // Nodes outside the running scene keep 0 and come after the numbered ones.
    if (const Scene* scene = director().getRunningScene(); scene && depths.size() > 1)
        numberInDrawingOrder(*scene, depths, next);
    // Depth is negated so that the front hears first: priorities -1, 0 and 0 with depths 0, 7 and
    // 3 sort as -1, then depth 7, then depth 3. Equal keys stay in the order of attachment.
    std::ranges::stable_sort(
        found, {}, [&depths](const T* listener) { return std::pair(listener->priority, -depths[listener->node]); });
    return found;
}

/// An earlier listener may silence a later one, so each is asked afresh whether it still hears.
template <class T, class Delivery>
void EventDispatcher::deliver(Delivery delivery)
{
    for (T* listener : inOrder<T>())
        if (enabled && listener->isHearing())
            delivery(*listener);
}

void EventDispatcher::post(const std::string& eventName)
{
    deliver<CustomListener>([&eventName](const CustomListener& listener) {
        if (listener.eventName == eventName)
            listener.onEvent();
    });
}

void EventDispatcher::detachCustomListeners(const std::string& eventName)
{
    // Loops over a copy, because `detach` erases from `listeners`.
    for (Listener* listener : std::vector(listeners))
        if (auto* custom = dynamic_cast<CustomListener*>(listener); custom && custom->eventName == eventName)
            custom->detach();
}

void EventDispatcher::setEnabled(bool value)
{
    // Must come before the switch, since `deliver` hands out nothing once `enabled` is false.
    if (!value)
        cancelTouches();
    enabled = value;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Finger>& fingers)
{
    const bool began = phase == TouchPhase::Began;
    const std::vector<Touch> unswallowed = began ? begin(fingers) : follow(phase, fingers);
    if (unswallowed.empty())
        return;
    deliver<MultiTouchListener>([&](const MultiTouchListener& listener) {
        (began ? listener.onBegan : continuationFor(listener, phase))(unswallowed);
    });
}

std::vector<Touch> EventDispatcher::begin(const std::vector<Finger>& fingers)
{
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        if (held.contains(finger.id)) // the host never reported its end
            dispatchTouches(TouchPhase::Cancelled, {finger});
        HeldTouch entry{{finger.id, finger.location, finger.location, finger.location}, {}};
        deliver<TouchListener>([&entry](TouchListener& listener) {
            if (!entry.swallowed && listener.onBegan(entry.touch)) {
                entry.claimants.emplace_back(&listener);
                entry.swallowed = listener.swallows;
            }
        });
        // A callback may have switched delivery off. The finger is then not held, so its later
        // events are ignored.
        if (!enabled)
            continue;
        if (!entry.swallowed)
            unswallowed.push_back(entry.touch);
        held.emplace(finger.id, std::move(entry));
    }
    return unswallowed;
}

std::vector<Touch> EventDispatcher::follow(TouchPhase phase, const std::vector<Finger>& fingers)
{
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        const auto found = held.find(finger.id);
        if (found == held.end())
            continue;
        Touch& touch = found->second.touch;
        // A finger going from x 10 to x 14 gets previous location 10 and location 14, hence a
        // delta of 4.
        touch.previousLocation = std::exchange(touch.location, finger.location);
        // Copied because the entry may be erased below, and because callbacks may change `held`
        // themselves.
        const HeldTouch entry = found->second;
        if (phase != TouchPhase::Moved)
            held.erase(found);
        for (const Weak<TouchListener>& claimant : entry.claimants)
            if (const Ref<TouchListener> listener = claimant.get(); listener && listener->isHearing())
                continuationFor(*listener, phase)(entry.touch);
        if (!entry.swallowed)
            unswallowed.push_back(entry.touch);
    }
    return unswallowed;
}

void EventDispatcher::cancelTouches()
{
    // Gathered first, since `follow` erases from `held`. Each finger is cancelled where it was
    // last seen, so its delta is zero.
    std::vector<Finger> fingers;
    for (const auto& [id, entry] : held)
        fingers.push_back({id, entry.touch.location});
    dispatchTouches(TouchPhase::Cancelled, fingers);
}

void EventDispatcher::dispatchKey(Key key, bool pressed)
{
    deliver<KeyListener>(
        [=](const KeyListener& listener) { (pressed ? listener.onPressed : listener.onReleased)(key); });
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration)
{
    if (accelerometerEnabled)
        deliver<AccelerationListener>([&](const auto& listener) { listener.onAcceleration(acceleration); });
}

EventDispatcher& events()
{
    // Never deleted, so it can still be used by objects destroyed at program exit.
    static auto& instance = *new EventDispatcher;
    return instance;
}

} // namespace engine
