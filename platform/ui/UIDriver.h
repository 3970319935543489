#pragma once
// Runs the UI toolkit's frame clock (transitions, tweened progress) from the engine's frame loop.
#include "platform/engine/GameObject.h"

namespace tovrane::ui {

class UIDriver : public engine::Component {
public:
    static constexpr const char* RootName = "[UIToolkit]";
    // Makes the driver's root in the current engine unless it is there already.
    static UIDriver* Ensure();

protected:
    void Update() override;
};

}  // namespace tovrane::ui
