#include "shell/headless/LogRecorder.h"

#include <cstdio>
#include <utility>

namespace shell {

LogRecorder::LogRecorder(std::optional<engine::LogLevel> echoed)
{
    engine::setLogSink([this, echoed](const engine::LogEntry& entry) {
        const std::scoped_lock lock(mutex);
        lines.push_back(entry.text);
        if (entry.level == engine::LogLevel::Fault)
            faults.push_back(entry.text);
        if (echoed && entry.level >= *echoed)
            std::fprintf(stderr, "%s\n", entry.text.c_str());
    });
}

LogRecorder::~LogRecorder()
{
    engine::setLogSink({});
}

std::vector<std::string> LogRecorder::getLines(std::size_t first) const
{
    const std::scoped_lock lock(mutex);
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())), lines.end()};
}

std::vector<std::string> LogRecorder::takeFaults()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(faults, {});
}

} // namespace shell
