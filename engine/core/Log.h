#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel {
    Debug,
    Error, ///< the world let us down: a full disk, a missing service
    Fault, ///< we let ourselves down: a failed assertion, a broken package file, a graphics error
};

struct LogEntry {
    LogLevel level;
    std::string tag;
    std::string text;
};

/// Sends every line to the sink, one at a time, from whichever thread logs it. Without a sink, all but debug
/// lines go to the standard error stream.
void setLogSink(std::function<void(const LogEntry&)> sink);

void writeLog(LogLevel level, const std::string& tag, const std::string& text);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Logs a fault for a package file that is missing or cannot be understood, once for each path.
void reportBrokenFile(const std::string& path, const std::string& reason);

/// An assertion that logs and lets the program go on. Returns the condition: `if (!expect(...)) return;`.
bool expect(bool condition, const std::string& message, const char* file = __builtin_FILE(),
            const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

} // namespace engine
