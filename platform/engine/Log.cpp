/*
 * Passes each message through WriteMessage, which under one mutex keeps the line if capturing and
 * takes a snapshot of the output and the listeners, then calls them with the mutex free. Write
 * only turns its level into a type first. Unhandled exceptions travel apart, through their own
 * listener list, though both lists draw ids from one counter.
 */
#include "platform/engine/Log.h"

namespace tovrane::engine {

LogSink& LogSink::Instance() {
    static LogSink sink;
    return sink;
}

namespace {
LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Error: return LogType::Error;
        default: return LogType::Log;
    }
}

LogLevel LevelOf(LogType type) {
    switch (type) {
        case LogType::Warning: return LogLevel::Warning;
        case LogType::Log: return LogLevel::Info;
        // Assert and Exception have no level of their own, so they are kept and printed as Error,
        // while listeners still receive the exact type.
        default: return LogLevel::Error;
    }
}
}  // namespace

void LogSink::Write(LogLevel level, std::string_view text) { WriteMessage(TypeOf(level), text); }

void LogSink::WriteMessage(LogType type, std::string_view message, std::string_view stackTrace) {
    const LogLevel level = LevelOf(type);
    Output output;
    std::shared_ptr<const Entries> listeners;
    bool onMain = false;
    {
        std::lock_guard lock(mutex_);
        if (capture_) lines_.push_back({level, std::string(message)});
        output = output_;
        // Taking the pointer keeps this version of the list alive for the loop below. A listener
        // removed by another thread in the meantime can therefore still be called by this write.
        listeners = listeners_;
        onMain = std::this_thread::get_id() == mainThread_;
    }
    // Printed outside the lock so an output that logs again cannot deadlock.
    if (output) output(level, message);
    for (const auto& entry : *listeners)
        if (entry.anyThread || onMain) entry.listener(message, stackTrace, type);
}

LogSink::ListenerId LogSink::AddListener(Listener listener, bool anyThread) {
    std::lock_guard lock(mutex_);
    // The current list is never edited in place, because a write may be walking it outside the
    // lock. A changed copy replaces the pointer instead.
    auto next = std::make_shared<Entries>(*listeners_);
    // The counter starts at 0 and is raised first, so the first id handed out is 1.
    next->push_back({++nextId_, std::move(listener), anyThread});
    listeners_ = std::move(next);
    return nextId_;
}

void LogSink::RemoveListener(ListenerId id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<Entries>(*listeners_);
    std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
    listeners_ = std::move(next);
}

void LogSink::SetMainThread(std::thread::id id) {
    std::lock_guard lock(mutex_);
    mainThread_ = id;
}

LogSink::ListenerId LogSink::AddUnhandledListener(UnhandledListener listener) {
    std::lock_guard lock(mutex_);
    unhandled_.push_back({++nextId_, std::move(listener)});
    return nextId_;
}

void LogSink::RemoveUnhandledListener(ListenerId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(unhandled_, [id](const UnhandledEntry& entry) { return entry.id == id; });
}

void LogSink::ReportUnhandled(const UnhandledException& exception) {
    std::vector<UnhandledEntry> listeners;
    {
        std::lock_guard lock(mutex_);
        // Copied so the calls run without the lock. The mutex is not recursive, so a listener that
        // logs or removes itself would otherwise deadlock.
        listeners = unhandled_;
    }
    for (const auto& entry : listeners) entry.listener(exception);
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
    // The caller gets a copy, which stays readable while other threads go on logging.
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
