#include "net/common/CommonHelperPort.h"

#include "net/common/CommonHelper.h"
#include "services/config/PrefsUtil.h"

namespace tovrane {

void CommonHelperPort::SetVibrationSwitch(bool on) { PrefsUtil::WriteBool(CommonHelper::kVibrationKey, on); }

}  // namespace tovrane
