#pragma once
// The rows of the two tables of inviting: the cash cards unlocked by numbers of invited friends
// (Invite) and the first-invite rewards of certain inviter codes (SpecialInviteReward).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/table/BaseVO.h"

namespace tovrane {

struct InviteVOField {
    static constexpr std::string_view PayPalCardPrice = "PayPalCardPrice";
    static constexpr std::string_view InviteNum = "InviteNum";
    static constexpr std::string_view ActivityOpening = "ActivityOpening";
};
struct InviteVO : BaseVO {
    // The card's exchange amount as it stands.
    std::int32_t PayPalCardPrice = 0;
    std::int32_t InviteNum = 0;
    std::string ActivityOpening;
};

struct SpecialInviteRewardVOField {
    static constexpr std::string_view code = "code";
    static constexpr std::string_view reward = "reward";
};
struct SpecialInviteRewardVO : BaseVO {
    std::string code;
    float reward = 0;
};

// The models (InviteVOModel, SpecialInviteRewardVOModel) and the rows' JSON live in the source
// file, so naming the rows costs no more than BaseVO.
struct InviteTables {
    // Puts both tables into the table registry under their names.
    static void Supply();
    // The Invite rows in file order.
    static const std::vector<InviteVO>& InviteRows();
    static const InviteVO* FindInvite(std::int32_t id);
    // The first SpecialInviteReward row whose code, trimmed at both ends, is `code`; none without one.
    static const SpecialInviteRewardVO* FindSpecialReward(std::string_view code);
};

}  // namespace tovrane
