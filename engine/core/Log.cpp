/*
 * Hands log lines to the installed sink, or to standard error when there is none. One
 * non-recursive mutex guards the sink and is held while it runs, so a sink must not log or call
 * setLogSink() itself.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace vortland {
namespace {

std::mutex logMutex;
LogSink logSink;

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void logLine(Severity severity, const std::string& line) {
    static const bool tracing = std::getenv("VORTLAND_TRACE") != nullptr;
    const std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(severity, line);
    } else if (severity != Severity::trace || tracing) {
        std::fprintf(stderr, "vortland: %s\n", line.c_str());
    }
}

} // namespace vortland
