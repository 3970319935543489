#pragma once
// The console's log page: the latest messages the main thread logged, with counts and filters per
// kind, the selected message's stack trace and a copy of both to the clipboard.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "debug/console/DebuggerWindow.h"
#include "framework/util/pool/ObjectPool.h"
#include "platform/engine/Log.h"

namespace tovrane::debug {

struct LogNode {
    std::int64_t utcMillis = 0;
    std::int32_t frameCount = 0;
    engine::LogType type = engine::LogType::Log;
    std::string message;
    std::string stackTrace;
};

using LogNodePool = ObjectPool<LogNode>;
using LogNodeList = std::vector<std::shared_ptr<const LogNode>>;

class ConsoleWindow final : public DebuggerWindow {
public:
    explicit ConsoleWindow(LogNodePool& pool) : pool_(pool) {}
    ~ConsoleWindow() override;

    bool LockScroll() const { return lockScroll_; }
    void SetLockScroll(bool on) { lockScroll_ = on; }
    int MaxLine() const { return maxLine_; }
    void SetMaxLine(int lines) { maxLine_ = lines; }
    bool InfoFilter() const { return infoFilter_; }
    void SetInfoFilter(bool on) { infoFilter_ = on; }
    bool WarningFilter() const { return warningFilter_; }
    void SetWarningFilter(bool on) { warningFilter_ = on; }
    bool ErrorFilter() const { return errorFilter_; }
    void SetErrorFilter(bool on) { errorFilter_ = on; }
    bool FatalFilter() const { return fatalFilter_; }
    void SetFatalFilter(bool on) { fatalFilter_ = on; }
    Color32 InfoColor() const { return infoColor_; }
    void SetInfoColor(Color32 color) { infoColor_ = color; }
    Color32 WarningColor() const { return warningColor_; }
    void SetWarningColor(Color32 color) { warningColor_ = color; }
    Color32 ErrorColor() const { return errorColor_; }
    void SetErrorColor(Color32 color) { errorColor_ = color; }
    Color32 FatalColor() const { return fatalColor_; }
    void SetFatalColor(Color32 color) { fatalColor_ = color; }
    int InfoCount() const { return infoCount_; }
    int WarningCount() const { return warningCount_; }
    int ErrorCount() const { return errorCount_; }
    int FatalCount() const { return fatalCount_; }
    const LogNode* SelectedNode() const { return selected_.get(); }
    std::size_t HeldCount() const { return nodes_.size(); }

    void RefreshCount();
    Color32 GetLogTypeColor(engine::LogType type) const;
    std::string GetLogString(const LogNode& node) const;
    void GetRecentLogs(LogNodeList* results) const;
    void GetRecentLogs(LogNodeList* results, int count) const;
    void Clear();

    void OnLogMessageReceived(std::string_view message, std::string_view stackTrace, engine::LogType type);

    void Initialize(const std::vector<std::any>& args) override;
    void Shutdown() override;
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float, float) override {}
    void OnDraw(Gui& gui) override;

private:
    bool Listed(engine::LogType type) const;

    LogNodePool& pool_;
    std::deque<std::shared_ptr<LogNode>> nodes_;
    std::shared_ptr<LogNode> selected_;
    engine::LogSink::ListenerId listener_ = 0;
    GuiVec2 logScroll_;
    GuiVec2 stackScroll_;
    int infoCount_ = 0;
    int warningCount_ = 0;
    int errorCount_ = 0;
    int fatalCount_ = 0;
    bool lockScroll_ = true;
    int maxLine_ = 100;
    bool infoFilter_ = true;
    bool warningFilter_ = true;
    bool errorFilter_ = true;
    bool fatalFilter_ = true;
    Color32 infoColor_{255, 255, 255, 255};
    Color32 warningColor_{255, 235, 4, 255};
    Color32 errorColor_{255, 0, 0, 255};
    Color32 fatalColor_{178, 51, 51, 255};
};

}  // namespace tovrane::debug
