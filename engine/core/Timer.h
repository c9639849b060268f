#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace engine {

/// Counts frame time and says when an interval has passed: the clockwork of every timer.
class Ticker final : public Object {
public:
    /// Receives the seconds since it was last called.
    using Tick = Callback<void(double)>;

    Ticker(double seconds, Tick onTick);

    /// Ticks at most once, and not in the frame in which the ticker was made. An interval of 0 ticks every frame.
    void advance(double seconds);

    double interval;
    Tick tick;
    bool paused = false;

private:
    double sinceTick = 0;
    double overshoot = 0;
    unsigned long birthFrame;
};

/// A repeating timer that is tied to no node: it runs whatever is on stage, and ends when it is destroyed.
/// For a timer that waits while a node is off stage, see `Node::schedule`.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starting a running timer changes its interval and function but keeps its count and its pause.
    void start(double interval, Ticker::Tick tick);
    void stop();
    void pause();
    void resume();
    bool isStarted() const { return ticker != nullptr; }

private:
    Ref<Ticker> ticker;
};

} // namespace engine
