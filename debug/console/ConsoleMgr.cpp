/*
 * Copies the game's log output into a bounded memory buffer and a capture file while still passing
 * it on. Init puts Capture in front of the sink's current output, and Dispose puts that output
 * back. The tapped_ flag pairs the two, so neither takes effect twice in a row.
 */
#include "debug/console/ConsoleMgr.h"

#include <filesystem>

#include "framework/clock/TimeSource.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/text/Format.h"
#include "platform/engine/Application.h"

namespace tovrane {

namespace {
// The buffer keeps the latest lines only, so a long session does not grow without bound.
constexpr std::size_t kBufferLines = 2000;

const char* LevelMark(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return "[WARNING] ";
        case engine::LogLevel::Error: return "[ERROR] ";
        default: return "";
    }
}
}  // namespace

std::string ConsoleMgr::CaptureName(std::int64_t unixMillis) {
    std::int64_t secs = unixMillis / 1000;
    std::int64_t local = secs + TimeSource::UtcOffsetSeconds(secs);
    std::int64_t days = local / 86400;
    std::int64_t rem = local % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: -18000 s becomes day -1
    // with 68400 s left, 19:00.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    std::int64_t z = days + 719468;
    // Eras are 400 years of 146097 days, counted from 1 March so the leap day falls last. Day 0
    // gives era 4, yoe 369, doy 306, hence 1970-01-01.
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before.
    if (m <= 2) ++y;
    return Format("{0:D4}-{1:D2}-{2:D2}_{3:D2}.{4:D2}.{5:D2}", y, m, d, rem / 3600, rem / 60 % 60, rem % 60);
}

void ConsoleMgr::Init() {
    Singleton<ConsoleMgr>::Init();
    // A second tap would save Capture as its own previous output and recurse endlessly.
    if (!AppSetting::EnableConsoleLog || tapped_) return;
    std::filesystem::path folder = std::filesystem::path(engine::Application::persistentDataPath()) / "Console";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    path_ = (folder / (CaptureName(TimeSource::UtcNowMillis()) + ".log")).string();
    file_.open(path_, std::ios::app);
    // Logged before the tap, so it reaches only the earlier output; buffering still goes ahead.
    if (!file_) LogUtil::LogWarning("[ConsoleMgr]Cannot open the capture file");
    auto& sink = engine::LogSink::Instance();
    previous_ = sink.GetOutput();
    sink.SetOutput([this](engine::LogLevel level, std::string_view text) { Capture(level, text); });
    tapped_ = true;
}

void ConsoleMgr::Capture(engine::LogLevel level, std::string_view text) {
    if (previous_) previous_(level, text);
    std::string line = std::string(LevelMark(level)) + std::string(text);
    // Dropping 1000 lines at once avoids shifting the buffer on every new line.
    if (buffer_.size() >= kBufferLines) buffer_.erase(buffer_.begin(), buffer_.begin() + kBufferLines / 2);
    buffer_.push_back(line);
    // Flushed per line so that a crash loses little.
    if (file_) file_ << line << '\n' << std::flush;
}

void ConsoleMgr::Dispose() {
    if (tapped_) {
        engine::LogSink::Instance().SetOutput(previous_);
        previous_ = nullptr;
        tapped_ = false;
    }
    file_.close();
    buffer_.clear();
    Singleton<ConsoleMgr>::Dispose();
}

}  // namespace tovrane
