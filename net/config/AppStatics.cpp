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

void AppCommonVOStatic::InitStaticField() { ReadStaticFields(*AppCommonVOModel::Instance(), values()); }

CommonActivityVOStatic::Values& CommonActivityVOStatic::values() { return HeldStaticValues<CommonActivityVOStatic>(); }

void CommonActivityVOStatic::ResetDefaults() { ResetStaticValues<CommonActivityVOStatic>(); }

void CommonActivityVOStatic::InitStaticField() { ReadStaticFields(*CommonActivityVOModel::Instance(), values()); }

CommonFuncVOStatic::Values& CommonFuncVOStatic::values() { return HeldStaticValues<CommonFuncVOStatic>(); }

void CommonFuncVOStatic::ResetDefaults() { ResetStaticValues<CommonFuncVOStatic>(); }

void CommonFuncVOStatic::InitStaticField() { ReadStaticFields(*CommonFuncVOModel::Instance(), values()); }

}  // namespace tovrane
