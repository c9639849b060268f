/*
 * Times two contenders in alternation and condenses the rounds into medians, which a few disturbed
 * rounds hardly move.
 */
#include "bench/Comparison.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {
namespace {

double millisecondsOf(const Contender& contender)
{
    // Stays ahead of the clock's start, which keeps the preparation out of the result.
    contender.prepare();
    const auto start = std::chrono::steady_clock::now();
    contender.work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Of 300 sorted values this takes index 150, the upper of the middle two. An empty list has no
    // such element, so at least one round must have run.
    return values[values.size() / 2];
}

} // namespace

void compare(benchmark::State& state, const Contender& subject, const Contender& yardstick)
{
    std::vector<double> subjectTimes, yardstickTimes, ratios;
    while (state.KeepRunning()) {
        subjectTimes.push_back(millisecondsOf(subject));
        yardstickTimes.push_back(millisecondsOf(yardstick));
        ratios.push_back(subjectTimes.back() / yardstickTimes.back());
    }
    state.counters[subject.name + "_ms"] = medianOf(subjectTimes);
    state.counters[yardstick.name + "_ms"] = medianOf(yardstickTimes);
    state.counters["ratio"] = medianOf(ratios);
}

} // namespace bench
