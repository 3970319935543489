#pragma once
// Captures the engine's log lines for the life of a test, starting and ending empty, so a test can
// ask whether a line was written.
#include <string>

#include "platform/engine/Log.h"

namespace tovrane::test {

class CaptureLog {
public:
    CaptureLog() {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    ~CaptureLog() {
        engine::LogSink::Instance().Clear();
        engine::LogSink::Instance().SetCapture(false);
    }
    CaptureLog(const CaptureLog&) = delete;
    CaptureLog& operator=(const CaptureLog&) = delete;
    bool Contains(const std::string& text) const { return engine::LogSink::Instance().Contains(text); }
};

}  // namespace tovrane::test
