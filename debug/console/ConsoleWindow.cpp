#include "debug/console/ConsoleWindow.h"

#include <cfloat>
#include <cstdio>

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "platform/native/Clipboard.h"

namespace tovrane::debug {

namespace {
enum class Category { Info, Warning, Error, Fatal };

Category CategoryOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Warning: return Category::Warning;
        case engine::LogType::Error:
        case engine::LogType::Assert: return Category::Error;
        case engine::LogType::Exception: return Category::Fatal;
        default: return Category::Info;
    }
}

// "HH:mm:ss.fff" of a UTC moment, in local time.
std::string LocalClock(std::int64_t utcMillis) {
    const std::int64_t secs = utcMillis >= 0 ? utcMillis / 1000 : (utcMillis - 999) / 1000;
    std::int64_t local = utcMillis + std::int64_t{TimeSource::UtcOffsetSeconds(secs)} * 1000;
    std::int64_t ofDay = local % 86400000;
    if (ofDay < 0) ofDay += 86400000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(ofDay / 3600000),
                  static_cast<int>(ofDay / 60000 % 60), static_cast<int>(ofDay / 1000 % 60),
                  static_cast<int>(ofDay % 1000));
    return text;
}
}  // namespace

ConsoleWindow::~ConsoleWindow() {
    if (listener_) engine::LogSink::Instance().RemoveListener(listener_);
}

void ConsoleWindow::Initialize(const std::vector<std::any>&) {
    if (!listener_)
        listener_ = engine::LogSink::Instance().AddListener(
            [this](std::string_view message, std::string_view stack, engine::LogType type) {
                OnLogMessageReceived(message, stack, type);
            },
            false);
    lockScroll_ = true;
    infoFilter_ = warningFilter_ = errorFilter_ = fatalFilter_ = true;
}

void ConsoleWindow::Shutdown() {
    if (listener_) engine::LogSink::Instance().RemoveListener(listener_);
    listener_ = 0;
    Clear();
}

void ConsoleWindow::OnLogMessageReceived(std::string_view message, std::string_view stackTrace, engine::LogType type) {
    if (type == engine::LogType::Assert) type = engine::LogType::Error;
    auto node = pool_.Get();
    node->utcMillis = TimeSource::UtcNowMillis();
    node->frameCount = TimeSource::FrameCount();
    node->type = type;
    node->message.assign(message);
    node->stackTrace.assign(stackTrace);
    nodes_.push_back(std::move(node));
    while (static_cast<int>(nodes_.size()) > maxLine_) {
        pool_.Release(std::move(nodes_.front()));
        nodes_.pop_front();
    }
}

void ConsoleWindow::RefreshCount() {
    infoCount_ = warningCount_ = errorCount_ = fatalCount_ = 0;
    for (const auto& node : nodes_) {
        switch (CategoryOf(node->type)) {
            case Category::Info: ++infoCount_; break;
            case Category::Warning: ++warningCount_; break;
            case Category::Error: ++errorCount_; break;
            case Category::Fatal: ++fatalCount_; break;
        }
    }
}

Color32 ConsoleWindow::GetLogTypeColor(engine::LogType type) const {
    switch (CategoryOf(type)) {
        case Category::Warning: return warningColor_;
        case Category::Error: return errorColor_;
        case Category::Fatal: return fatalColor_;
        default: return infoColor_;
    }
}

bool ConsoleWindow::Listed(engine::LogType type) const {
    switch (CategoryOf(type)) {
        case Category::Warning: return warningFilter_;
        case Category::Error: return errorFilter_;
        case Category::Fatal: return fatalFilter_;
        default: return infoFilter_;
    }
}

std::string ConsoleWindow::GetLogString(const LogNode& node) const {
    auto args = ColorBytes(GetLogTypeColor(node.type));
    args.push_back(LocalClock(node.utcMillis));
    args.push_back(std::to_string(node.frameCount));
    args.push_back(node.message);
    return TextFormatter::Format("<color=#{0}{1}{2}{3}>[{4}][{5}] {6}</color>", args);
}

void ConsoleWindow::GetRecentLogs(LogNodeList* results) const {
    if (!results) {
        LogUtil::LogError("Results is invalid.");
        return;
    }
    results->assign(nodes_.begin(), nodes_.end());
}

void ConsoleWindow::GetRecentLogs(LogNodeList* results, int count) const {
    if (!results) {
        LogUtil::LogError("Results is invalid.");
        return;
    }
    if (count <= 0) {
        LogUtil::LogError("Count is invalid.");
        return;
    }
    const auto skip = nodes_.size() > static_cast<std::size_t>(count) ? nodes_.size() - static_cast<std::size_t>(count) : 0;
    results->assign(nodes_.begin() + static_cast<std::ptrdiff_t>(skip), nodes_.end());
}

void ConsoleWindow::Clear() { nodes_.clear(); }

void ConsoleWindow::OnDraw(Gui& gui) {
    const auto event = gui.EventType();
    if (event == GuiEventType::KeyDown || event == GuiEventType::KeyUp) return;
    RefreshCount();

    gui.BeginHorizontal();
    if (gui.Button("Clear All", {.width = 100})) Clear();
    lockScroll_ = gui.Toggle(lockScroll_, "Lock Scroll", {.width = 90});
    gui.FlexibleSpace();
    infoFilter_ = gui.Toggle(infoFilter_, TextFormatter::Format("Info ({0})", infoCount_), {.width = 90});
    warningFilter_ = gui.Toggle(warningFilter_, TextFormatter::Format("Warning ({0})", warningCount_), {.width = 90});
    errorFilter_ = gui.Toggle(errorFilter_, TextFormatter::Format("Error ({0})", errorCount_), {.width = 90});
    fatalFilter_ = gui.Toggle(fatalFilter_, TextFormatter::Format("Fatal ({0})", fatalCount_), {.width = 90});
    gui.EndHorizontal();

    gui.BeginVertical("box");
    if (lockScroll_) logScroll_.y = FLT_MAX;
    logScroll_ = gui.BeginScrollView(logScroll_);
    bool selectedDrawn = false;
    for (const auto& node : nodes_) {
        if (!Listed(node->type)) continue;
        if (!gui.Toggle(selected_ == node, GetLogString(*node))) continue;
        selectedDrawn = true;
        if (selected_ != node) {
            selected_ = node;
            stackScroll_ = {0, 0};
        }
    }
    gui.EndScrollView();
    gui.EndVertical();
    if (!selectedDrawn) selected_.reset();

    gui.BeginVertical("box");
    stackScroll_ = gui.BeginScrollView(stackScroll_, {.height = 100});
    if (selected_) {
        gui.BeginHorizontal();
        auto args = ColorBytes(GetLogTypeColor(selected_->type));
        args.push_back(selected_->message);
        gui.Label(TextFormatter::Format("<color=#{0}{1}{2}{3}><b>{4}</b></color>", args));
        if (gui.Button("COPY", {.width = 60, .height = 30}))
            native::Clipboard::SetText(
                TextFormatter::Format("{0}{2}{2}{1}", selected_->message, selected_->stackTrace, "\n"));
        gui.EndHorizontal();
        gui.Label(selected_->stackTrace);
    }
    gui.EndScrollView();
    gui.EndVertical();
}

}  // namespace tovrane::debug
