#pragma once
// Pages of the debug console, the groups that hold them by path, and the helpers pages share.
#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "debug/console/Gui.h"

namespace tovrane::debug {

// Raised to the caller by registration and path lookups.
struct DebuggerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DebuggerWindow {
public:
    virtual ~DebuggerWindow() = default;
    virtual void Initialize(const std::vector<std::any>& args) = 0;
    virtual void Shutdown() = 0;
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnDraw(Gui& gui) = 0;
};

class DebuggerWindowGroup final : public DebuggerWindow {
public:
    int WindowCount() const { return static_cast<int>(windows_.size()); }
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }
    DebuggerWindow* SelectedWindow() const;
    const std::vector<std::string>& GetWindowNames() const { return names_; }

    DebuggerWindow* GetDebuggerWindow(std::string_view path) const;
    bool SelectDebuggerWindow(std::string_view path);
    void RegisterDebuggerWindow(std::string_view path, std::shared_ptr<DebuggerWindow> window);
    bool UnregisterDebuggerWindow(std::string_view path);

    void Initialize(const std::vector<std::any>&) override {}
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw(Gui&) override {}

private:
    DebuggerWindow* Member(std::string_view name) const;
    // The member group a path segment names; null when none has the name, an error when the
    // member is a page.
    DebuggerWindowGroup* MemberGroup(std::string_view name) const;
    void RefreshNames();

    std::vector<std::pair<std::string, std::shared_ptr<DebuggerWindow>>> windows_;
    std::vector<std::string> names_;
    int selectedIndex_ = 0;
};

class DebuggerWindowManager {
public:
    DebuggerWindowGroup& Root() { return root_; }
    bool IsActive() const { return isActive_; }
    void SetActive(bool active) { isActive_ = active; }
    void Tick(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

    void RegisterDebuggerWindow(std::string_view path, std::shared_ptr<DebuggerWindow> window,
                                const std::vector<std::any>& args);
    bool UnregisterDebuggerWindow(std::string_view path) { return root_.UnregisterDebuggerWindow(path); }
    DebuggerWindow* GetDebuggerWindow(std::string_view path) const { return root_.GetDebuggerWindow(path); }
    bool SelectDebuggerWindow(std::string_view path) { return root_.SelectDebuggerWindow(path); }

private:
    DebuggerWindowGroup root_;
    bool isActive_ = false;
};

// The base of every page but the console's: its content inside a scroll view whose position it keeps.
class ScrollableDebuggerWindow : public DebuggerWindow {
public:
    void Initialize(const std::vector<std::any>&) override {}
    void Shutdown() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float, float) override {}
    void OnDraw(Gui& gui) override;

    static void DrawRow(Gui& gui, std::string_view title, std::string_view value);
    static std::string FormatByteLength(std::int64_t bytes);

protected:
    virtual void DrawContent(Gui& gui) = 0;

private:
    GuiVec2 scrollPosition_;
};

class FrameRateCounter {
public:
    explicit FrameRateCounter(float updateInterval);
    float UpdateInterval() const { return updateInterval_; }
    float CurrentFps() const { return currentFps_; }
    void Tick(float realElapseSeconds);
    void Reset();

private:
    float updateInterval_ = 0;
    float currentFps_ = 0;
    std::int32_t frames_ = 0;
    float accumulator_ = 0;
    float timeLeft_ = 0;
};

// Fills "{0}", "{1}" … of a format in one reused builder per thread.
struct TextFormatter {
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return Format(format, std::vector<std::string>{Text(args)...});
    }

    static std::string Text(std::string_view text) { return std::string(text); }
    static std::string Text(const std::string& text) { return text; }
    static std::string Text(const char* text) { return text; }
    template <class T>
    static std::string Text(const T& value) {
        return std::to_string(value);
    }
    // Two decimals, as the console shows rates and sizes.
    static std::string Fixed2(double value);
    // Two lower-case hexadecimal digits.
    static std::string Hex2(unsigned value);
};

// "ffeb04ff": the four channels as rich text writes a colour.
std::string ColorHex(Color32 color);
// The same four two-digit texts, red first, as the first arguments of a colour format.
std::vector<std::string> ColorBytes(Color32 color);

}  // namespace tovrane::debug
