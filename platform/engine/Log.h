#pragma once
// The engine's one log sink. Everything the program logs ends here; the executable prints it,
// tests read it back.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::engine {

enum class LogLevel { Info, Warning, Error };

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

    // Where lines go besides the kept list (the executable prints them). None by default.
    void SetOutput(Output output);
    Output GetOutput() const;

    // Lines are kept only while capturing, so a long run does not grow without bound.
    void SetCapture(bool capture);
    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    Output output_;
    bool capture_ = false;
    std::vector<LogLine> lines_;
};

}  // namespace tovrane::engine
