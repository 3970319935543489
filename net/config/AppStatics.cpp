#include "net/config/AppStatics.h"

#include "framework/launch/Settings.h"
#include "net/config/AppTables.h"
#include "services/table/StaticFieldReader.h"
#include "services/table/StaticValues.h"

namespace tovrane {

namespace {

// The two web addresses are deployment values.
AppCommonVOStatic::Values AppCommonDefaults() {
    AppCommonVOStatic::Values values;
    values.PrivacyPolicyLink = Settings::Get("PRIVACY_POLICY_URL", "https://ostravane.com/privacy-policy");
    values.ServiceAgreement = Settings::Get("SERVICE_AGREEMENT_URL", "https://ostravane.com/terms-of-service");
    return values;
}

}  // namespace

AppCommonVOStatic::Values& AppCommonVOStatic::values() {
    return HeldStaticValues<AppCommonVOStatic, &AppCommonDefaults>();
}

void AppCommonVOStatic::ResetDefaults() { ResetStaticValues<AppCommonVOStatic, &AppCommonDefaults>(); }

void AppCommonVOStatic::InitStaticField() {
    using K = AppCommonVOStaticKey;
    auto& v = values();
    StaticFieldReader read(*AppCommonVOModel::Instance());
    read.Read(K::InviteReward, v.InviteReward);
    read.Read(K::ShareContentWhiteList, v.ShareContentWhiteList);
    read.Read(K::ShareContentBlackList, v.ShareContentBlackList);
    read.Read(K::ShareContentPayPalTrial, v.ShareContentPayPalTrial);
    read.Read(K::gpCardRewardDailyMaxCount, v.gpCardRewardDailyMaxCount);
    read.Read(K::gpCardTips, v.gpCardTips);
    read.Read(K::gpCardExchangeTip, v.gpCardExchangeTip);
    read.Read(K::PrivacyPolicyLink, v.PrivacyPolicyLink);
    read.Read(K::ServiceAgreement, v.ServiceAgreement);
    read.Read(K::PpOpen, v.PpOpen);
    read.Read(K::DiamondInterval, v.DiamondInterval);
    read.Read(K::InviteRewardPPCash, v.InviteRewardPPCash);
}

CommonActivityVOStatic::Values& CommonActivityVOStatic::values() { return HeldStaticValues<CommonActivityVOStatic>(); }

void CommonActivityVOStatic::ResetDefaults() { ResetStaticValues<CommonActivityVOStatic>(); }

void CommonActivityVOStatic::InitStaticField() {
    using K = CommonActivityVOStaticKey;
    auto& v = values();
    StaticFieldReader read(*CommonActivityVOModel::Instance());
    read.Read(K::ActivityIAPid, v.ActivityIAPid);
    read.Read(K::stockQuota, v.stockQuota);
    read.Read(K::stockTime, v.stockTime);
    read.Read(K::stockValue, v.stockValue);
    read.Read(K::ScrtachPPMagn, v.ScrtachPPMagn);
    read.Read(K::Timestamp, v.Timestamp);
    read.Read(K::FreeOpen, v.FreeOpen);
    read.Read(K::noviceValue, v.noviceValue);
    read.Read(K::isOpenGuidance, v.isOpenGuidance);
}

CommonFuncVOStatic::Values& CommonFuncVOStatic::values() { return HeldStaticValues<CommonFuncVOStatic>(); }

void CommonFuncVOStatic::ResetDefaults() { ResetStaticValues<CommonFuncVOStatic>(); }

void CommonFuncVOStatic::InitStaticField() {
    using K = CommonFuncVOStaticKey;
    auto& v = values();
    StaticFieldReader read(*CommonFuncVOModel::Instance());
    read.Read(K::turntablePPCost, v.turntablePPCost);
    read.Read(K::ps5RewardValue, v.ps5RewardValue);
    read.Read(K::ip12RewardValue, v.ip12RewardValue);
    read.Read(K::bigValue, v.bigValue);
    read.Read(K::verifyCommon, v.verifyCommon);
    read.Read(K::turnMinPaypalValue, v.turnMinPaypalValue);
    read.Read(K::turnMaxPaypalValue, v.turnMaxPaypalValue);
    read.Read(K::turnCostType, v.turnCostType);
    read.Read(K::powerRecordTime, v.powerRecordTime);
    read.Read(K::powerMaxValue, v.powerMaxValue);
    read.Read(K::powerAdValue, v.powerAdValue);
    read.Read(K::turnPowerConst, v.turnPowerConst);
    read.Read(K::powerRecordValue, v.powerRecordValue);
}

}  // namespace tovrane
