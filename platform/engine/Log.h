#pragma once
// The engine's one log sink. Everything the program logs ends here; the executable prints it,
// tests read it back.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tovrane::engine {

enum class LogLevel { Info, Warning, Error };

// The kinds of logged message the log event reports; plain lines are Log, Warning or Error.
enum class LogType { Error, Assert, Warning, Log, Exception };

// One escaped exception, as the frame loop reports it.
struct UnhandledException {
    std::string message;
    std::string source;
    std::string stackTrace;
    std::string fullText;
    bool isTerminating = false;
};

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    using Output = std::function<void(LogLevel, std::string_view)>;

    static LogSink& Instance();

    void Write(LogLevel level, std::string_view text);

    // Shorthands for the platform layer's own lines.
    static void Info(std::string_view text) { Instance().Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Instance().Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Instance().Write(LogLevel::Error, text); }

    // The log event: every message with its stack trace and kind. Any-thread listeners run on the
    // thread that logged; main-thread listeners hear only what the main thread logged. Listeners run
    // outside the lock, so they may log again.
    using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;
    using ListenerId = std::uint64_t;
    ListenerId AddListener(Listener listener, bool anyThread);
    void RemoveListener(ListenerId id);
    void WriteMessage(LogType type, std::string_view message, std::string_view stackTrace = {});
    // The thread whose messages the main-thread listeners hear (the one that first used the sink).
    void SetMainThread(std::thread::id id);

    // Exceptions that escaped a frame, reported to whoever listens.
    using UnhandledListener = std::function<void(const UnhandledException&)>;
    ListenerId AddUnhandledListener(UnhandledListener listener);
    void RemoveUnhandledListener(ListenerId id);
    void ReportUnhandled(const UnhandledException& exception);

    // Where lines go besides the kept list (the executable prints them). None by default.
    void SetOutput(Output output);
    Output GetOutput() const;

    // Lines are kept only while capturing, so a long run does not grow without bound.
    void SetCapture(bool capture);
    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool anyThread;
    };
    struct UnhandledEntry {
        ListenerId id;
        UnhandledListener listener;
    };
    using Entries = std::vector<Entry>;

    mutable std::mutex mutex_;
    // Copied on change, so a write takes the list under the lock and calls it outside.
    std::shared_ptr<const Entries> listeners_ = std::make_shared<Entries>();
    std::vector<UnhandledEntry> unhandled_;
    ListenerId nextId_ = 0;
    std::thread::id mainThread_ = std::this_thread::get_id();
    Output output_;
    bool capture_ = false;
    std::vector<LogLine> lines_;
};

}  // namespace tovrane::engine
