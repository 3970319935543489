/*
 * Copies the build's fixed stamp into the settings, overwriting both fields together.
 */
#include "framework/launch/BuildStamp.h"

#include "framework/launch/AppSetting.h"

namespace tovrane {

void BuildStamp::Apply() {
    AppSetting::BuildStamp = Value;
    AppSetting::ConfigVersion = Value;
}

}  // namespace tovrane
