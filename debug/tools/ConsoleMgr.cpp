#include "debug/tools/ConsoleMgr.h"

#include <any>
#include <cerrno>
#include <cstring>

#include "framework/clock/TimeSource.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/text/Format.h"
#include "framework/time/DateTime.h"
#include "services/files/AppPath.h"
#include "services/files/PathHelper.h"

namespace tovrane {

namespace {
// True while this thread writes a line of its own, so a line the write logs is not written again.
thread_local bool tInsideCapture = false;

DateTime LocalDateTime(std::int64_t utcMillis) {
    const std::int64_t secs = utcMillis >= 0 ? utcMillis / 1000 : (utcMillis - 999) / 1000;
    return DateTime::FromMicros(utcMillis * 1000 + std::int64_t{TimeSource::UtcOffsetSeconds(secs)} * 1'000'000);
}

// Writes one line and flushes; on failure the answer is the device's reason.
std::string WriteLine(std::FILE* file, const std::string& line) {
    errno = 0;
    if (std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF && std::fflush(file) == 0) return {};
    return errno ? std::strerror(errno) : "write failed";
}

}  // namespace

ConsoleMgr::~ConsoleMgr() {
    Unsubscribe();
    CloseFiles();
}

bool ConsoleMgr::IsLogFileEnabled() { return AppSetting::IsDebugChannel; }

std::string ConsoleMgr::LaunchStamp(std::int64_t utcMillis) {
    return LocalDateTime(utcMillis).ToString("yyyy-MM-dd_HH.mm.ss");
}

std::string ConsoleMgr::LongTime() { return LocalDateTime(TimeSource::UtcNowMillis()).ToString("HH:mm:ss"); }

const std::string& ConsoleMgr::LongTimeNow() {
    // Lines come many to a second: the text is made once a second.
    const std::int64_t second = TimeSource::UtcNowMillis() / 1000;
    if (second != timeSecond_ || timeText_.empty()) {
        timeSecond_ = second;
        timeText_ = LongTime();
    }
    return timeText_;
}

const char* ConsoleMgr::LevelTag(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception: return kError;
        case engine::LogType::Assert: return kDebug;
        case engine::LogType::Warning: return kWarn;
        case engine::LogType::Log: return kInfo;
    }
    return "";
}

const char* ConsoleMgr::TypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return "Error";
        case engine::LogType::Assert: return "Assert";
        case engine::LogType::Warning: return "Warning";
        case engine::LogType::Log: return "Log";
        case engine::LogType::Exception: return "Exception";
    }
    return "";
}

void ConsoleMgr::Init() {
    Singleton<ConsoleMgr>::Init();
    disposed_ = false;
    if (IsLogFileEnabled()) {
        // From the engine's data folder of now, which a restart or a test may have moved.
        const std::string root = PathHelper::GetPersistentRoot();
        const std::string folder = root + "Log/";
        PathHelper::RecreateInside(folder, root);
        const std::string stamp = LaunchStamp(TimeSource::UtcNowMillis());
        std::lock_guard lock(mutex_);
        CloseFiles();
        receivedBuilder_.reserve(4096);
        unhandledBuilder_.reserve(4096);
        receivedPath_ = folder + AppPath::receivedLogPrefix + stamp + AppPath::logExtension;
        unhandledPath_ = folder + AppPath::unhandledLogPrefix + stamp + AppPath::logExtension;
        received_ = std::fopen(receivedPath_.c_str(), "w");
        unhandled_ = std::fopen(unhandledPath_.c_str(), "w");
    }
    auto& sink = engine::LogSink::Instance();
    if (!logListener_)
        logListener_ = sink.AddListener(
            [this](std::string_view message, std::string_view stack, engine::LogType type) {
                OnLogReceived(message, stack, type);
            },
            true);
    if (!exceptionListener_)
        exceptionListener_ =
            sink.AddUnhandledListener([this](const engine::UnhandledException& e) { OnUnresolvedException(e); });
}

void ConsoleMgr::DisposeBefore() {
    Singleton<ConsoleMgr>::DisposeBefore();
    disposed_ = true;
}

void ConsoleMgr::Dispose() {
    disposed_ = true;
    {
        std::lock_guard lock(mutex_);
        receivedBuilder_.clear();
        unhandledBuilder_.clear();
        CloseFiles();
    }
    Unsubscribe();
    Singleton<ConsoleMgr>::Dispose();
}

void ConsoleMgr::CloseFiles() {
    if (received_) std::fclose(received_);
    if (unhandled_) std::fclose(unhandled_);
    received_ = unhandled_ = nullptr;
}

void ConsoleMgr::Unsubscribe() {
    auto& sink = engine::LogSink::Instance();
    if (logListener_) sink.RemoveListener(logListener_);
    if (exceptionListener_) sink.RemoveUnhandledListener(exceptionListener_);
    logListener_ = exceptionListener_ = 0;
}

bool ConsoleMgr::Writing() const {
    std::lock_guard lock(mutex_);
    return received_ != nullptr;
}

void ConsoleMgr::WriteReceivedTo(std::FILE* file) {
    std::lock_guard lock(mutex_);
    if (received_) std::fclose(received_);
    received_ = file;
}

void ConsoleMgr::OnLogReceived(std::string_view message, std::string_view stackTrace, engine::LogType type) {
    if (disposed_) return;
    std::string text(message);
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        text.append("\n").append(stackTrace).append(kEndReport);
        const char* prefix = type == engine::LogType::Error ? "ERROR: " : "EXCEPTION: ";
        ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::OnReportError, std::any(prefix + text));
    }
    if (tInsideCapture || !IsLogFileEnabled()) return;
    if (type == engine::LogType::Assert || type == engine::LogType::Warning) text.append("\n").append(stackTrace);
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        if (!received_) return;
        receivedBuilder_.clear();
        receivedBuilder_.append("[").append(LongTimeNow()).append("] [").append(LevelTag(type)).append("] (");
        receivedBuilder_.append(TypeName(type)).append("): ").append(text);
        failure = WriteLine(received_, receivedBuilder_);
        if (!failure.empty()) {
            // An unwritable file stays unwritable: one error line, then no more attempts.
            std::fclose(received_);
            received_ = nullptr;
        }
    }
    if (failure.empty()) return;
    tInsideCapture = true;
    LogUtil::LogError(
        Format("[ConsoleMgr]OnLogReceivedCallback Exception:{0}\nLogType: {1} Log: {2}", failure, TypeName(type), text));
    tInsideCapture = false;
}

void ConsoleMgr::OnUnresolvedException(const engine::UnhandledException& exception) {
    if (disposed_ || !IsLogFileEnabled()) return;
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        if (!unhandled_) return;
        unhandledBuilder_.clear();
        unhandledBuilder_.append("[").append(LongTime()).append("] [ERROR] (UnresolvedException): \n");
        unhandledBuilder_.append("ExceptionMessage:").append(exception.message);
        unhandledBuilder_.append(" IsTerminating:").append(exception.isTerminating ? "True" : "False").append("\n");
        unhandledBuilder_.append("ExceptionSource:").append(exception.source);
        unhandledBuilder_.append(" ExceptionStackTrace:").append(exception.stackTrace).append("\n");
        unhandledBuilder_.append("Exception:").append(exception.fullText);
        failure = WriteLine(unhandled_, unhandledBuilder_);
        if (!failure.empty()) {
            std::fclose(unhandled_);
            unhandled_ = nullptr;
        }
    }
    if (failure.empty()) return;
    tInsideCapture = true;
    LogUtil::LogError(Format("[ConsoleMgr]OnUnresolvedExceptionCallback Exception:{0}", failure));
    tInsideCapture = false;
}

}  // namespace tovrane
