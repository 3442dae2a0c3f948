/*
 * Formats each line on the calling thread, then delivers it under one mutex to the installed sink,
 * or to stderr when there is none. The same mutex guards replacing the sink, so lines come out
 * whole and one at a time.
 */
#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

// Use the returned reference only while holding sinkMutex().
LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

std::string vformat(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // This first pass only measures the text. It uses up its va_list, so it runs on a copy and
    // leaves `args` for the second pass.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Empty text gives 0 and a formatting error a negative count; both become an empty line.
    if (n <= 0)
        return {};
    std::vector<char> buf(std::size_t(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), std::size_t(n));
}

void emit(LogPriority priority, const char* tag, std::string line)
{
    // The lock is held while the sink runs, so a sink must not log or call setLogSink():
    // std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(priority, tag, line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    emit(LogPriority::Debug, "tobble", std::move(line));
}

void logTagged(LogPriority priority, const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string line = vformat(format, args);
    va_end(args);
    emit(priority, tag, std::move(line));
}

LogSink setLogSink(LogSink sink)
{
    // Waits for a line being delivered, so the old sink gets no more calls from here once this
    // returns.
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

} // namespace eng
