#pragma once
// The twelve configuration tables of the cash-out area: the switches and numbers (ExchangeCommon,
// read into ExchangeCommonVOStatic), the player's local currency (CardLocal), the gift cards and
// their missions, the Amazon value cards, the phases of an exchanged card, the random cash rewards
// of play, the diamond rewards and offers, sample e-mail addresses and a card table nobody reads
// (FastCard); and the two scratch-card tables. Rows the checks at load refuse to trust are logged
// with their table and row; they stay loaded, and the readers fall back where a row cannot be used.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/table/BaseVOModel.h"

namespace tovrane {

template <class Model, class VO>
class ExchangeVOModel : public BaseVOModel<Model, VO> {
public:
    std::string_view FileName() const override {
        return IdentifyType() == VOIdentifyType::Local ? "Local" : "Client";
    }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::All; }
    bool HasStringKey() const override { return false; }
    bool HasStaticField() const override { return false; }
};

// ---- ExchangeCommon: one setting per row, also indexed by its static key.
struct ExchangeCommonVO : BaseVO {};
TOVRANE_JSON_RECORD_DERIVED(ExchangeCommonVO, BaseVO)

class ExchangeCommonVOModel : public ExchangeVOModel<ExchangeCommonVOModel, ExchangeCommonVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/D_兑换通用表_A.xlsx"; }
    std::string_view VOName() const override { return "ExchangeCommon"; }
    const std::vector<std::string>& HeadFields() const override;
    bool HasStaticField() const override { return true; }

protected:
    void InitVOStaticField() override;
};

// ---- CardLocal: one row per country, `id` the country.
struct CardLocalVOField {
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view Codename = "Codename";
    static constexpr std::string_view currency = "currency";
    static constexpr std::string_view Value = "Value";
    static constexpr std::string_view CardType = "CardType";
    static constexpr std::string_view CardName = "CardName";
    static constexpr std::string_view BuyManner = "BuyManner";
    static constexpr std::string_view CardType2 = "CardType2";
    static constexpr std::string_view Card2Name = "Card2Name";
    static constexpr std::string_view BuyManner2 = "BuyManner2";
};
struct CardLocalVO : BaseVO {
    std::string Name;
    std::string Codename;
    std::string currency;
    // Local currency units per US dollar.
    float Value = 0;
    std::int32_t CardType = 0;
    std::string CardName;
    std::int32_t BuyManner = 0;
    std::int32_t CardType2 = 0;
    std::string Card2Name;
    std::int32_t BuyManner2 = 0;
};
TOVRANE_JSON_RECORD_DERIVED(CardLocalVO, BaseVO, Name, Codename, currency, Value, CardType, CardName, BuyManner,
                            CardType2, Card2Name, BuyManner2)

class CardLocalVOModel : public ExchangeVOModel<CardLocalVOModel, CardLocalVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/K_卡片本地化_A.xlsx"; }
    std::string_view VOName() const override { return "CardLocal"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- ActivityCard: the gift cards, the VIP card among them.
struct ActivityCardVOField {
    static constexpr std::string_view isServer = "isServer";
    static constexpr std::string_view OutputCardType = "OutputCardType";
    static constexpr std::string_view iscode = "iscode";
    static constexpr std::string_view CardType = "CardType";
    static constexpr std::string_view CardDenomination = "CardDenomination";
    static constexpr std::string_view Status = "Status";
    static constexpr std::string_view MissionIDArray = "MissionIDArray";
};
struct ActivityCardVO : BaseVO {
    bool isServer = false;
    std::int32_t OutputCardType = 0;
    bool iscode = false;
    std::int32_t CardType = 0;
    // US dollars.
    std::int32_t CardDenomination = 0;
    std::vector<std::int32_t> Status;
    std::vector<std::int32_t> MissionIDArray;
};
TOVRANE_JSON_RECORD_DERIVED(ActivityCardVO, BaseVO, isServer, OutputCardType, iscode, CardType, CardDenomination,
                            Status, MissionIDArray)

class ActivityCardVOModel : public ExchangeVOModel<ActivityCardVOModel, ActivityCardVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/H_活动卡片表_A.xlsx"; }
    std::string_view VOName() const override { return "ActivityCard"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- ActivityCardMission: the conditions of the cards.
struct ActivityCardMissionVOField {
    static constexpr std::string_view MissionType = "MissionType";
    static constexpr std::string_view MissionDesc = "MissionDesc";
    static constexpr std::string_view AchieveCondition = "AchieveCondition";
    static constexpr std::string_view Multi_MissionDesc = "Multi_MissionDesc";
};
struct ActivityCardMissionVO : BaseVO {
    std::int32_t MissionType = 0;
    std::string MissionDesc;
    std::int32_t AchieveCondition = 0;
    std::string Multi_MissionDesc;
};
TOVRANE_JSON_RECORD_DERIVED(ActivityCardMissionVO, BaseVO, MissionType, MissionDesc, AchieveCondition,
                            Multi_MissionDesc)

class ActivityCardMissionVOModel : public ExchangeVOModel<ActivityCardMissionVOModel, ActivityCardMissionVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/H_活动卡片任务表_C.xlsx"; }
    std::string_view VOName() const override { return "ActivityCardMission"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::Client; }
    const std::vector<std::string>& HeadFields() const override;
};

// ---- AmazonValueCard: the Amazon value cards.
struct AmazonValueCardVOField {
    static constexpr std::string_view isServer = "isServer";
    static constexpr std::string_view OutputCardType = "OutputCardType";
    static constexpr std::string_view iscode = "iscode";
    static constexpr std::string_view CardDenomination = "CardDenomination";
    static constexpr std::string_view Status = "Status";
};
struct AmazonValueCardVO : BaseVO {
    bool isServer = false;
    std::int32_t OutputCardType = 0;
    bool iscode = false;
    std::int32_t CardDenomination = 0;
    std::vector<std::int32_t> Status;
};
TOVRANE_JSON_RECORD_DERIVED(AmazonValueCardVO, BaseVO, isServer, OutputCardType, iscode, CardDenomination, Status)

class AmazonValueCardVOModel : public ExchangeVOModel<AmazonValueCardVOModel, AmazonValueCardVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/Y_亚马逊面值卡_A.xlsx"; }
    std::string_view VOName() const override { return "AmazonValueCard"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- CardStatus: one phase of an exchanged card.
struct CardStatusVOField {
    static constexpr std::string_view status = "status";
    static constexpr std::string_view video = "video";
    static constexpr std::string_view waitTimes = "waitTimes";
    static constexpr std::string_view quePeople = "quePeople";
    static constexpr std::string_view adSpeed = "adSpeed";
    static constexpr std::string_view sendRank = "sendRank";
    static constexpr std::string_view randomTime = "randomTime";
    static constexpr std::string_view randomQue = "randomQue";
    static constexpr std::string_view adPeople = "adPeople";
};
// Kinds of a phase; the diamond offers also read 0.
enum class CardStatusKind : std::int32_t { Ad = 1, Queue = 2, Rank = 3 };
struct CardStatusVO : BaseVO {
    std::int32_t status = 0;
    std::int32_t video = 0;
    std::vector<std::int32_t> waitTimes;
    std::vector<std::int32_t> quePeople;
    std::int32_t adSpeed = 0;
    std::int32_t sendRank = 0;
    std::int32_t randomTime = 0;
    std::vector<std::int32_t> randomQue;
    std::vector<std::int32_t> adPeople;
};
TOVRANE_JSON_RECORD_DERIVED(CardStatusVO, BaseVO, status, video, waitTimes, quePeople, adSpeed, sendRank, randomTime,
                            randomQue, adPeople)

class CardStatusVOModel : public ExchangeVOModel<CardStatusVOModel, CardStatusVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/K_卡片状态表_A.xlsx"; }
    std::string_view VOName() const override { return "CardStatus"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- AmazonCard: random Amazon cash rewards, rows in rising `HistoryValue`.
struct AmazonCardVOField {
    static constexpr std::string_view HistoryValue = "HistoryValue";
    static constexpr std::string_view AmazonValue = "AmazonValue";
    static constexpr std::string_view isVideo = "isVideo";
};
struct AmazonCardVO : BaseVO {
    float HistoryValue = 0;
    std::vector<float> AmazonValue;
    bool isVideo = false;
};
TOVRANE_JSON_RECORD_DERIVED(AmazonCardVO, BaseVO, HistoryValue, AmazonValue, isVideo)

class AmazonCardVOModel : public ExchangeVOModel<AmazonCardVOModel, AmazonCardVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/Y_亚马逊产出表_A.xlsx"; }
    std::string_view VOName() const override { return "AmazonCard"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- PayPalCard: random PayPal cash rewards, rows in rising `HistoryValue`.
struct PayPalCardVOField {
    static constexpr std::string_view HistoryValue = "HistoryValue";
    static constexpr std::string_view BeforeInterval = "BeforeInterval";
    static constexpr std::string_view BigQuota = "BigQuota";
    static constexpr std::string_view isVideo = "isVideo";
    static constexpr std::string_view BeforeIntervalCode = "BeforeIntervalCode";
    static constexpr std::string_view BigQuotaCode = "BigQuotaCode";
    static constexpr std::string_view isCodeVideo = "isCodeVideo";
};
struct PayPalCardVO : BaseVO {
    float HistoryValue = 0;
    std::vector<float> BeforeInterval;
    std::vector<float> BigQuota;
    bool isVideo = false;
    std::vector<float> BeforeIntervalCode;
    std::vector<float> BigQuotaCode;
    bool isCodeVideo = false;
};
TOVRANE_JSON_RECORD_DERIVED(PayPalCardVO, BaseVO, HistoryValue, BeforeInterval, BigQuota, isVideo,
                            BeforeIntervalCode, BigQuotaCode, isCodeVideo)

class PayPalCardVOModel : public ExchangeVOModel<PayPalCardVOModel, PayPalCardVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/P_PP卡产出表_A.xlsx"; }
    std::string_view VOName() const override { return "PayPalCard"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- DiamondOutput: diamond rewards, rows in rising `DiamondInterval`.
struct DiamondOutputVOField {
    static constexpr std::string_view DiamondInterval = "DiamondInterval";
    static constexpr std::string_view GameValue = "GameValue";
    static constexpr std::string_view DiamondBoxValue = "DiamondBoxValue";
};
struct DiamondOutputVO : BaseVO {
    float DiamondInterval = 0;
    std::vector<std::int32_t> GameValue;
    std::vector<std::int32_t> DiamondBoxValue;
};
TOVRANE_JSON_RECORD_DERIVED(DiamondOutputVO, BaseVO, DiamondInterval, GameValue, DiamondBoxValue)

class DiamondOutputVOModel : public ExchangeVOModel<DiamondOutputVOModel, DiamondOutputVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/Z_钻石产出表_A.xlsx"; }
    std::string_view VOName() const override { return "DiamondOutput"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- DiamondRedeem: the diamond offers.
struct DiamondRedeemVOField {
    static constexpr std::string_view Manual = "Manual";
    static constexpr std::string_view ManualType = "ManualType";
    static constexpr std::string_view baseValue = "baseValue";
    static constexpr std::string_view Diamond = "Diamond";
    static constexpr std::string_view Status = "Status";
    static constexpr std::string_view isSuccess = "isSuccess";
};
struct DiamondRedeemVO : BaseVO {
    std::int32_t Manual = 0;
    std::int32_t ManualType = 0;
    std::int32_t baseValue = 0;
    std::int32_t Diamond = 0;
    std::vector<std::int32_t> Status;
    bool isSuccess = false;
};
TOVRANE_JSON_RECORD_DERIVED(DiamondRedeemVO, BaseVO, Manual, ManualType, baseValue, Diamond, Status, isSuccess)

class DiamondRedeemVOModel : public ExchangeVOModel<DiamondRedeemVOModel, DiamondRedeemVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/Z_钻石兑换表_A.xlsx"; }
    std::string_view VOName() const override { return "DiamondRedeem"; }
    const std::vector<std::string>& HeadFields() const override;

protected:
    void OnParseComplete() override;
};

// ---- FastCard: loaded and registered; the client reads none of it.
struct FastCardVOField {
    static constexpr std::string_view ServerId = "ServerId";
    static constexpr std::string_view OutputCardType = "OutputCardType";
    static constexpr std::string_view iscode = "iscode";
    static constexpr std::string_view CardDenomination = "CardDenomination";
    static constexpr std::string_view CardValue = "CardValue";
    static constexpr std::string_view FreeCardValue = "FreeCardValue";
    static constexpr std::string_view Time = "Time";
    static constexpr std::string_view CumulativeLogin = "CumulativeLogin";
    static constexpr std::string_view InvalidTime = "InvalidTime";
    static constexpr std::string_view desc = "desc";
    static constexpr std::string_view IsSuccess = "IsSuccess";
    static constexpr std::string_view IsFreeTimeSuccess = "IsFreeTimeSuccess";
};
struct FastCardVO : BaseVO {
    std::int32_t ServerId = 0;
    std::int32_t OutputCardType = 0;
    bool iscode = false;
    float CardDenomination = 0;
    float CardValue = 0;
    float FreeCardValue = 0;
    std::vector<std::int32_t> Time;
    std::int32_t CumulativeLogin = 0;
    std::int32_t InvalidTime = 0;
    std::string desc;
    bool IsSuccess = false;
    bool IsFreeTimeSuccess = false;
};
TOVRANE_JSON_RECORD_DERIVED(FastCardVO, BaseVO, ServerId, OutputCardType, iscode, CardDenomination, CardValue,
                            FreeCardValue, Time, CumulativeLogin, InvalidTime, desc, IsSuccess, IsFreeTimeSuccess)

class FastCardVOModel : public ExchangeVOModel<FastCardVOModel, FastCardVO> {
public:
    std::string_view DescName() const override { return "_Excel/兑换配置表/K_快速卡片表_A.xlsx"; }
    std::string_view VOName() const override { return "FastCard"; }
    const std::vector<std::string>& HeadFields() const override;
};

// ---- Email: sample addresses for the exchange ticker (a local table).
struct EmailVOField {
    static constexpr std::string_view email = "email";
};
struct EmailVO : BaseVO {
    std::string email;
};
TOVRANE_JSON_RECORD_DERIVED(EmailVO, BaseVO, email)

class EmailVOModel : public ExchangeVOModel<EmailVOModel, EmailVO> {
public:
    std::string_view DescName() const override { return "_Excel/本地配置表/Y_邮箱表_L.xlsx"; }
    std::string_view VOName() const override { return "Email"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::Local; }
    const std::vector<std::string>& HeadFields() const override;
};

class ExchangeTables {
public:
    // Hands the twelve models to the table registry; call before it registers the tables.
    static void Supply();
};

// ---- The scratch-card activity's tables: nothing reads them; the condition table loads with the
// others (its model is handed to the registry), the scratch table is only defined.
struct ScratchCondVOField {
    static constexpr std::string_view ppCardValue = "ppCardValue";
    static constexpr std::string_view GoldCash = "GoldCash";
    static constexpr std::string_view Probability = "Probability";
    static constexpr std::string_view PpShow = "PpShow";
    static constexpr std::string_view AmazonShow = "AmazonShow";
    static constexpr std::string_view winValue = "winValue";
    static constexpr std::string_view checkValue = "checkValue";
};
struct ScratchCondVO : BaseVO {
    float ppCardValue = 0;
    std::vector<std::int32_t> GoldCash;
    std::vector<float> Probability;
    std::vector<std::int32_t> PpShow;
    std::vector<std::int32_t> AmazonShow;
    std::int32_t winValue = 0;
    std::vector<std::int32_t> checkValue;
};
TOVRANE_JSON_RECORD_DERIVED(ScratchCondVO, BaseVO, ppCardValue, GoldCash, Probability, PpShow, AmazonShow, winValue,
                            checkValue)

class ScratchCondVOModel : public ExchangeVOModel<ScratchCondVOModel, ScratchCondVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用活动表/H_活动刮刮卡条件表_A.xlsx"; }
    std::string_view VOName() const override { return "ScratchCond"; }
    const std::vector<std::string>& HeadFields() const override;
};

struct ScratchVO : BaseVO {};
TOVRANE_JSON_RECORD_DERIVED(ScratchVO, BaseVO)

class ScratchVOModel : public ExchangeVOModel<ScratchVOModel, ScratchVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用活动表/H_活动刮刮乐_A.xlsx"; }
    std::string_view VOName() const override { return "Scratch"; }
    const std::vector<std::string>& HeadFields() const override;
};

class ScratchTables {
public:
    // Hands the condition table's model to the table registry; call before it registers the tables.
    static void Supply();
};

}  // namespace tovrane
