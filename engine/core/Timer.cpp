/*
 * Turns frame times into ticks at a set interval. A Timer creates its Ticker once and enrols it
 * with the scheduler, whose frame number also keeps a new ticker still during its first frame.
 */
#include "engine/core/Timer.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Ticker::Ticker(double seconds, Tick onTick)
    : interval(seconds), tick(std::move(onTick)), birthFrame(scheduler().getFrame())
{}

void Ticker::advance(double seconds)
{
    if (paused || birthFrame == scheduler().getFrame())
        return;
    // A timer set to the frame interval must not skip the frames that come a little early.
    const double tolerance = interval < seconds * 1.5 ? seconds / 2 : 1e-6;
    sinceTick += seconds;
    if (sinceTick + overshoot < interval - tolerance)
        return;
    // Lateness shortens the next wait, by one interval at most. With an interval of 0.1 and frames
    // of 0.03, the fourth frame ticks at 0.12 and carries 0.02 over, so the next tick needs only
    // three frames.
    overshoot = std::clamp(sinceTick + overshoot - interval, 0.0, interval);
    tick(std::exchange(sinceTick, 0));
}

void Timer::start(double interval, Ticker::Tick tick)
{
    if (ticker) {
        ticker->interval = interval;
        ticker->tick = std::move(tick);
        return;
    }
    ticker = create<Ticker>(interval, std::move(tick));
    scheduler().enrol(ticker);
}

void Timer::stop()
{
    // The release pool or the scheduler may hold the ticker a little longer; paused, it can no
    // longer tick.
    pause();
    ticker = nullptr;
}

void Timer::pause()
{
    if (ticker)
        ticker->paused = true;
}

void Timer::resume()
{
    if (ticker)
        ticker->paused = false;
}

} // namespace engine
