/*
 * Ties the sockets to the frame loop: a root component made on demand calls PollAll from Update.
 */
#include "platform/net/WebSocketDriver.h"

#include "platform/engine/RootComponent.h"
#include "platform/net/WebSocket.h"

namespace tovrane::engine {

WebSocketDriver* WebSocketDriver::Ensure() { return EnsureRootComponent<WebSocketDriver>(RootName); }

void WebSocketDriver::Update() { WebSocket::PollAll(); }

}  // namespace tovrane::engine
