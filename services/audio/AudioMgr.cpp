/*
 * Plays music and effects through engine audio sources that the manager adds to game objects and
 * tracks by weak handles. A play finds its clip (the one already on the source, then the permanent
 * cache, then an asset loader), puts it on a source, sets the pitch through ApplyTimeScale and
 * starts it. Init has to run first: it makes the sources, hooks the time scale message and the
 * permanent-asset callback, and reads the stored switches. Since handles can go dead at any time,
 * code here asks Get() again at each use instead of keeping pointers.
 */
#include "services/audio/AudioMgr.h"

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/time/TimeScaleUtil.h"
#include "platform/ui/UISound.h"
#include "services/app/SceneMgr.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/ResMgr.h"
#include "services/config/PrefsUtil.h"

namespace tovrane {

namespace {
using AppListener = AppDispatcher::Listener;

// Adds the folder and no file extension: "ui_ButtonDefault" becomes "Audio/ui_ButtonDefault".
std::string ClipPath(std::string_view name) {
    std::string path(AudioMgr::ResourceDir);
    path.append(name);
    return path;
}
}  // namespace

// The pointers are a snapshot in list order; use them at once, since a source may be destroyed
// later while its handle merely goes dead.
std::vector<engine::AudioSource*> AudioMgr::Live(const SourceList& list) {
    std::vector<engine::AudioSource*> live;
    for (const auto& handle : list)
        if (engine::AudioSource* source = handle.Get()) live.push_back(source);
    return live;
}

// Can run again on a live manager: the message is hooked only when listening_ is false, and a
// component is added only where its handle is dead.
void AudioMgr::Init() {
    BaseMonoMgr::Init();
    if (!listening_) {
        AppDispatcher::Instance().AddListener(AppMsg::TimeScaleChanged, AppListener::Bind<&AudioMgr::OnTimeScaleChanged>(this));
        listening_ = true;
    }
    engine::GameObject* self = gameObject();
    if (!audioListener_.Get()) audioListener_ = self->AddComponent<engine::AudioListener>();
    if (!bgmSource_.Get()) bgmSource_ = AddSource(self, true);
    if (!effectSource_.Get()) effectSource_ = AddSource(self, false);
    Holder(newSourcesHolder_, "NewEffectSources");
    Holder(dynamicSourcesHolder_, "DynamicEffectSources");
    // Removing the previous handler first keeps a second Init from registering the callback twice.
    ResMgr::RemovePermanentAssetsHandler(permanentHandler_);
    permanentHandler_ = ResMgr::AddPermanentAssetsHandler([this] { InitPermanentAudioClip(); });
    LoadSwitches();
}

// An engine torn down without the managers' dispose pass must not leave ResMgr calling into a
// freed manager at the next start-up.
AudioMgr::~AudioMgr() { ResMgr::RemovePermanentAssetsHandler(permanentHandler_); }

// Undoes the two registrations of Init, so neither the dispatcher nor ResMgr calls back
// afterwards. clipCache_ is not cleared here.
void AudioMgr::Dispose() {
    BaseMonoMgr::Dispose();
    if (listening_) {
        // No handle to the listener is kept, so it is named by the same method and object as in
        // Init; change both together.
        AppDispatcher::Instance().RemoveListener(AppMsg::TimeScaleChanged, AppListener::Bind<&AudioMgr::OnTimeScaleChanged>(this));
        listening_ = false;
    }
    ResMgr::RemovePermanentAssetsHandler(permanentHandler_);
    permanentHandler_ = 0;
}

// playOnAwake is off so that a new source stays silent until a play method has given it a clip.
engine::AudioSource* AudioMgr::AddSource(engine::GameObject* holder, bool loop) {
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

// Returns the living holder, or makes one under the manager's own object and stores it in the
// handle passed in. A holder destroyed from outside is thus replaced at the next call.
engine::GameObject* AudioMgr::Holder(engine::Handle<engine::GameObject>& holder, const char* name) {
    if (engine::GameObject* existing = holder.Get()) return existing;
    engine::GameObject* made = engine::GameObject::Create(name, gameObject());
    holder = made;
    return made;
}

// The order matters: the full volume is set and read back before the effects switch is applied.
// Read after muting, currUISoundVolume_ would be 0 and turning effects on again would restore
// silence.
void AudioMgr::LoadSwitches() {
    isOpenBGM_ = PrefsUtil::ReadBool(BgmKey, true);
    isOpenEffect_ = PrefsUtil::ReadBool(EffectKey, true);
    ui::UISound::SetVolume(1.0f);
    currUISoundVolume_ = ui::UISound::volume();
    ui::UISound::SetVolume(isOpenEffect_ ? currUISoundVolume_ : 0.0f);
    ui::UISound::SetEnabled(isOpenEffect_);
}

// The preference is saved even when no music source exists. Switching off pauses and leaves the
// clip in place, so switching on has something to play, including a clip that PlayBGM stored while
// music was off.
void AudioMgr::SetIsOpenBGM(bool on) {
    isOpenBGM_ = on;
    PrefsUtil::WriteBool(BgmKey, on);
    engine::AudioSource* bgm = bgmSource_.Get();
    if (!bgm) return;
    bgm->SetEnabled(on);
    if (on)
        bgm->Play();
    else
        bgm->Pause();
}

// Acts on the toolkit's sounds at once; for the manager's own effects the flag is read when the
// next play is asked for, and running ones are not stopped.
void AudioMgr::SetIsOpenEffect(bool on) {
    isOpenEffect_ = on;
    PrefsUtil::WriteBool(EffectKey, on);
    ui::UISound::SetVolume(on ? currUISoundVolume_ : 0.0f);
    ui::UISound::SetEnabled(on);
}

// A result of 0 can mean a muted source or no source at all.
float AudioMgr::BgmVolume() const { return bgmSource_.Get() ? bgmSource_.Get()->volume : 0.0f; }
void AudioMgr::SetBgmVolume(float volume) {
    if (engine::AudioSource* s = bgmSource_.Get()) s->volume = volume;
}
float AudioMgr::EffectVolume() const { return effectSource_.Get() ? effectSource_.Get()->volume : 0.0f; }
void AudioMgr::SetEffectVolume(float volume) {
    if (engine::AudioSource* s = effectSource_.Get()) s->volume = volume;
}

float AudioMgr::newEffectVolume() const {
    auto live = Live(newEffectSources_);
    return live.empty() ? 0.0f : live.front()->volume;
}
// Reaches just the sources alive now; one made later by NewAudioSource starts with its own initial
// volume.
void AudioMgr::SetNewEffectVolume(float volume) {
    for (auto* s : Live(newEffectSources_)) s->volume = volume;
}
float AudioMgr::dynamicEffectVolume() const {
    auto live = Live(dynamicEffectSources_);
    return live.empty() ? 0.0f : live.front()->volume;
}
// The pool can hold mixed volumes: set two sources to 0.5, let a third be added, and the third
// keeps its initial volume while dynamicEffectVolume still reports 0.5 from the first.
void AudioMgr::SetDynamicEffectVolume(float volume) {
    for (auto* s : Live(dynamicEffectSources_)) s->volume = volume;
}

// Entries are keyed by the asset path as listed, and FindClip looks them up as "Audio/" plus the
// name, so a listed path must have that form to be found. Clips the loader does not have cached
// are skipped.
void AudioMgr::InitPermanentAudioClip() {
    AssetLoader& loader = ResMgr::GetSharedLoader();
    for (const auto& [path, kind] : ResMgr::Instance()->GetPermanentAssets()) {
        if (kind != AssetKind::AudioClip) continue;
        if (auto clip = loader.GetCacheAsset<engine::AudioClip>(path)) clipCache_[path] = std::move(clip);
    }
}

void AudioMgr::InitDefaultButtonClickSound(std::string_view name) {
    const std::string path = ClipPath(name.empty() ? UIButtonDefault : name);
    // When the clip cannot be loaded, the click sound set before stays.
    if (auto clip = ResMgr::GetSharedLoader().SyncLoadAudioClip(path)) {
        ui::UISound::SetButtonSoundClip(std::move(clip));
        ui::UISound::SetButtonSoundVolumeScale(1.0f);
    }
}

// Clips that come from a loader are not added to clipCache_, which holds permanent ones only; how
// long the others stay is up to their loader and the sources using them.
std::shared_ptr<engine::AudioClip> AudioMgr::FindClip(std::string_view name) {
    const std::string path = ClipPath(name);
    if (auto it = clipCache_.find(path); it != clipCache_.end()) return it->second;
    AssetLoader* loader = SceneMgr::HasInstance() ? SceneMgr::Instance()->CurrentAssetLoader() : nullptr;
    // Before the first scene there is no scene loader; the shared one keeps the clip for the run.
    if (loader == nullptr) loader = &ResMgr::GetSharedLoader();
    return loader->GetOrLoadCacheAsset<engine::AudioClip>(path, AssetKind::AudioClip);
}

// Replaying the same sound skips the lookup. The clip's own name is compared with the short name,
// not with the "Audio/" path.
std::shared_ptr<engine::AudioClip> AudioMgr::ClipFor(engine::AudioSource& source, std::string_view name) {
    if (source.clip && source.clip->name == name) return source.clip;
    return FindClip(name);
}

// Keeps unscaleTimeSounds_ in step with the latest play of the source, listing it at most once.
// With a time scale of 0.5, a scaled play gets pitch 0.5, while an unscaled one gets
// NormalTimeScale and is listed for OnTimeScaleChanged.
void AudioMgr::ApplyTimeScale(engine::AudioSource& source, bool unscaled) {
    // Has to come before the search, because erasing would invalidate the iterator found.
    std::erase_if(unscaleTimeSounds_, [](const auto& h) { return h.Get() == nullptr; });
    auto it = std::find_if(unscaleTimeSounds_.begin(), unscaleTimeSounds_.end(),
                           [&](const auto& h) { return h.Get() == &source; });
    if (unscaled) {
        if (it == unscaleTimeSounds_.end()) unscaleTimeSounds_.emplace_back(&source);
        source.pitch = TimeScaleUtil::NormalTimeScale;
    } else {
        if (it != unscaleTimeSounds_.end()) unscaleTimeSounds_.erase(it);
        source.pitch = TimeScaleUtil::GetTimeScale();
    }
}

// Sets the listed sources back to normal pitch after a change of scale; the value carried by the
// message is not read.
void AudioMgr::OnTimeScaleChanged(const std::any&) {
    for (auto* source : Live(unscaleTimeSounds_)) source->pitch = TimeScaleUtil::NormalTimeScale;
}

void AudioMgr::PlayBGM(std::string_view name, bool unscaled) {
    engine::AudioSource* bgm = bgmSource_.Get();
    if (name.empty() || bgm == nullptr) return;
    // Asking for the current music again neither restarts it nor applies a different unscaled
    // value.
    if (bgm->clip && bgm->clip->name == name) return;
    auto clip = FindClip(name);
    if (!clip) return;
    bgm->clip = std::move(clip);
    // The clip is already stored at this point, so SetIsOpenBGM(true) can start it later.
    if (!isOpenBGM_) return;
    ApplyTimeScale(*bgm, unscaled);
    bgm->Play();
}

// Dropping the clip matters as much as stopping: with it still set, PlayBGM would take the same
// name for music already current and return.
void AudioMgr::StopBGM() {
    if (engine::AudioSource* bgm = bgmSource_.Get()) {
        bgm->Stop();
        bgm->clip.reset();
    }
}

void AudioMgr::PlayOnceEffect(std::string_view name, bool loop, bool unscaled) {
    PlayOnceEffect(effectSource_.Get(), name, loop, unscaled);
}

// A missing clip leaves the source as it was, so a sound already on it goes on.
void AudioMgr::PlayOnceEffect(engine::AudioSource* source, std::string_view name, bool loop, bool unscaled) {
    if (!isOpenEffect_ || name.empty() || source == nullptr) return;
    auto clip = ClipFor(*source, name);
    if (!clip) return;
    if (source->loop != loop) source->loop = loop;
    source->clip = std::move(clip);
    ApplyTimeScale(*source, unscaled);
    source->Play();
}

void AudioMgr::PlayFullOnceEffect(std::string_view name) { PlayFullOnceEffect(effectSource_.Get(), name); }

// Goes on as a single, unscaled play, so the effect keeps normal pitch whatever the time scale.
void AudioMgr::PlayFullOnceEffect(engine::AudioSource* source, std::string_view name) {
    if (source == nullptr || source->isPlaying()) return;
    PlayOnceEffect(source, name, false, true);
}

void AudioMgr::StopOnceEffect() { StopOnceEffect(effectSource_.Get()); }

// Releases the source's share of the clip; the next play then has to look it up through FindClip.
void AudioMgr::StopOnceEffect(engine::AudioSource* source) {
    if (source == nullptr) return;
    source->Stop();
    source->clip.reset();
}

// The clip stays on the source, which is what ContinuousOnceEffect needs to play on.
void AudioMgr::PauseOnceEffect() {
    if (engine::AudioSource* s = effectSource_.Get()) s->Pause();
}

void AudioMgr::ContinuousOnceEffect() {
    if (engine::AudioSource* s = effectSource_.Get()) s->Play();
}

// The list keeps just a weak handle, so the caller may destroy the source; dead entries are
// cleared out here at the next request.
engine::AudioSource* AudioMgr::NewAudioSource() {
    engine::AudioSource* source = AddSource(Holder(newSourcesHolder_, "NewEffectSources"), false);
    std::erase_if(newEffectSources_, [](const auto& h) { return h.Get() == nullptr; });
    newEffectSources_.emplace_back(source);
    return source;
}

engine::AudioSource* AudioMgr::PlayDynamicEffect(std::string_view name, float delay, bool loop, bool unscaled) {
    if (!isOpenEffect_ || name.empty()) return nullptr;
    // The loop below uses handle.Get() without a check and relies on this clearing.
    std::erase_if(dynamicEffectSources_, [](const auto& h) { return h.Get() == nullptr; });
    engine::AudioSource* source = nullptr;
    for (const auto& handle : dynamicEffectSources_) {
        if (!handle.Get()->isPlaying()) {
            source = handle.Get();
            break;
        }
    }
    if (source == nullptr) {
        source = AddSource(Holder(dynamicSourcesHolder_, "DynamicEffectSources"), false);
        // The source joins the pool before its clip is known. If the clip is missing it stays
        // there idle and serves a later call.
        dynamicEffectSources_.emplace_back(source);
    }
    if (source->loop != loop) source->loop = loop;
    auto clip = ClipFor(*source, name);
    if (!clip) return nullptr;
    source->clip = std::move(clip);
    ApplyTimeScale(*source, unscaled);
    if (delay != 0.0f)
        source->PlayDelayed(delay);
    else
        source->Play();
    return source;
}

void AudioMgr::PlayGameAudio(std::string_view name, float delay, bool loop, bool unscaled) {
    PlayDynamicEffect(name, delay, loop, unscaled);
}

// Shares the single effect source, so a click replaces the effect playing there.
void AudioMgr::PlayUIButtonAudio() { PlayOnceEffect(UIButtonDefault, false, true); }

}  // namespace tovrane
