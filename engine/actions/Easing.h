#pragma once

#include <functional>

namespace engine {

/// Reshapes progress; it maps 0 to 0 and 1 to 1.
using Easing = std::function<double(double)>;

namespace ease {

double sineIn(double progress);
double sineOut(double progress);
double sineInOut(double progress);
double exponentialIn(double progress);
double exponentialOut(double progress);
double exponentialInOut(double progress);
double backIn(double progress);
double backOut(double progress);
double backInOut(double progress);
double bounceOut(double progress);

/// Progress to the power of `rate`, and its counterparts.
Easing in(double rate);
Easing out(double rate);
Easing inOut(double rate);
Easing elasticIn(double period = 0.3);
Easing elasticOut(double period = 0.3);

} // namespace ease
} // namespace engine
