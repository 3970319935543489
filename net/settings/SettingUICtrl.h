#pragma once
// Opens the settings window on OpenSettingUI and closes it on CloseSettingUI; one window at a time.
// Its close button and mask go through those ids too.
#include "net/settings/SettingUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class SettingUICtrl : public HeldWindowCtrl<SettingUI> {
public:
    SettingUICtrl();
};

}  // namespace tovrane
