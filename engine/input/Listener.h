#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {

class Node;

/// One finger, in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back = 6, Menu = 7 };

/// In units of gravity; x is positive when the device's right side is lowered.
struct Acceleration {
    double x = 0, y = 0, z = 0;
};

/// Hears events from when it is attached until it is detached or destroyed. The dispatcher does not own it: keep
/// it in a `Ref` beside whatever its callbacks use, or let a node own it through `Node::listen`.
/// Order of hearing: negative fixed priorities, nodes from front to back, positive fixed priorities.
class Listener : public Object {
public:
    /// Hears at the node's place in the drawing order while the node is on stage, even when it is hidden.
    void attachTo(Node* target);
    /// Hears at a fixed priority other than 0, whatever is on stage.
    void attachAt(int fixedPriority);
    void detach();
    bool isAttached() const { return attached; }

    bool enabled = true;

private:
    friend class EventDispatcher;

    bool isHearing() const;

    Weak<Node> node;
    int priority = 0;
    bool attached = false;
};

/// Hears fingers one by one. Only a touch that `onBegan` claims by returning true is reported further.
class TouchListener final : public Listener {
public:
    Callback<bool(const Touch&)> onBegan;
    Callback<void(const Touch&)> onMoved;
    Callback<void(const Touch&)> onEnded;
    Callback<void(const Touch&)> onCancelled;
    /// Keeps a claimed touch from later listeners.
    bool swallows = false;
};

/// Hears, after all one-by-one listeners, the fingers of each event that none of them swallowed.
class MultiTouchListener final : public Listener {
public:
    Callback<void(const std::vector<Touch>&)> onBegan;
    Callback<void(const std::vector<Touch>&)> onMoved;
    Callback<void(const std::vector<Touch>&)> onEnded;
    Callback<void(const std::vector<Touch>&)> onCancelled;
};

class KeyListener final : public Listener {
public:
    Callback<void(Key)> onPressed;
    Callback<void(Key)> onReleased;
};

/// Hears once a frame while the accelerometer is switched on.
class AccelerationListener final : public Listener {
public:
    Callback<void(const Acceleration&)> onAcceleration;
};

/// Hears the custom event of one name.
class CustomListener final : public Listener {
public:
    CustomListener(std::string name, Callback<> callback) : eventName(std::move(name)), onEvent(std::move(callback)) {}

    const std::string eventName;
    Callback<> onEvent;
};

} // namespace engine
