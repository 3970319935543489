#include "debug/console/DebuggerWindow.h"

#include <algorithm>
#include <cstdio>

#include "framework/log/LogUtil.h"

namespace tovrane::debug {

namespace {
// A path splits at its first "/" unless that is its last character: then it is one name.
bool SplitPath(std::string_view path, std::string_view& head, std::string_view& rest) {
    auto slash = path.find('/');
    if (slash == std::string_view::npos || slash + 1 == path.size()) return false;
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
    return true;
}
}  // namespace

DebuggerWindow* DebuggerWindowGroup::SelectedWindow() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= WindowCount()) return nullptr;
    return windows_[static_cast<std::size_t>(selectedIndex_)].second.get();
}

DebuggerWindow* DebuggerWindowGroup::Member(std::string_view name) const {
    for (const auto& [memberName, window] : windows_)
        if (memberName == name) return window.get();
    return nullptr;
}

DebuggerWindowGroup* DebuggerWindowGroup::MemberGroup(std::string_view name) const {
    DebuggerWindow* member = Member(name);
    if (!member) return nullptr;
    auto* group = dynamic_cast<DebuggerWindowGroup*>(member);
    if (!group) throw DebuggerError("Debugger window is not a debugger window group.");
    return group;
}

void DebuggerWindowGroup::RefreshNames() {
    names_.clear();
    for (const auto& entry : windows_) names_.push_back(entry.first);
}

DebuggerWindow* DebuggerWindowGroup::GetDebuggerWindow(std::string_view path) const {
    if (path.empty()) return nullptr;
    std::string_view head, rest;
    if (!SplitPath(path, head, rest)) return Member(path);
    DebuggerWindowGroup* group = MemberGroup(head);
    return group ? group->GetDebuggerWindow(rest) : nullptr;
}

bool DebuggerWindowGroup::SelectDebuggerWindow(std::string_view path) {
    if (path.empty()) return false;
    std::string_view head, rest;
    const bool nested = SplitPath(path, head, rest);
    const std::string_view name = nested ? head : path;
    if (nested) MemberGroup(name);  // a page in the middle of the path is an error
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == windows_.end()) return false;
    selectedIndex_ = static_cast<int>(it - windows_.begin());
    if (!nested) return true;
    return static_cast<DebuggerWindowGroup*>(it->second.get())->SelectDebuggerWindow(rest);
}

void DebuggerWindowGroup::RegisterDebuggerWindow(std::string_view path, std::shared_ptr<DebuggerWindow> window) {
    if (path.empty()) throw DebuggerError("Path is invalid.");
    std::string_view head, rest;
    if (!SplitPath(path, head, rest)) {
        if (Member(path)) throw DebuggerError("Debugger window has been registered.");
        windows_.emplace_back(std::string(path), std::move(window));
        RefreshNames();
        return;
    }
    DebuggerWindow* member = Member(head);
    auto* group = dynamic_cast<DebuggerWindowGroup*>(member);
    if (member && !group)
        throw DebuggerError("Debugger window has been registered, can not create debugger window group.");
    if (!group) {
        auto made = std::make_shared<DebuggerWindowGroup>();
        group = made.get();
        windows_.emplace_back(std::string(head), std::move(made));
        RefreshNames();
    }
    group->RegisterDebuggerWindow(rest, std::move(window));
}

bool DebuggerWindowGroup::UnregisterDebuggerWindow(std::string_view path) {
    if (path.empty()) return false;
    std::string_view head, rest;
    if (SplitPath(path, head, rest)) {
        DebuggerWindowGroup* group = MemberGroup(head);
        return group && group->UnregisterDebuggerWindow(rest);
    }
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& entry) { return entry.first == path; });
    if (it == windows_.end()) return false;
    auto window = std::move(it->second);
    windows_.erase(it);
    window->Shutdown();
    RefreshNames();
    return true;
}

void DebuggerWindowGroup::Shutdown() {
    for (auto& entry : windows_) entry.second->Shutdown();
    windows_.clear();
    RefreshNames();
}

void DebuggerWindowGroup::OnEnter() {
    if (auto* selected = SelectedWindow()) selected->OnEnter();
}

void DebuggerWindowGroup::OnLeave() {
    if (auto* selected = SelectedWindow()) selected->OnLeave();
}

void DebuggerWindowGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (auto* selected = SelectedWindow()) selected->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerWindowManager::Tick(float elapseSeconds, float realElapseSeconds) {
    if (isActive_) root_.OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerWindowManager::Shutdown() {
    isActive_ = false;
    root_.Shutdown();
}

void DebuggerWindowManager::RegisterDebuggerWindow(std::string_view path, std::shared_ptr<DebuggerWindow> window,
                                                   const std::vector<std::any>& args) {
    if (path.empty()) throw DebuggerError("Path is invalid.");
    if (!window) throw DebuggerError("Debugger window is invalid.");
    DebuggerWindow* page = window.get();
    root_.RegisterDebuggerWindow(path, std::move(window));
    page->Initialize(args);
}

void ScrollableDebuggerWindow::OnDraw(Gui& gui) {
    scrollPosition_ = gui.BeginScrollView(scrollPosition_);
    DrawContent(gui);
    gui.EndScrollView();
}

void ScrollableDebuggerWindow::DrawRow(Gui& gui, std::string_view title, std::string_view value) {
    gui.BeginHorizontal();
    gui.Label(title, {.width = 240});
    gui.Label(value);
    gui.EndHorizontal();
}

std::string ScrollableDebuggerWindow::FormatByteLength(std::int64_t bytes) {
    if (bytes < 1024) return TextFormatter::Format("{0} Bytes", bytes);
    static constexpr const char* kUnits[] = {"{0} KB", "{0} MB", "{0} GB", "{0} TB", "{0} PB", "{0} EB"};
    int unit = 0;
    while (unit < 5 && bytes >= (std::int64_t{1} << (10 * (unit + 2)))) ++unit;
    const float scaled = static_cast<float>(bytes) * static_cast<float>(1.0 / static_cast<double>(std::int64_t{1} << (10 * (unit + 1))));
    return TextFormatter::Format(kUnits[unit], TextFormatter::Fixed2(scaled));
}

FrameRateCounter::FrameRateCounter(float updateInterval) {
    if (updateInterval <= 0) {
        LogUtil::LogError("Update interval is invalid.");
        return;
    }
    updateInterval_ = updateInterval;
}

void FrameRateCounter::Tick(float realElapseSeconds) {
    ++frames_;
    accumulator_ += realElapseSeconds;
    timeLeft_ -= realElapseSeconds;
    if (timeLeft_ > 0) return;
    currentFps_ = accumulator_ > 0 ? static_cast<float>(frames_) / accumulator_ : 0;
    frames_ = 0;
    accumulator_ = 0;
    timeLeft_ += updateInterval_;
}

void FrameRateCounter::Reset() {
    currentFps_ = 0;
    frames_ = 0;
    accumulator_ = 0;
    timeLeft_ = 0;
}

std::string TextFormatter::Format(std::string_view format, const std::vector<std::string>& args) {
    thread_local std::string builder = [] {
        std::string made;
        made.reserve(1024);
        return made;
    }();
    builder.clear();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            auto close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (format[k] < '0' || format[k] > '9') digits = false;
                    else index = index * 10 + static_cast<std::size_t>(format[k] - '0');
                }
                if (digits && index < args.size()) {
                    builder += args[index];
                    i = close;
                    continue;
                }
            }
        }
        builder += format[i];
    }
    return builder;
}

std::string TextFormatter::Fixed2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string TextFormatter::Hex2(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x", value & 0xffu);
    return text;
}

std::vector<std::string> ColorBytes(Color32 color) {
    return {TextFormatter::Hex2(color.r), TextFormatter::Hex2(color.g), TextFormatter::Hex2(color.b),
            TextFormatter::Hex2(color.a)};
}

std::string ColorHex(Color32 color) { return TextFormatter::Format("{0}{1}{2}{3}", ColorBytes(color)); }

}  // namespace tovrane::debug
