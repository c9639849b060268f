/*
 * Collects the real time of update and drawing for each drawn frame and sums it up as JSON. Update
 * time gathers over several timeUpdate calls until endUpdate closes it, and timeDrawing then books
 * it together with the drawing. The updates of frames that are not drawn are overwritten by the
 * next endUpdate and do not reach the figures.
 */
#include "tools/autoplay/Statistics.h"

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Host.h"
#include "tools/autoplay/FloorFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

namespace autoplay {

using namespace engine;

namespace {

constexpr double bytesPerMb = 1024 * 1024;

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double percent)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // Takes the nearest rank: of 10 values, percent 99 gives ceil(9.9) - 1 = 9, the largest, and
    // 50 gives index 4. The percent has to be above 0, or the index would wrap around.
    return values[static_cast<std::size_t>(std::ceil(percent * static_cast<double>(values.size()) / 100)) - 1];
}

/// Asks the kernel, so that loading the libraries counts too.
double millisecondsSinceProcessStart()
{
    constexpr int fieldsFromNameToStart = 20;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    // The process name stands in parentheses and may itself contain blanks or a parenthesis, so
    // counting starts after the last one.
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string startTicks;
    for (int field = 0; field < fieldsFromNameToStart; ++field)
        fields >> startTicks;

    timespec now{};
    // The kernel counts the start time from boot, so the clock has to do the same. At 100 ticks a
    // second, 12345 ticks are 123.45 s; at 124.05 s the result is 550 + 50 = 600 ms.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startSeconds = std::stod(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) - startSeconds) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this figure in kilobytes.
    return static_cast<double>(usage.ru_maxrss) * 1024 / bytesPerMb;
}

double measureFloorMs()
{
    const FloorFrame floor(host().getSurfaceSize());
    // An odd count has a true middle: ceil(150.5) - 1 = 150, with 150 values on either side.
    std::vector<double> times(301);
    std::ranges::generate(times, [&] { return millisecondsOf([&] { floor.draw(); }); });
    return percentile(times, 50);
}

} // namespace

void Statistics::timeUpdate(const std::function<void()>& work)
{
    comingUpdateMs += millisecondsOf(work);
}

void Statistics::endUpdate()
{
    // With 1 ms for a touch and 3 ms for the advance, the frame gets 4 ms and the next one starts
    // from 0.
    lastUpdateMs = std::exchange(comingUpdateMs, 0);
}

void Statistics::timeDrawing(const std::function<void()>& work)
{
    frameMs.push_back(lastUpdateMs + millisecondsOf(work));
    updateMs.push_back(lastUpdateMs);
    mostDrawCalls = std::max(mostDrawCalls, renderer().getDrawCallCount());
    if (frameMs.size() == 1)
        firstFrameMs = millisecondsSinceProcessStart();
}

std::string Statistics::toJson() const
{
    const double peakMb = peakMemoryMb(); // before the floor's context adds to it
    return formatted(R"({"frame_ms_p50": %.3f, "frame_ms_p99": %.3f, "frame_ms_max": %.3f, "update_ms_p99": %.3f, )"
                     R"("draw_calls_max": %d, "floor_ms": %.3f, "first_frame_ms": %.0f, "peak_rss_mb": %.1f, )"
                     R"("live_objects": %d, "texture_mb": %.2f})",
                     percentile(frameMs, 50), percentile(frameMs, 99), percentile(frameMs, 100),
                     percentile(updateMs, 99), mostDrawCalls, measureFloorMs(), firstFrameMs, peakMb,
                     Object::getLiveCount(), static_cast<double>(Texture::getLiveBytes()) / bytesPerMb);
}

} // namespace autoplay
