#pragma once
// The two tables of inviting: the cash cards unlocked by numbers of invited friends (Invite) and
// the first-invite rewards of certain inviter codes (SpecialInviteReward).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/table/BaseVOModel.h"

namespace tovrane {

template <class Model, class VO>
class InviteVOModelBase : public BaseVOModel<Model, VO> {
public:
    std::string_view FileName() const override { return "Client"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::All; }
    bool HasStringKey() const override { return false; }
    bool HasStaticField() const override { return false; }
};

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
TOVRANE_JSON_RECORD_DERIVED(InviteVO, BaseVO, PayPalCardPrice, InviteNum, ActivityOpening)

class InviteVOModel : public InviteVOModelBase<InviteVOModel, InviteVO> {
public:
    std::string_view DescName() const override { return "_Excel/激励配置表/Y_邀请兑换表_A.xlsx"; }
    std::string_view VOName() const override { return "Invite"; }
    const std::vector<std::string>& HeadFields() const override;
};

struct SpecialInviteRewardVOField {
    static constexpr std::string_view code = "code";
    static constexpr std::string_view reward = "reward";
};
struct SpecialInviteRewardVO : BaseVO {
    std::string code;
    float reward = 0;
};
TOVRANE_JSON_RECORD_DERIVED(SpecialInviteRewardVO, BaseVO, code, reward)

class SpecialInviteRewardVOModel : public InviteVOModelBase<SpecialInviteRewardVOModel, SpecialInviteRewardVO> {
public:
    std::string_view DescName() const override { return "_Excel/激励配置表/Y_特殊邀请奖励列表_A.xlsx"; }
    std::string_view VOName() const override { return "SpecialInviteReward"; }
    const std::vector<std::string>& HeadFields() const override;

    // The first row whose code, trimmed at both ends, is `code`; none without one.
    const SpecialInviteRewardVO* FindByCode(std::string_view code) const;
};

struct InviteTables {
    // Puts both tables into the table registry under their names.
    static void Supply();
};

}  // namespace tovrane
