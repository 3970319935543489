#include "net/config/AppStatics.h"

#include "framework/launch/Settings.h"
#include "net/config/AppTables.h"
#include "platform/engine/ResetRegistry.h"
#include "services/table/StaticFieldReader.h"

namespace tovrane {

namespace {

// Every settings table resets with the process-wide objects, so a test or a restart starts from
// the built-in defaults.
template <class Static>
typename Static::Values Defaults() {
    return typename Static::Values{};
}

template <class Static>
typename Static::Values& ValuesOf() {
    static typename Static::Values values = [] {
        engine::ResetRegistry::AddFor<Static>(&Static::ResetDefaults);
        return Defaults<Static>();
    }();
    return values;
}

// The two web addresses are deployment values.
template <>
AppCommonVOStatic::Values Defaults<AppCommonVOStatic>() {
    AppCommonVOStatic::Values values;
    values.PrivacyPolicyLink = Settings::Get("PRIVACY_POLICY_URL", "https://ostravane.com/privacy-policy");
    values.ServiceAgreement = Settings::Get("SERVICE_AGREEMENT_URL", "https://ostravane.com/terms-of-service");
    return values;
}

}  // namespace

AppCommonVOStatic::Values& AppCommonVOStatic::values() { return ValuesOf<AppCommonVOStatic>(); }

void AppCommonVOStatic::ResetDefaults() { ValuesOf<AppCommonVOStatic>() = Defaults<AppCommonVOStatic>(); }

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

CommonActivityVOStatic::Values& CommonActivityVOStatic::values() { return ValuesOf<CommonActivityVOStatic>(); }

void CommonActivityVOStatic::ResetDefaults() { ValuesOf<CommonActivityVOStatic>() = Defaults<CommonActivityVOStatic>(); }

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

CommonFuncVOStatic::Values& CommonFuncVOStatic::values() { return ValuesOf<CommonFuncVOStatic>(); }

void CommonFuncVOStatic::ResetDefaults() { ValuesOf<CommonFuncVOStatic>() = Defaults<CommonFuncVOStatic>(); }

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
