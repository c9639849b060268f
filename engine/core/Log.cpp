/*
 * Collects log lines from all threads and hands them to one sink, or writes them to the standard
 * error stream while none is set. The printf-style functions build their text first and then go
 * through writeLog, as do assertions and broken-file reports, so the lock there puts all lines in
 * a single order. The shared state is one process-wide record, built on first use.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct Logbook {
    // Recursive because reportBrokenFile still holds it while calling writeLog, and because a sink
    // that logs comes back in on the same thread.
    std::recursive_mutex mutex;
    std::function<void(const LogEntry&)> sink;
    std::set<std::string> brokenFiles;
};

Logbook& logbook()
{
    static auto& book = *new Logbook; // never destroyed: other threads may log during exit
    return book;
}

std::string formatList(const char* format, va_list arguments)
{
    // Formatting uses up a va_list, so the measuring pass gets a copy. A format error gives a
    // negative length, which ends as an empty text.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text(length > 0 ? length : 0, '\0');
    // The extra byte is for the terminating zero, which lands on the one that the string keeps
    // past its end: for "abc" the size is 3 and 4 bytes are offered.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

} // namespace

void setLogSink(std::function<void(const LogEntry&)> sink)
{
    const std::scoped_lock lock(logbook().mutex);
    logbook().sink = std::move(sink);
}

void writeLog(LogLevel level, const std::string& tag, const std::string& text)
{
    const std::scoped_lock lock(logbook().mutex);
    if (logbook().sink)
        logbook().sink({level, tag, text});
    else if (level != LogLevel::Debug)
        std::fprintf(stderr, "%s%s%s\n", tag.c_str(), tag.empty() ? "" : ": ", text.c_str());
}

void logDebug(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeLog(LogLevel::Debug, "", formatList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeLog(LogLevel::Error, "", formatList(format, arguments));
    va_end(arguments);
}

std::string formatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

void reportBrokenFile(const std::string& path, const std::string& reason)
{
    const std::scoped_lock lock(logbook().mutex);
    if (logbook().brokenFiles.insert(path).second)
        writeLog(LogLevel::Fault, "", "Cannot load " + path + ": " + reason);
}

bool expect(bool condition, const std::string& message, const char* file, const char* function, int line)
{
    if (!condition) {
        writeLog(LogLevel::Fault, "", "Assert failed: " + message);
        logError("%s function:%s line:%d", file, function, line);
    }
    return condition;
}

} // namespace engine
