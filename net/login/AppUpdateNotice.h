#pragma once
// Hands an update offer of the login reply to the update windows' controller.
#include <functional>
#include <optional>

#include "net/protocol/ProtoRecords.h"

namespace tovrane {

// The payload of OptionalUpdatePrompt: `continuation` goes on with the login when the player
// declines the update.
struct OptionalUpdateRequest {
    Update update;
    std::function<void()> continuation;
};

class AppUpdateNotice {
public:
    // UICtrlMsg OptionalUpdatePrompt with an OptionalUpdateRequest.
    static void ShowOptionalUpdate(const Update& update, std::function<void()> continuation);
    // UICtrlMsg ForcedUpdatePrompt with the Update.
    static void ShowForcedUpdate(const Update& update);
};

}  // namespace tovrane
