#pragma once
// Captures the log lines into a file of its own, named after the moment its Init ran
// ("yyyy-MM-dd_HH.mm.ss.log" under "Console/" in the data folder), when console logging is on.
#include <fstream>
#include <string>
#include <vector>

#include "framework/singleton/Singleton.h"
#include "platform/engine/Log.h"

namespace tovrane {

class ConsoleMgr : public Singleton<ConsoleMgr> {
public:
    void Init() override;
    void Dispose() override;

    // The capture file's name (no folder) for a wall-clock moment, as local date-time.
    static std::string CaptureName(std::int64_t unixMillis);
    const std::string& CapturePath() const { return path_; }
    const std::vector<std::string>& Buffer() const { return buffer_; }

private:
    void Capture(engine::LogLevel level, std::string_view text);

    std::string path_;
    std::ofstream file_;
    std::vector<std::string> buffer_;
    engine::LogSink::Output previous_;
    bool tapped_ = false;
};

}  // namespace tovrane
