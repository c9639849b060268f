#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <optional>
#include <vector>

namespace shell {

/// Keeps the log's lines for as long as it lives.
class LogRecorder {
public:
    /// Lines of that level and above are also written to the standard error stream.
    explicit LogRecorder(std::optional<engine::LogLevel> echoed = {});
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// The texts of all levels, from the line of that index on.
    std::vector<std::string> getLines(std::size_t first = 0) const;
    /// The texts of the faults since the last call.
    std::vector<std::string> takeFaults();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> faults;
};

} // namespace shell
