#pragma once
// The preferences store once its record is loaded, else none: before the load every setter of the
// store is refused, so the cash-out code reads defaults and writes nothing.
#include "net/prefs/PreferencesMgr.h"

namespace tovrane {

inline PreferencesMgr* LoadedPreferences() {
    if (!PreferencesMgr::HasInstance()) return nullptr;
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs->IsLoaded() ? prefs : nullptr;
}

}  // namespace tovrane
