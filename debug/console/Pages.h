#pragma once
// The console's other pages, each in its place of the tree. Their content is drawn by the pages'
// own behaviour as it is built; until then each shows an empty scroll view.
#include <string>
#include <utility>

#include "debug/console/DebuggerWindow.h"

namespace tovrane::debug {

#define TOVRANE_DEBUG_PAGE(Name)                           \
    class Name : public ScrollableDebuggerWindow {         \
    protected:                                             \
        void DrawContent(Gui&) override {}                 \
    };

TOVRANE_DEBUG_PAGE(SystemInformationWindow)
TOVRANE_DEBUG_PAGE(EnvironmentInformationWindow)
TOVRANE_DEBUG_PAGE(ScreenInformationWindow)
TOVRANE_DEBUG_PAGE(GraphicsInformationWindow)
TOVRANE_DEBUG_PAGE(SceneInformationWindow)
TOVRANE_DEBUG_PAGE(PathInformationWindow)
TOVRANE_DEBUG_PAGE(TimeInformationWindow)
TOVRANE_DEBUG_PAGE(QualityInformationWindow)
TOVRANE_DEBUG_PAGE(WebPlayerInformationWindow)
TOVRANE_DEBUG_PAGE(ProfilerInformationWindow)
TOVRANE_DEBUG_PAGE(RuntimeMemorySummaryWindow)
TOVRANE_DEBUG_PAGE(SettingsWindow)

#undef TOVRANE_DEBUG_PAGE

// A page of one GM command class, named as the class is ("ProjectApp.GM.GM_Frame").
class GMCommandWindow : public ScrollableDebuggerWindow {
public:
    explicit GMCommandWindow(std::string commandClass) : commandClass_(std::move(commandClass)) {}
    const std::string& CommandClass() const { return commandClass_; }

protected:
    void DrawContent(Gui&) override {}

private:
    std::string commandClass_;
};

// The loaded objects of one kind ("Texture" …), or of every kind when the kind is empty.
class RuntimeMemoryWindow : public ScrollableDebuggerWindow {
public:
    explicit RuntimeMemoryWindow(std::string kind = {}) : kind_(std::move(kind)) {}
    const std::string& Kind() const { return kind_; }

protected:
    void DrawContent(Gui&) override {}

private:
    std::string kind_;
};

}  // namespace tovrane::debug
