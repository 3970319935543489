#pragma once
// Polls the web sockets once a frame from the engine's frame loop (see WebSocket.h).
#include "platform/engine/GameObject.h"

namespace tovrane::engine {

class WebSocketDriver : public Component {
public:
    static constexpr const char* RootName = "[WebSocket]";
    // Makes the driver's root in the current engine unless it is there already.
    static WebSocketDriver* Ensure();

protected:
    void Update() override;
};

}  // namespace tovrane::engine
