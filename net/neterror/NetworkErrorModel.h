#pragma once
// The player's answer to the network-error window, kept for the rest of the process (never saved):
// whether to reconnect, and whether later occasions act on it without asking.
#include "services/module/BaseModel.h"

namespace tovrane {

class NetworkErrorModel : public BaseModel {
public:
    static constexpr const char* kName = "NetworkErrorModel";

    bool rememberChoice = false;
    bool reconnectChosen = true;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace tovrane
