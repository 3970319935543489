#pragma once
// The per-card rules of the invite cards: unlocked by invited friends, claimed when the server
// lists the card or its exchange was confirmed in this run. Keeps no saved data.
#include <cstdint>
#include <string>

#include "services/module/BaseModel.h"

namespace tovrane {

struct InviteVO;

class NewMakeup_InviteModel : public BaseModel {
public:
    static constexpr const char* kName = "NewMakeup_InviteModel";

    // The code of the last "C2S_invited" of the invite-rewards window, for the process lifetime.
    std::string lastInviterCode;

    std::int32_t GetInvitedCount() const;
    bool IsClaimed(const InviteVO& row) const;
    bool CanClaim(const InviteVO& row) const;
    // May exceed 1; a card that asks for no friends is at 1.
    float GetProgress(const InviteVO& row) const;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace tovrane
