#include "platform/engine/Log.h"

namespace tovrane::engine {

LogSink& LogSink::Instance() {
    static LogSink sink;
    return sink;
}

void LogSink::Write(LogLevel level, std::string_view text) {
    Output output;
    {
        std::lock_guard lock(mutex_);
        if (capture_) lines_.push_back({level, std::string(text)});
        output = output_;
    }
    // Printed outside the lock so an output that logs again cannot deadlock.
    if (output) output(level, text);
}

void LogSink::SetOutput(Output output) {
    std::lock_guard lock(mutex_);
    output_ = std::move(output);
}

LogSink::Output LogSink::GetOutput() const {
    std::lock_guard lock(mutex_);
    return output_;
}

void LogSink::SetCapture(bool capture) {
    std::lock_guard lock(mutex_);
    capture_ = capture;
}

std::vector<LogLine> LogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogSink::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace tovrane::engine
