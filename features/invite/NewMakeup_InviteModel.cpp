/*
 * Answers whether an invite card is claimed, claimable and how far along it is. Every answer is
 * worked out afresh from PlayerInviteInfo's friend count and ExchangeCardUtil's id lists.
 */
#include "features/invite/NewMakeup_InviteModel.h"

#include <algorithm>

#include "economy/exchange/ExchangeCardUtil.h"
#include "features/invite/InviteTables.h"
#include "net/usersession/PlayerInviteInfo.h"

namespace tovrane {

std::int32_t NewMakeup_InviteModel::GetInvitedCount() const { return PlayerInviteInfo::Instance()->GetFriendCount(); }

bool NewMakeup_InviteModel::IsClaimed(const InviteVO& row) const {
    const auto has = [&row](const std::vector<std::int32_t>& ids) {
        return std::find(ids.begin(), ids.end(), row.id) != ids.end();
    };
    // Either list is enough, so a card confirmed in this run counts as claimed before the server
    // lists it.
    return has(ExchangeCardUtil::GetInviteIds()) || has(ExchangeCardUtil::ClaimedInviteIds());
}

bool NewMakeup_InviteModel::CanClaim(const InviteVO& row) const {
    return !IsClaimed(row) && GetInvitedCount() >= row.InviteNum;
}

float NewMakeup_InviteModel::GetProgress(const InviteVO& row) const {
    const auto invited = static_cast<float>(GetInvitedCount());
    // A card that asks for no friends would divide by zero: it is complete.
    if (row.InviteNum <= 0) return 1.0f;
    // 3 friends of 5 give 0.6, and 7 of 5 give 1.4.
    return invited / static_cast<float>(row.InviteNum);
}

}  // namespace tovrane
