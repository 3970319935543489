/*
 * Defines the models behind the two invite tables and the lookups other code uses on them. Supply
 * hands both models to the table registry by name; the row functions then read straight from the
 * model singletons. Callers see only the row types, since the models and JSON records stay in this
 * source file.
 */
#include "features/invite/InviteTables.h"

#include "net/config/ConfigTableRegistry.h"
#include "services/table/BaseVOModel.h"

namespace tovrane {

// The field names given here match the strings in the models' HeadFields lists, so a new column
// needs the struct, this record and the list changed together.
TOVRANE_JSON_RECORD_DERIVED(InviteVO, BaseVO, PayPalCardPrice, InviteNum, ActivityOpening)
TOVRANE_JSON_RECORD_DERIVED(SpecialInviteRewardVO, BaseVO, code, reward)

template <class Model, class VO>
class InviteVOModelBase : public BaseVOModel<Model, VO> {
public:
    std::string_view FileName() const override { return "Client"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::All; }
    bool HasStringKey() const override { return false; }
    bool HasStaticField() const override { return false; }
};

class InviteVOModel : public InviteVOModelBase<InviteVOModel, InviteVO> {
public:
    std::string_view DescName() const override { return "_Excel/激励配置表/Y_邀请兑换表_A.xlsx"; }
    std::string_view VOName() const override { return "Invite"; }
    const std::vector<std::string>& HeadFields() const override {
        static const std::vector<std::string> fields{"id", "PayPalCardPrice", "InviteNum", "ActivityOpening"};
        return fields;
    }
};

class SpecialInviteRewardVOModel : public InviteVOModelBase<SpecialInviteRewardVOModel, SpecialInviteRewardVO> {
public:
    std::string_view DescName() const override { return "_Excel/激励配置表/Y_特殊邀请奖励列表_A.xlsx"; }
    std::string_view VOName() const override { return "SpecialInviteReward"; }
    const std::vector<std::string>& HeadFields() const override {
        static const std::vector<std::string> fields{"id", "code", "reward"};
        return fields;
    }
};

namespace {

// The lambda captures nothing because Model is fixed at compile time, so one template serves both
// tables.
template <class Model>
void SupplyModel() {
    ConfigTableRegistry::Supply(Model::Instance()->VOName(), [] { return static_cast<IVOModel*>(Model::Instance()); });
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, with no copy, so it is valid only as long as that text.
// Text made up only of blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

const std::vector<InviteVO>& InviteTables::InviteRows() { return InviteVOModel::Instance()->GetVOList(); }

const InviteVO* InviteTables::FindInvite(std::int32_t id) { return InviteVOModel::Instance()->FindVO(id); }

// Scans the rows in list order and returns a pointer to the row itself, not a copy.
const SpecialInviteRewardVO* InviteTables::FindSpecialReward(std::string_view code) {
    for (const SpecialInviteRewardVO& row : SpecialInviteRewardVOModel::Instance()->GetVOList()) {
        // Only the table's side is trimmed: a cell " AB12 " is found by "AB12", but an argument
        // "AB12 " finds nothing. Case counts too.
        if (Trim(row.code) == code) return &row;
    }
    return nullptr;
}

void InviteTables::Supply() {
    SupplyModel<InviteVOModel>();
    SupplyModel<SpecialInviteRewardVOModel>();
}

}  // namespace tovrane
