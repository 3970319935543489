#include "game/play/PlayPort.h"

#include "net/common/CommonHelper.h"
#include "net/prefs/PreferencesMgr.h"
#include "services/audio/AudioMgr.h"

namespace tovrane {

namespace {
PreferencesMgr* LoadedPreferences() {
    if (!PreferencesMgr::HasInstance()) return nullptr;
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs->IsLoaded() ? prefs : nullptr;
}
}  // namespace

void PlayPort::PlayOnceEffect(std::string_view name) {
    if (AudioMgr::HasInstance()) AudioMgr::Instance()->PlayOnceEffect(name, false, false);
}

int PlayPort::HighScore() {
    if (PreferencesMgr* prefs = LoadedPreferences()) return prefs->highScore();
    return heldHighScore_;
}

void PlayPort::SetHighScore(int value) {
    if (PreferencesMgr* prefs = LoadedPreferences()) {
        prefs->highScore(value);
        return;
    }
    heldHighScore_ = value;
}

bool PlayPort::IsGiftsOpen() { return CommonHelper::Instance()->IsGiftsOpen(); }

}  // namespace tovrane
