#include "platform/ui/Callback.h"

#include <string>

#include "platform/ui/UILog.h"

namespace tovrane::ui::detail {

void ReportListenerFailure(std::string_view what) {
    // One failing listener must not keep the others from hearing the event.
    LogError("[Event]", std::string("listener failed: ").append(what));
}

}  // namespace tovrane::ui::detail
