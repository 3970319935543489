/*
 * Works out invite figures from two sources: the InfoModel records and the JSON of the login
 * reply. Member walks the JSON, and small readers turn an absent or wrongly typed value into 0 or
 * empty text. IsGiftsEnabled chooses between two reward modes, and the amount per friend, the
 * friend count and the text format all follow it.
 */
#include "net/usersession/PlayerInviteInfo.h"

#include "framework/text/Format.h"
#include "net/config/AppStatics.h"
#include "net/info/InfoModel.h"
#include "net/info/RawMessage.h"
#include "net/usersession/UserSessionPort.h"

namespace tovrane {

namespace {

// `object[name]` when both are there and of the kind asked; else none.
const JsonValue* Member(const JsonValue* object, std::string_view name) {
    // Null passes straight through, so calls can be nested and a gap at one level ends as null.
    return object != nullptr ? RawMessage::Find(*object, {name}) : nullptr;
}

double NumberOr0(const JsonValue* value) { return value != nullptr && value->is_number() ? value->get<double>() : 0.0; }

std::string TextOrEmpty(const JsonValue* value) {
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

std::optional<JsonValue> LoginData() { return Port<UserSessionPort>::Get().LoginData(); }

}  // namespace

// The model is borrowed, not owned. While the pointer is null, the personal and wakeup records
// read as absent and the gifts switch as off, but values from the login reply are still found.
void PlayerInviteInfo::Init() { infoModel = InfoModel::Current(); }

const Personal* PlayerInviteInfo::GetPersonal() const {
    return infoModel != nullptr ? infoModel->Info().personal.get() : nullptr;
}

const InviteWakeup* PlayerInviteInfo::GetInviteWakeup() const {
    return infoModel != nullptr ? infoModel->Info().invite_wakeup.get() : nullptr;
}

std::optional<JsonValue> PlayerInviteInfo::GetConf() const {
    // This local copy must outlive the pointers that Member returns into it, so conf is copied out
    // before returning.
    auto login = LoginData();
    const JsonValue* conf = Member(login ? &*login : nullptr, "conf");
    if (conf == nullptr || !conf->is_object()) return std::nullopt;
    return *conf;
}

bool PlayerInviteInfo::IsInvited() const {
    const Personal* personal = GetPersonal();
    return personal != nullptr && personal->invited == 1;
}

std::int32_t PlayerInviteInfo::SummaryField(const char* name) const {
    const InviteWakeup* wakeup = GetInviteWakeup();
    const JsonValue* value = Member(Member(wakeup ? &wakeup->get() : nullptr, "summary"), name);
    // Only JSON integers count: 3 gives 3, while 3.0 or "3" gives 0.
    return value != nullptr && value->is_number_integer() ? value->get<std::int32_t>() : 0;
}

std::int32_t PlayerInviteInfo::GetFriendCount() const { return SummaryField("count"); }
// With count 10 and active 4 this is 6; a missing active part counts as 0.
std::int32_t PlayerInviteInfo::GetInactiveCount() const { return SummaryField("count") - SummaryField("active"); }
std::int32_t PlayerInviteInfo::GetWakeupTotal() const { return SummaryField("total"); }
std::int32_t PlayerInviteInfo::GetWakeupPending() const { return SummaryField("pending"); }

double PlayerInviteInfo::GetInvitedCredit() const {
    auto conf = GetConf();
    return NumberOr0(Member(Member(conf ? &*conf : nullptr, "invite"), "invited_credit"));
}

bool PlayerInviteInfo::IsGiftsEnabled() const {
    const Basic* basic = infoModel != nullptr ? infoModel->GetBasic() : nullptr;
    return basic != nullptr && basic->gifts_switch;
}

double PlayerInviteInfo::GetRewardPerFriend() const {
    if (!IsGiftsEnabled()) return static_cast<double>(AppCommonVOStatic::values().InviteReward);
    auto conf = GetConf();
    const JsonValue* c = conf ? &*conf : nullptr;
    // A USD_rate of 5 and a USD of 0.5 give 2.5 per friend; if either is missing the product is 0.
    return NumberOr0(Member(Member(c, "redeem_cash"), "USD_rate")) * NumberOr0(Member(Member(c, "invite"), "USD"));
}

std::string PlayerInviteInfo::RewardText(double value) const {
    if (!IsGiftsEnabled()) return Format("{0}", value);
    auto conf = GetConf();
    std::string text = TextOrEmpty(Member(Member(conf ? &*conf : nullptr, "redeem_cash"), "currency"));
    // 2.5 with the currency "$" becomes "$2.50"; without a currency just the amount is left.
    text += Format("{0:F2}", value);
    return text;
}

std::string PlayerInviteInfo::GetRewardPerFriendText() const { return RewardText(GetRewardPerFriend()); }

double PlayerInviteInfo::GetTotalReward() const {
    std::int32_t friends = 0;
    // With gifts on, the count comes from the invite record, otherwise from the wakeup summary. 3
    // friends at 2.5 make 7.5.
    if (IsGiftsEnabled()) {
        const Invite* invite = infoModel != nullptr ? infoModel->GetInvite() : nullptr;
        friends = invite != nullptr ? invite->count : 0;
    } else {
        friends = GetFriendCount();
    }
    return GetRewardPerFriend() * friends;
}

std::string PlayerInviteInfo::GetTotalRewardText() const { return RewardText(GetTotalReward()); }

std::string PlayerInviteInfo::GetInviteCode() const {
    auto login = LoginData();
    return TextOrEmpty(Member(login ? &*login : nullptr, "invite_code"));
}

std::string PlayerInviteInfo::GetShareLink() const {
    auto conf = GetConf();
    if (!conf) return std::string();
    std::string link = TextOrEmpty(Member(Member(&*conf, "share_links"), "more"));
    // Joined with no separator, so the configured link must already end where the code belongs.
    link += GetInviteCode();
    return link;
}

}  // namespace tovrane
