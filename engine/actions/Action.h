#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Actions are made by the functions of Actions.h and given to
/// `Node::run`. A new kind overrides `update`, and `startWithTarget` if it starts from the node's state.
class Action : public Object {
public:
    explicit Action(double seconds = 0) : duration(seconds > 0 ? seconds : 0) {}

    /// Infinite for an endless action.
    double getDuration() const { return duration; }
    Node* getTarget() const { return target; }

    /// Called just before the first update, and again for each repetition. Overrides call the base first.
    virtual void startWithTarget(Node* node) { target = node; }
    /// `progress` runs from 0 to 1, and beyond them under an easing that overshoots. An action without duration
    /// gets one update, with 1.
    virtual void update(double /*progress*/) {}
    /// Brings the action to that many seconds after its start. Actions made of others override this.
    virtual void seek(double seconds) { update(duration > 0 ? seconds / duration : 1); }

protected:
    void setDuration(double seconds) { duration = seconds > 0 ? seconds : 0; }
    /// Makes `part` share this action's fate: it is stopped when this one is.
    void adopt(Action* part) { part->whole = this; }
    bool isStopped() const { return whole ? whole->isStopped() : stopped; }
    /// Whether `seconds` has reached `end`, forgiving the rounding of summed frame times.
    static bool reaches(double seconds, double end) { return seconds >= end - 1e-6; }

private:
    friend class Node;

    /// Returns true when the action is over.
    bool step(Node* node, double seconds);

    Node* target = nullptr;
    Action* whole = nullptr;
    double duration;
    double elapsed = 0;
    unsigned long runFrame = 0;
    bool started = false;
    bool stopped = false;
};

} // namespace engine
