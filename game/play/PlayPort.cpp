/*
 * Forwards the rules' calls to the audio, preferences, player info and balance services, with a
 * fallback where a service may not be there yet.
 */
#include "game/play/PlayPort.h"

#include <cstdio>

#include "net/common/CommonHelper.h"
#include "net/info/InfoModel.h"
#include "net/info/PlayerBalances.h"
#include "services/media/VibrationUtil.h"
#include "net/prefs/PreferencesMgr.h"
#include "services/audio/AudioMgr.h"

namespace tovrane {

namespace {
// HasInstance comes first so that asking for the score does not reach for the singleton before it
// exists; a record not yet loaded counts as absent too.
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

void PlayPort::PlayParallelEffect(std::string_view name) {
    if (AudioMgr::HasInstance()) AudioMgr::Instance()->PlayDynamicEffect(name, 0, false, false);
}

void PlayPort::Vibrate() { VibrationUtil::Vibrate(); }

// Each link from the info model down to the special coin may be absent, and a missing one gives 0.
double PlayPort::PayPalCash() {
    const InfoModel* info = InfoModel::Current();
    const Basic* basic = info != nullptr ? info->GetBasic() : nullptr;
    return basic != nullptr && basic->SPEC_COIN ? basic->SPEC_COIN->PP : 0.0;
}

// 12.5 gives "$12.50"; snprintf keeps the text within the buffer and cuts a longer one.
std::string PlayPort::FormatLocalMoney(double dollars) {
    char text[48];
    std::snprintf(text, sizeof text, "$%.2f", dollars);
    return text;
}

void PlayPort::ChangePayPalCash(double dollars, const BaseVO* row, std::string_view field) {
    PlayerBalances::Instance().AddSpecCoin(static_cast<float>(dollars), row, field);
}

}  // namespace tovrane
