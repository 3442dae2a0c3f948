#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogPriority { Debug, Info, Warn, Error };

// Receives each finished log line; set by the program (stderr) and by tests (capture).
using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& line)>;

// Writes one printf-formatted line under the game's tag at debug priority. Safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes one printf-formatted line with a tag and a priority. Safe from any thread.
void logTagged(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Replaces the sink (nullptr restores the default, stderr); returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace eng
