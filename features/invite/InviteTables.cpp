#include "features/invite/InviteTables.h"

#include "net/config/ConfigTableRegistry.h"

namespace tovrane {

namespace {

template <class Model>
void SupplyModel() {
    ConfigTableRegistry::Supply(Model::Instance()->VOName(), [] { return static_cast<IVOModel*>(Model::Instance()); });
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

const std::vector<std::string>& InviteVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "PayPalCardPrice", "InviteNum", "ActivityOpening"};
    return fields;
}

const std::vector<std::string>& SpecialInviteRewardVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "code", "reward"};
    return fields;
}

const SpecialInviteRewardVO* SpecialInviteRewardVOModel::FindByCode(std::string_view code) const {
    for (const SpecialInviteRewardVO& row : GetVOList()) {
        if (Trim(row.code) == code) return &row;
    }
    return nullptr;
}

void InviteTables::Supply() {
    SupplyModel<InviteVOModel>();
    SupplyModel<SpecialInviteRewardVOModel>();
}

}  // namespace tovrane
