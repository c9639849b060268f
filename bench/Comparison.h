#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace bench {

struct Contender {
    std::string name;
    std::function<void()> work;
    /// Runs before each round of work, and is not timed.
    std::function<void()> prepare = [] {};
};

/// Runs the two by turns, so that a busy machine slows both alike. Reports the median milliseconds of each, and as
/// `ratio` the median of the subject's time over the yardstick's in the same round.
void compare(benchmark::State& state, const Contender& subject, const Contender& yardstick);

} // namespace bench
