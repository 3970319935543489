#pragma once
// What a touch or click listener is told. The pointers stay valid for the length of the call: whoever
// dispatches keeps the objects alive until every listener has returned.
#include "platform/ui/Callback.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

class GObject;

struct EventContext {
    GObject* sender = nullptr;  // the object whose listeners are running
    GObject* target = nullptr;  // the object the touch landed on
    GObject* item = nullptr;    // for a list's item click: the clicked item
    Vector2 position;           // root coordinates of the touch
    int touchId = 0;
    bool isDoubleClick = false;  // a click: the second on the same object in quick succession

    void StopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

using EventCallback = Callback<void(EventContext&)>;
using UIEvent = Event<EventContext&>;

}  // namespace tovrane::ui
