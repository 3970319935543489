#pragma once
// The typed settings of the key/value tables, with their built-in defaults. Each table's parse
// fills them (InitStaticField); a setting the table lacks keeps the value it holds. Code reads
// these, never the rows.
#include <string>
#include <vector>

namespace tovrane {

struct AppCommonVOStaticKey {
    static constexpr const char* InviteReward = "InviteReward";
    static constexpr const char* ShareContentWhiteList = "ShareContentWhiteList";
    static constexpr const char* ShareContentBlackList = "ShareContentBlackList";
    static constexpr const char* ShareContentPayPalTrial = "ShareContentPayPalTrial";
    static constexpr const char* gpCardRewardDailyMaxCount = "gpCardRewardDailyMaxCount";
    static constexpr const char* gpCardTips = "gpCardTips";
    static constexpr const char* gpCardExchangeTip = "gpCardExchangeTip";
    static constexpr const char* PrivacyPolicyLink = "PrivacyPolicyLink";
    static constexpr const char* ServiceAgreement = "ServiceAgreement";
    static constexpr const char* PpOpen = "PpOpen";
    static constexpr const char* DiamondInterval = "DiamondInterval";
    static constexpr const char* InviteRewardPPCash = "InviteRewardPPCash";
};

struct AppCommonVOStatic {
    struct Values {
        int InviteReward = 800;
        std::string ShareContentWhiteList =
            "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!";
        std::string ShareContentBlackList =
            "The Best Mobile Game. Free  Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!";
        std::string ShareContentPayPalTrial =
            "Come help me get a $1 PayPal card. Free Cash Rewards, just on {0}! Then Download and Input My Referral "
            "Code: {1} to Win Cash!";
        int gpCardRewardDailyMaxCount = 30;
        std::string gpCardTips = "Insufficient amount of exchange!";
        std::string gpCardExchangeTip = "Play free games go get $$,\nWin $500 Goolgle Gift card!";
        // Settings "PRIVACY_POLICY_URL" and "SERVICE_AGREEMENT_URL" when the table has no row.
        std::string PrivacyPolicyLink;
        std::string ServiceAgreement;
        int PpOpen = 200;
        std::vector<int> DiamondInterval{100, 500};
        float InviteRewardPPCash = 2;
    };
    static Values& values();
    static void InitStaticField();
    // Back to the built-in defaults (tests and restart).
    static void ResetDefaults();
};

struct CommonActivityVOStaticKey {
    static constexpr const char* ActivityIAPid = "ActivityIAPid";
    static constexpr const char* stockQuota = "stockQuota";
    static constexpr const char* stockTime = "stockTime";
    static constexpr const char* stockValue = "stockValue";
    static constexpr const char* ScrtachPPMagn = "ScrtachPPMagn";
    static constexpr const char* Timestamp = "Timestamp";
    static constexpr const char* FreeOpen = "FreeOpen";
    static constexpr const char* noviceValue = "noviceValue";
    static constexpr const char* isOpenGuidance = "isOpenGuidance";
};

struct CommonActivityVOStatic {
    struct Values {
        int ActivityIAPid = 1002;
        int stockQuota = 100;
        std::vector<int> stockTime{864, 900};
        std::vector<int> stockValue{1, 3};
        std::vector<float> ScrtachPPMagn{0.5f, 1.3f};
        std::string Timestamp = "1616154654";
        bool FreeOpen = false;
        float noviceValue = 10;
        bool isOpenGuidance = false;
    };
    static Values& values();
    static void InitStaticField();
    static void ResetDefaults();
};

struct CommonFuncVOStaticKey {
    static constexpr const char* turntablePPCost = "turntablePPCost";
    static constexpr const char* ps5RewardValue = "ps5RewardValue";
    static constexpr const char* ip12RewardValue = "ip12RewardValue";
    static constexpr const char* bigValue = "bigValue";
    static constexpr const char* verifyCommon = "verifyCommon";
    static constexpr const char* turnMinPaypalValue = "turnMinPaypalValue";
    static constexpr const char* turnMaxPaypalValue = "turnMaxPaypalValue";
    static constexpr const char* turnCostType = "turnCostType";
    static constexpr const char* powerRecordTime = "powerRecordTime";
    static constexpr const char* powerMaxValue = "powerMaxValue";
    static constexpr const char* powerAdValue = "powerAdValue";
    static constexpr const char* turnPowerConst = "turnPowerConst";
    static constexpr const char* powerRecordValue = "powerRecordValue";
};

struct CommonFuncVOStatic {
    struct Values {
        float turntablePPCost = 8.99f;
        int ps5RewardValue = 50;
        int ip12RewardValue = 50;
        float bigValue = 100;
        std::vector<float> verifyCommon{1, 99999};
        std::vector<int> turnMinPaypalValue{20, 50};
        std::vector<int> turnMaxPaypalValue{80, 150};
        int turnCostType = 3;
        int powerRecordTime = 3600;
        int powerMaxValue = 5;
        int powerAdValue = 3;
        int turnPowerConst = 1;
        int powerRecordValue = 5;
    };
    static Values& values();
    static void InitStaticField();
    static void ResetDefaults();
};

}  // namespace tovrane
