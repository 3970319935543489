#pragma once
// All sound of the app: one looping music source, one source for single effects that replace each
// other, a pool of effect sources that play side by side, and sources handed to other code. The two
// switches (music, effects) are stored preferences; the toolkit's click sounds follow the effects
// switch. Clips are found by name under "Audio/". Each play either follows the game's time scale
// (its pitch) or ignores it. Main thread only.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Object.h"

namespace tovrane {

class AudioMgr : public BaseMonoMgr<AudioMgr> {
public:
    static constexpr std::string_view ResourceDir = "Audio/";
    static constexpr std::string_view BgmKey = "AudioMgr_isOpenBGM";
    static constexpr std::string_view EffectKey = "AudioMgr_isOpenEffect";
    static constexpr std::string_view UIButtonDefault = "ui_ButtonDefault";
    static constexpr std::string_view BgmMainScene = "bgm_MainScene";
    static constexpr std::string_view BgmLobbyScene = "bgm_LobbyScene";
    static constexpr std::string_view BgmGamePlayScene = "bgm_GamePlayScene";

    ~AudioMgr() override;
    void Init() override;
    void Dispose() override;

    bool IsOpenBGM() const { return isOpenBGM_; }
    void SetIsOpenBGM(bool on);
    bool IsOpenEffect() const { return isOpenEffect_; }
    void SetIsOpenEffect(bool on);

    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float EffectVolume() const;
    void SetEffectVolume(float volume);
    // Get: the first live source's volume, 0 with none. Set: every live source of the list.
    float newEffectVolume() const;
    void SetNewEffectVolume(float volume);
    float dynamicEffectVolume() const;
    void SetDynamicEffectVolume(float volume);

    // The audio clips of the permanent-asset list, from the kept cache. Run once the permanent
    // assets are loaded.
    void InitPermanentAudioClip();
    // The clip of the name (ui_ButtonDefault when empty) becomes every toolkit button's click sound.
    void InitDefaultButtonClickSound(std::string_view name);

    void PlayBGM(std::string_view name, bool unscaled);
    void StopBGM();
    void PlayOnceEffect(std::string_view name, bool loop, bool unscaled);
    // Does nothing while the effect source plays, so the running effect is not cut.
    void PlayFullOnceEffect(std::string_view name);
    void StopOnceEffect();
    void PauseOnceEffect();
    void ContinuousOnceEffect();

    // A source for the caller to keep and drive; it may destroy it.
    engine::AudioSource* NewAudioSource();
    void PlayOnceEffect(engine::AudioSource* source, std::string_view name, bool loop, bool unscaled);
    void PlayFullOnceEffect(engine::AudioSource* source, std::string_view name);
    void StopOnceEffect(engine::AudioSource* source);

    // On the first idle pooled source (a new one when all play); none with effects off or no clip.
    engine::AudioSource* PlayDynamicEffect(std::string_view name, float delay, bool loop, bool unscaled);
    void PlayGameAudio(std::string_view name, float delay, bool loop, bool unscaled);
    void PlayUIButtonAudio();

    engine::AudioSource* bgmSource() const { return bgmSource_.Get(); }
    engine::AudioSource* effectSource() const { return effectSource_.Get(); }
    std::vector<engine::AudioSource*> newEffectSources() const { return Live(newEffectSources_); }
    std::vector<engine::AudioSource*> dynamicEffectSources() const { return Live(dynamicEffectSources_); }
    std::vector<engine::AudioSource*> unscaleTimeSounds() const { return Live(unscaleTimeSounds_); }
    float currUISoundVolume() const { return currUISoundVolume_; }
    bool HasCachedClip(std::string_view path) const { return clipCache_.find(path) != clipCache_.end(); }

private:
    using SourceList = std::vector<engine::Handle<engine::AudioSource>>;
    static std::vector<engine::AudioSource*> Live(const SourceList& list);

    std::shared_ptr<engine::AudioClip> FindClip(std::string_view name);
    std::shared_ptr<engine::AudioClip> ClipFor(engine::AudioSource& source, std::string_view name);
    void ApplyTimeScale(engine::AudioSource& source, bool unscaled);
    void OnTimeScaleChanged(const std::any& scale);
    engine::AudioSource* AddSource(engine::GameObject* holder, bool loop);
    engine::GameObject* Holder(engine::Handle<engine::GameObject>& holder, const char* name);
    void LoadSwitches();

    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clipCache_;
    engine::Handle<engine::GameObject> newSourcesHolder_;
    engine::Handle<engine::GameObject> dynamicSourcesHolder_;
    engine::Handle<engine::AudioListener> audioListener_;
    engine::Handle<engine::AudioSource> bgmSource_;
    engine::Handle<engine::AudioSource> effectSource_;
    // Weak: their holders may destroy them; every walk skips the dead ones.
    SourceList newEffectSources_;
    SourceList dynamicEffectSources_;
    SourceList unscaleTimeSounds_;
    float currUISoundVolume_ = 1.0f;
    bool isOpenBGM_ = true;
    bool isOpenEffect_ = true;
    bool listening_ = false;
    int permanentHandler_ = 0;
};

}  // namespace tovrane
