#include "engine/actions/Easing.h"

#include "engine/core/Geometry.h"

#include <cmath>

namespace engine::ease {
namespace {

/// The curve played backwards: what eased in now eases out.
double reversed(const Easing& easing, double progress)
{
    return 1 - easing(1 - progress);
}

/// The curve for the first half, and its reverse for the second.
double mirrored(const Easing& easing, double progress)
{
    return progress < 0.5 ? easing(2 * progress) / 2 : 0.5 + reversed(easing, 2 * progress - 1) / 2;
}

double pullBack(double progress, double strength)
{
    return progress * progress * ((strength + 1) * progress - strength);
}

} // namespace

double sineIn(double progress)
{
    return 1 - std::cos(progress * pi / 2);
}

double sineOut(double progress)
{
    return reversed(sineIn, progress);
}

double sineInOut(double progress)
{
    return mirrored(sineIn, progress);
}

double exponentialIn(double progress)
{
    return progress <= 0 ? 0 : std::exp2(10 * (progress - 1));
}

double exponentialOut(double progress)
{
    return reversed(exponentialIn, progress);
}

double exponentialInOut(double progress)
{
    return mirrored(exponentialIn, progress);
}

double backIn(double progress)
{
    return pullBack(progress, 1.7); // overshoots by a tenth
}

double backOut(double progress)
{
    return reversed(backIn, progress);
}

double backInOut(double progress)
{
    return mirrored([](double half) { return pullBack(half, 2.6); }, progress);
}

double bounceOut(double progress)
{
    // A fall, then three bounces, each half as long as the one before; time counts in falls.
    double time = progress * 2.75;
    double reach = 1;
    while (time > reach && reach > 0.125) {
        time -= reach * 1.5;
        reach /= 2;
    }
    return 1 - reach * reach + time * time;
}

Easing in(double rate)
{
    return [rate](double progress) { return std::pow(progress, rate); };
}

Easing out(double rate)
{
    return in(1 / rate);
}

Easing inOut(double rate)
{
    return [rate](double progress) { return mirrored(in(rate), progress); };
}

Easing elasticIn(double period)
{
    return [period](double progress) { return exponentialIn(progress) * std::cos((1 - progress) * 2 * pi / period); };
}

Easing elasticOut(double period)
{
    return [period](double progress) { return reversed(elasticIn(period), progress); };
}

} // namespace engine::ease
