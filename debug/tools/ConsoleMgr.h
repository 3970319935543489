#pragma once
// Captures everything the app logs. With log files on (a debug channel) each line goes to the
// launch's "Received_<time>.log" and each escaped exception to "Unhandled_<time>.log" in "Log/";
// in every build each error and exception goes to the native side as an error report.
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/singleton/Singleton.h"
#include "platform/engine/Log.h"

namespace tovrane {

class ConsoleMgr : public Singleton<ConsoleMgr> {
public:
    static constexpr const char* kInfo = "INFO";
    static constexpr const char* kWarn = "WARN";
    static constexpr const char* kError = "ERROR";
    static constexpr const char* kDebug = "DEBUG";
    static constexpr const char* kEndReport = "|->EndReportError";

    ~ConsoleMgr() override;
    void Init() override;
    void DisposeBefore() override;
    void Dispose() override;

    static bool IsLogFileEnabled();
    // The launch's file name part ("yyyy-MM-dd_HH.mm.ss", local time) of a UTC moment.
    static std::string LaunchStamp(std::int64_t utcMillis);
    // "HH:mm:ss" of now, local time.
    static std::string LongTime();
    static const char* LevelTag(engine::LogType type);
    static const char* TypeName(engine::LogType type);

    void OnLogReceived(std::string_view message, std::string_view stackTrace, engine::LogType type);
    void OnUnresolvedException(const engine::UnhandledException& exception);

    const std::string& ReceivedPath() const { return receivedPath_; }
    const std::string& UnhandledPath() const { return unhandledPath_; }
    // Whether lines still go to the file (off after the first failed write).
    bool Writing() const;
    // Replaces the received writer (closed with the manager), such as by a device that fails.
    void WriteReceivedTo(std::FILE* file);

private:
    void CloseFiles();
    // LongTime, kept for the second it names; under the lock.
    const std::string& LongTimeNow();
    void Unsubscribe();

    mutable std::mutex mutex_;
    std::string receivedBuilder_;
    std::string unhandledBuilder_;
    std::FILE* received_ = nullptr;
    std::FILE* unhandled_ = nullptr;
    std::string receivedPath_;
    std::string unhandledPath_;
    std::string timeText_;
    std::int64_t timeSecond_ = 0;
    engine::LogSink::ListenerId logListener_ = 0;
    engine::LogSink::ListenerId exceptionListener_ = 0;
    std::atomic<bool> disposed_ = false;
};

}  // namespace tovrane
