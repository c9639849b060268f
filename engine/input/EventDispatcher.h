#pragma once

#include "engine/input/Listener.h"

#include <map>

namespace engine {

/// A finger as the host reports it, in world coordinates.
struct Finger {
    int id;
    Vec2 location;
};

/// Delivers events to listeners. Listeners may be attached, detached and destroyed during a delivery.
class EventDispatcher {
public:
    /// Delivers a custom event at once.
    void post(const std::string& eventName);
    /// Detaches every listener of that custom event, whoever owns it.
    void detachCustomListeners(const std::string& eventName);

    /// While switched off nothing is delivered; fingers that are down are cancelled.
    void setEnabled(bool value);
    bool isEnabled() const { return enabled; }

    void setAccelerometerEnabled(bool value) { accelerometerEnabled = value; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled; }

    // Input, from the runtime

    void dispatchTouches(TouchPhase phase, const std::vector<Finger>& fingers);
    /// Cancels every finger that is down; the rest of their gestures is ignored.
    void cancelTouches();
    void dispatchKey(Key key, bool pressed);
    void dispatchAcceleration(const Acceleration& acceleration);

private:
    friend class Listener;

    struct HeldTouch {
        Touch touch;
        std::vector<Weak<TouchListener>> claimants;
        bool swallowed = false;
    };

    void enrol(Listener* listener);
    template <class T>
    std::vector<Ref<T>> inOrder();
    template <class T, class Delivery>
    void deliver(Delivery delivery);
    std::vector<Touch> begin(const std::vector<Finger>& fingers);
    std::vector<Touch> follow(TouchPhase phase, const std::vector<Finger>& fingers);

    std::vector<Weak<Listener>> listeners;
    std::map<int, HeldTouch> held;
    bool enabled = true;
    bool accelerometerEnabled = false;
};

EventDispatcher& events();

} // namespace engine
