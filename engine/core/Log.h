#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace vortland {

enum class Severity {
    trace,   ///< for developers; printed only when VORTLAND_TRACE is set
    notice,  ///< worth a line, but nothing is wrong with the program or its content
    problem, ///< fails a test that did not expect it
};

using LogSink = std::function<void(Severity, const std::string&)>;

/// Sends all lines to `sink`, or to standard error again when it is empty.
void setLogSink(LogSink sink);

/// May be called on any thread.
void logLine(Severity severity, const std::string& line);

template <class... Args>
void logTrace(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::trace, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logNotice(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::notice, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logProblem(fmt::format_string<Args...> format, Args&&... args) {
    logLine(Severity::problem, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vortland
