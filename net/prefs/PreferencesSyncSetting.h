#pragma once
// How often the preferences store sends its queued changes, in seconds; the store sets both when
// it starts (PreferencesMgr::SetSyncIntervals).
namespace tovrane {

struct PreferencesSyncSetting {
    static inline float periodicInterval = 20.0f;
    static inline float quickInterval = 10.0f;
};

}  // namespace tovrane
