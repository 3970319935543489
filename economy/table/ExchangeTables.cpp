#include "economy/table/ExchangeTables.h"

#include "economy/table/ExchangeCommonVOStatic.h"
#include "framework/log/LogUtil.h"
#include "net/config/ConfigTableRegistry.h"

namespace tovrane {

namespace {

template <class Model>
void SupplyModel() {
    ConfigTableRegistry::Supply(Model::Instance()->VOName(), [] { return static_cast<IVOModel*>(Model::Instance()); });
}

// A range cell holds one value or a minimum and a maximum.
template <typename T>
void CheckRange(std::string_view table, int id, std::string_view column, const std::vector<T>& range) {
    if (range.size() >= 2 && range[0] > range[1]) {
        LogUtil::LogErrorFormat("[VOModel]Check Error: {0} id {1}: {2} minimum {3} above maximum {4}", table, id,
                                column, range[0], range[1]);
    }
}

// Band bounds must rise from row to row, or later rows can never be selected.
template <class VO, typename Bound>
void CheckRisingBands(std::string_view table, const std::vector<VO>& rows, std::string_view column,
                      Bound VO::*bound) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (!(rows[i].*bound > rows[i - 1].*bound)) {
            LogUtil::LogErrorFormat("[VOModel]Check Error: {0} id {1}: {2} {3} does not rise above {4}", table,
                                    rows[i].id, column, rows[i].*bound, rows[i - 1].*bound);
        }
    }
}

// A card's phases must end in a phase the card can leave by waiting: an ad phase last would hold
// the card until the player watches ads that no later phase expects.
template <class VO>
void CheckStatusChains(std::string_view table, const std::vector<VO>& rows) {
    const CardStatusVOModel* phases = CardStatusVOModel::Instance();
    if (!phases->isParsed()) return;
    for (const VO& row : rows) {
        if (row.Status.empty() || !phases->HasId(row.Status.back())) continue;
        const CardStatusVO* last = phases->GetVO(row.Status.back());
        if (last->status == static_cast<std::int32_t>(CardStatusKind::Ad)) {
            LogUtil::LogErrorFormat("[VOModel]Check Error: {0} id {1}: Status ends in the ad phase {2}", table, row.id,
                                    last->id);
        }
    }
}

// Each card table is checked by whichever of it and CardStatus finishes loading second.
template <class Model>
void CheckStatusChainsOf() {
    if (Model::HasInstance() && Model::Instance()->isParsed()) {
        CheckStatusChains(Model::Instance()->VOName(), Model::Instance()->GetVOList());
    }
}

}  // namespace

const std::vector<std::string>& ExchangeCommonVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "staticKey", "staticValue"};
    return fields;
}
void ExchangeCommonVOModel::InitVOStaticField() { ExchangeCommonVOStatic::InitStaticField(); }

const std::vector<std::string>& CardLocalVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id",       "Name",      "Codename",  "currency",
                                                 "Value",    "CardType",  "CardName",  "BuyManner",
                                                 "CardType2", "Card2Name", "BuyManner2"};
    return fields;
}
void CardLocalVOModel::OnParseComplete() {
    for (const CardLocalVO& row : GetVOList()) {
        if (!(row.Value > 0)) {
            LogUtil::LogErrorFormat("[VOModel]Check Error: {0} id {1}: Value {2} is not above 0", VOName(), row.id,
                                    row.Value);
        }
    }
}

const std::vector<std::string>& ActivityCardVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id",       "isServer",         "OutputCardType", "iscode",
                                                 "CardType", "CardDenomination", "Status",         "MissionIDArray"};
    return fields;
}
void ActivityCardVOModel::OnParseComplete() { CheckStatusChains(VOName(), GetVOList()); }

const std::vector<std::string>& ActivityCardMissionVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "MissionType", "MissionDesc", "AchieveCondition",
                                                 "Multi_MissionDesc"};
    return fields;
}

const std::vector<std::string>& AmazonValueCardVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "isServer", "OutputCardType", "iscode", "CardDenomination",
                                                 "Status"};
    return fields;
}
void AmazonValueCardVOModel::OnParseComplete() { CheckStatusChains(VOName(), GetVOList()); }

const std::vector<std::string>& CardStatusVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id",       "status",     "video",     "waitTimes", "quePeople",
                                                 "adSpeed",  "sendRank",   "randomTime", "randomQue", "adPeople"};
    return fields;
}
void CardStatusVOModel::OnParseComplete() {
    for (const CardStatusVO& row : GetVOList()) {
        CheckRange(VOName(), row.id, CardStatusVOField::waitTimes, row.waitTimes);
        CheckRange(VOName(), row.id, CardStatusVOField::quePeople, row.quePeople);
        CheckRange(VOName(), row.id, CardStatusVOField::randomQue, row.randomQue);
        CheckRange(VOName(), row.id, CardStatusVOField::adPeople, row.adPeople);
    }
    CheckStatusChainsOf<ActivityCardVOModel>();
    CheckStatusChainsOf<AmazonValueCardVOModel>();
    CheckStatusChainsOf<DiamondRedeemVOModel>();
}

const std::vector<std::string>& AmazonCardVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "HistoryValue", "AmazonValue", "isVideo"};
    return fields;
}
void AmazonCardVOModel::OnParseComplete() {
    for (const AmazonCardVO& row : GetVOList()) CheckRange(VOName(), row.id, AmazonCardVOField::AmazonValue, row.AmazonValue);
    CheckRisingBands(VOName(), GetVOList(), AmazonCardVOField::HistoryValue, &AmazonCardVO::HistoryValue);
}

const std::vector<std::string>& PayPalCardVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id",       "HistoryValue",       "BeforeInterval", "BigQuota",
                                                 "isVideo",  "BeforeIntervalCode", "BigQuotaCode",   "isCodeVideo"};
    return fields;
}
void PayPalCardVOModel::OnParseComplete() {
    for (const PayPalCardVO& row : GetVOList()) CheckRange(VOName(), row.id, PayPalCardVOField::BigQuota, row.BigQuota);
    CheckRisingBands(VOName(), GetVOList(), PayPalCardVOField::HistoryValue, &PayPalCardVO::HistoryValue);
}

const std::vector<std::string>& DiamondOutputVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "DiamondInterval", "GameValue", "DiamondBoxValue"};
    return fields;
}
void DiamondOutputVOModel::OnParseComplete() {
    for (const DiamondOutputVO& row : GetVOList()) {
        CheckRange(VOName(), row.id, DiamondOutputVOField::DiamondBoxValue, row.DiamondBoxValue);
    }
    CheckRisingBands(VOName(), GetVOList(), DiamondOutputVOField::DiamondInterval, &DiamondOutputVO::DiamondInterval);
}

const std::vector<std::string>& DiamondRedeemVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "Manual", "ManualType", "baseValue", "Diamond", "Status",
                                                 "isSuccess"};
    return fields;
}
void DiamondRedeemVOModel::OnParseComplete() { CheckStatusChains(VOName(), GetVOList()); }

const std::vector<std::string>& FastCardVOModel::HeadFields() const {
    static const std::vector<std::string> fields{
        "id",   "ServerId",        "OutputCardType", "iscode", "CardDenomination", "CardValue", "FreeCardValue",
        "Time", "CumulativeLogin", "InvalidTime",    "desc",   "IsSuccess",        "IsFreeTimeSuccess"};
    return fields;
}

const std::vector<std::string>& EmailVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "email"};
    return fields;
}

void ExchangeTables::Supply() {
    SupplyModel<ExchangeCommonVOModel>();
    SupplyModel<CardLocalVOModel>();
    SupplyModel<ActivityCardVOModel>();
    SupplyModel<ActivityCardMissionVOModel>();
    SupplyModel<AmazonValueCardVOModel>();
    SupplyModel<CardStatusVOModel>();
    SupplyModel<AmazonCardVOModel>();
    SupplyModel<PayPalCardVOModel>();
    SupplyModel<DiamondOutputVOModel>();
    SupplyModel<DiamondRedeemVOModel>();
    SupplyModel<FastCardVOModel>();
    SupplyModel<EmailVOModel>();
}

}  // namespace tovrane
