/*
 * Plays named animations from shared armature data and reports their progress as events.
 * Initialize builds the runtime slots and bones, FadeIn adds a state and queues its start event,
 * and Update advances the states and sends what has gathered. Dispose empties the runtime side and
 * blocks playing and updating until Initialize is called again. State pointers handed out belong
 * to the component and end with their state.
 */
#include "platform/anim/Armature.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tovrane::anim {

const ArmatureAnimationData* ArmatureData::FindAnimation(std::string_view n) const {
    for (const auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

const ArmatureSlotData* ArmatureData::FindSlot(std::string_view n) const {
    for (const auto& s : slots)
        if (s.name == n) return &s;
    return nullptr;
}

void ArmatureComponent::Initialize(std::shared_ptr<const ArmatureData> data) {
    data_ = std::move(data);
    states_.clear();
    slots_.clear();
    bones_.clear();
    disposed_ = false;
    if (!data_) return;
    // Each slot starts at display index 0 with just the first display its data offers, or with an
    // empty list.
    for (const auto& s : data_->slots) slots_.push_back({s.name, 0, s.displays.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.displays.front()}, {}});
    for (const auto& b : data_->bones) bones_.push_back({b});
}

const std::string& ArmatureComponent::armatureName() const {
    // A static empty string gives the returned reference something lasting to refer to when there
    // is no data.
    static const std::string none;
    return data_ ? data_->name : none;
}

ArmatureAnimationState* ArmatureComponent::Play(std::string_view name, int playTimes) {
    return FadeIn(name, 0, playTimes, 0, "", AnimationFadeOutMode::All);
}

ArmatureAnimationState* ArmatureComponent::FadeIn(std::string_view name, float fadeInTime, int playTimes, int layer,
                                                  const std::string& group, AnimationFadeOutMode fadeOutMode) {
    // A disposed component is treated like one without the animation: warning and null.
    const ArmatureAnimationData* anim = data_ && !disposed_ ? data_->FindAnimation(name) : nullptr;
    if (!anim) {
        engine::LogSink::Warning("[Armature]no animation named " + std::string(name) + " on " + armatureName());
        return nullptr;
    }
    // The states that make way for the new one stop; the rest keep playing beside it.
    std::erase_if(states_, [&](const std::unique_ptr<ArmatureAnimationState>& s) {
        // Every mode removes a state of the same name, so a name occurs at most once and GetState
        // is unambiguous. All and Single both reach the default and clear everything. Pointers to
        // removed states become invalid here.
        switch (fadeOutMode) {
            case AnimationFadeOutMode::None: return s->name_ == anim->name;
            case AnimationFadeOutMode::SameLayer: return s->layer == layer || s->name_ == anim->name;
            case AnimationFadeOutMode::SameGroup: return s->group == group || s->name_ == anim->name;
            case AnimationFadeOutMode::SameLayerAndGroup:
                return (s->layer == layer && s->group == group) || s->name_ == anim->name;
            default: return true;
        }
    });
    auto state = std::make_unique<ArmatureAnimationState>();
    state->name_ = anim->name;
    state->duration_ = anim->duration;
    state->playTimes = playTimes < 0 ? anim->playTimes : playTimes;
    state->layer = layer;
    state->group = group;
    // The fade time is just recorded on the state; Update does not blend by it.
    state->fadeTotalTime = fadeInTime;
    state->playing_ = true;
    lastName_ = anim->name;
    states_.push_back(std::move(state));
    // The start event waits for the next Update, so a listener added right after this call still
    // hears it.
    pendingStarts_.push_back(anim->name);
    return states_.back().get();
}

ArmatureAnimationState* ArmatureComponent::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

bool ArmatureComponent::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

ArmatureSlot* ArmatureComponent::GetSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

ArmatureBone* ArmatureComponent::GetBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

void ArmatureComponent::AddDBEventListener(const std::string& type, EventListener listener) {
    if (listener) listeners_.emplace(type, std::move(listener));
}

void ArmatureComponent::Tell(const std::string& type, const std::string& name) {
    // Listeners are copied out first because one of them may add another or call Dispose, which
    // clears the map being walked.
    std::vector<EventListener> due;
    for (auto [it, end] = listeners_.equal_range(type); it != end; ++it) due.push_back(it->second);
    for (const auto& l : due) {
        if (!IsAlive()) return;
        l(type, name);
    }
}

void ArmatureComponent::Dispose() {
    // The data stays, so armatureName still answers after disposal.
    states_.clear();
    slots_.clear();
    bones_.clear();
    listeners_.clear();
    pendingStarts_.clear();
    disposed_ = true;
}

void ArmatureComponent::Update() {
    if (disposed_) return;
    const float dt = engine::Time::deltaTime() * timeScale;
    // Gathered first and told after the walk: a listener may play another animation.
    std::vector<std::pair<std::string, std::string>> events;
    // Starts go in ahead of this frame's progress, so an animation that completes in its first
    // Update still reports start before complete.
    for (auto& name : pendingStarts_) events.emplace_back(StartEvent, name);
    pendingStarts_.clear();
    for (auto& s : states_) {
        // Without the duration check, an endless animation of length 0 would never leave the loop
        // below.
        if (!s->playing_ || s->duration_ <= 0) continue;
        s->currentTime += dt;
        // currentTime runs on across plays, and one long frame may finish several. With duration
        // 1, playTimes 3 and time 2.5, two loopComplete events are queued; at 3.1 the third play
        // queues complete instead and time is set back to 3.
        while (s->playing_ && s->currentTime >= s->duration_ * static_cast<float>(s->currentPlayTimes + 1)) {
            ++s->currentPlayTimes;
            if (s->playTimes > 0 && s->currentPlayTimes >= s->playTimes) {
                s->playing_ = false;
                s->completed_ = true;
                s->currentTime = s->duration_ * static_cast<float>(s->playTimes);
                events.emplace_back(CompleteEvent, s->name_);
            } else {
                events.emplace_back(LoopCompleteEvent, s->name_);
            }
        }
    }
    for (const auto& [type, name] : events) {
        // A listener may have destroyed or disposed the component, in which case later events are
        // dropped.
        if (!IsAlive() || disposed_) return;
        Tell(type, name);
    }
}

bool ArmatureFactory::ReplaceSlotDisplay(const ArmatureComponent& owner, const std::string& armatureName,
                                         const std::string& slotName, const std::string& displayName,
                                         ArmatureSlot& slot, int displayIndex) {
    const ArmatureData* data = owner.armatureData();
    if (!data || data->name != armatureName || displayIndex < 0) return false;
    const ArmatureSlotData* sd = data->FindSlot(slotName);
    if (!sd || std::find(sd->displays.begin(), sd->displays.end(), displayName) == sd->displays.end()) return false;
    // The list grows to reach the index: one entry and index 2 give three entries, the middle one
    // empty. The slot's own displayIndex is not changed.
    if (static_cast<int>(slot.displayList.size()) <= displayIndex) slot.displayList.resize(static_cast<size_t>(displayIndex) + 1);
    slot.displayList[static_cast<size_t>(displayIndex)] = displayName;
    // The slot lets go of any scene object it was showing, since a named display now takes its
    // place.
    slot.display.Reset();
    return true;
}

}  // namespace tovrane::anim
