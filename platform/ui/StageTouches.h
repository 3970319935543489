#pragma once
// What the stage (Stage.h) adds to the root's touches: capture (a touch monitor that hears the
// touch's end wherever it is released) and drags (a source object carrying data, dropped on the
// object under the release point that takes drops). The root ends both after everything else a
// release does.
// Main thread only.
#include <any>
#include <map>
#include <memory>

#include "platform/engine/Delegate.h"
#include "platform/ui/EventContext.h"
#include "platform/ui/Fwd.h"

namespace tovrane::ui {

class StageTouches {
public:
    using LostCallback = engine::Delegate<void()>;
    using DropCallback = engine::Delegate<void(GObject& target, const std::any& data)>;

    static StageTouches& Instance();
    // Drops every capture (telling no one), drag and drop target.
    static void Reset();

    // The touch's end reaches `target` even when released elsewhere. A capture taken over by
    // another object, or removed by someone else, tells the earlier holder through `onLost`.
    void AddTouchMonitor(int touchId, const GObjectPtr& target, LostCallback onLost = {});
    // Releases every capture `target` holds, without telling it.
    void RemoveTouchMonitor(const GObject* target);
    bool IsCapturing(int touchId, const GObject* target) const;
    GObjectPtr touchMonitor(int touchId) const;

    // Drags: the source and its data until the touch ends.
    void StartDrag(const GObjectPtr& source, std::any sourceData, int touchId = 0);
    void CancelDrag();
    bool dragging() const { return drag_.active; }
    const std::any& dragData() const { return drag_.data; }
    // The object takes drops: `onDrop` hears the drag's data when a drag ends over it (or over a
    // child of it that takes none itself). Empty: takes no drops any more.
    void SetDropTarget(const GObjectPtr& target, DropCallback onDrop);

    // Called by the root when a touch ends, after the pressed object heard it. `pressed` heard the
    // end already, with its parents; released: the object under the release point.
    void EndTouch(int touchId, GObject* pressed, GObject* released, Vector2 rootPoint);

private:
    struct Capture {
        std::weak_ptr<GObject> target;
        LostCallback onLost;
    };
    struct Drag {
        bool active = false;
        std::weak_ptr<GObject> source;
        std::any data;
        int touchId = 0;
    };
    struct DropTarget {
        std::weak_ptr<GObject> target;
        DropCallback onDrop;
    };

    std::map<int, Capture> captures_;
    std::map<const GObject*, DropTarget> dropTargets_;
    Drag drag_;
};

}  // namespace tovrane::ui
