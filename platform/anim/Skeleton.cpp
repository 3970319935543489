/*
 * Runs named animations on numbered tracks. Update moves a track's current entry forward, tells
 * Start, user events and Complete, then hands the track to the next queued entry once it is due.
 * Replacing, handing over and clearing tell End for the entries they displace. Listeners can call
 * back and change tracks, so the new state is in place before End is told. Entries point into the
 * skeleton data, so the data must outlive them.
 */
#include "platform/anim/Skeleton.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tovrane::anim {

namespace {
// The first match wins when names repeat. The pointer refers into the list itself, so it lasts
// only while the list is unchanged.
template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    for (const auto& x : list)
        if (x.name == name) return &x;
    return nullptr;
}
}  // namespace

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view n) const { return FindNamed(animations, n); }
const BoneData* SkeletonData::FindBone(std::string_view n) const { return FindNamed(bones, n); }
const Skin* SkeletonData::FindSkin(std::string_view n) const { return FindNamed(skins, n); }

float TrackEntry::animationTime() const {
    const float d = animation_->duration;
    if (d <= 0) return 0;
    // With a duration of 1, a track time of 2.5 gives 0.5 when looping and 1 when not.
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

// The entry's own listener runs before the shared ones. Arguments go on as lvalues, not forwarded,
// because several listeners receive the same ones.
template <class L, class... A>
void AnimationStateMachine::Tell(const L& own, const std::vector<L>& all, A&&... args) {
    // Copies first: a listener may add listeners or change the tracks.
    const L first = own;
    const std::vector<L> rest = all;
    if (first) first(args...);
    for (const auto& l : rest)
        if (l) l(args...);
}

std::shared_ptr<TrackEntry> AnimationStateMachine::MakeEntry(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim || track < 0) {
        engine::LogSink::Warning("[Skeleton]no animation named " + std::string(name) + " on track " +
                                 std::to_string(track));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = anim;
    entry->trackIndex_ = track;
    entry->loop = loop;
    // Growing the vector can move the tracks, so callers take their Track reference after this
    // call, not before.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    return entry;
}

void AnimationStateMachine::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (entry) Tell<EntryListener>(entry->End, End, *entry);
}

// The new entry is current before the old one's End is told, so a listener asking for the current
// entry sees the new one. The reference t is not used after that, since a listener may grow
// tracks_.
void AnimationStateMachine::Begin(Track& t, std::shared_ptr<TrackEntry> entry) {
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = std::move(entry);
    EndEntry(old);
}

TrackEntry* AnimationStateMachine::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = tracks_[static_cast<size_t>(track)];
    // The queue is taken out before any End is told, so entries a listener queues during those
    // calls are not ended along with the old ones.
    auto queued = std::move(t.queue);
    t.queue.clear();
    Begin(t, entry);
    for (auto& q : queued) EndEntry(q);
    return entry.get();
}

TrackEntry* AnimationStateMachine::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    entry->delay = delay;
    Track& t = tracks_[static_cast<size_t>(track)];
    // With nothing current there is nothing to wait for, so the entry takes the track at once and
    // no End is told.
    if (!t.current) {
        t.current = entry;
        return entry.get();
    }
    t.queue.push_back(entry);
    return entry.get();
}

TrackEntry* AnimationStateMachine::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)].current.get();
}

void AnimationStateMachine::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    // The slot is emptied before End is told, so an animation that a listener starts on this track
    // survives the clearing.
    Track t = std::move(tracks_[static_cast<size_t>(track)]);
    tracks_[static_cast<size_t>(track)] = Track{};
    EndEntry(t.current);
    for (auto& q : t.queue) EndEntry(q);
}

void AnimationStateMachine::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationStateMachine::Update(float delta) {
    // Indexed, with tracks_[i] looked up afresh, because a listener may add a track and so move
    // the vector's storage.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // Held by value: listeners may replace or clear the track while this entry is told.
        std::shared_ptr<TrackEntry> e = tracks_[i].current;
        if (!e) continue;
        if (!e->started_) {
            e->started_ = true;
            Tell<EntryListener>(e->Start, Start, *e);
        }
        const float d = e->animation_->duration;
        const float before = e->trackTime;
        e->trackTime += delta * timeScale * e->timeScale;
        const float after = e->trackTime;
        // A zero duration would divide by zero below, and time that stands still or runs back
        // passes no events.
        if (d > 0 && after > before) {
            // User events passed in (before, after], loop by loop.
            for (double base = std::floor(before / d) * d; base <= after && (e->loop || base < d); base += d)
                for (const auto& ev : e->animation_->events) {
                    const double at = base + ev.time;
                    if (at > before && at <= after) Tell<EventListener>(nullptr, Event, *e, ev);
                }
            // The count catches up when one step spans several loops: reaching 2.3 with a duration
            // of 1 tells Complete twice. A non-looping entry tells it once, although its track
            // time keeps growing.
            const int loops = e->loop ? static_cast<int>(std::floor(after / d)) : (after >= d ? 1 : 0);
            while (e->completeCount_ < loops) {
                ++e->completeCount_;
                Tell<EntryListener>(e->Complete, Complete, *e);
            }
        }
        // If a listener replaced the entry, the queue now belongs to its successor and must not be
        // advanced on this entry's time.
        if (i >= tracks_.size() || tracks_[i].current != e || tracks_[i].queue.empty()) continue;
        std::shared_ptr<TrackEntry> next = tracks_[i].queue.front();
        // With a duration of 2, a delay of 0.5 is due at 0.5, a delay of 0 at 2 and a delay of
        // -0.5 at 1.5.
        const float due = next->delay > 0 ? next->delay : d + next->delay;
        if (e->trackTime < due) continue;
        // Removed before Begin tells End; otherwise a listener calling SetAnimation would find
        // this entry still queued and end it twice.
        tracks_[i].queue.erase(tracks_[i].queue.begin());
        // The overshoot carries over: due at 1.5 and reached at 1.7, the next entry starts at 0.2.
        next->trackTime = e->trackTime - due;
        Begin(tracks_[i], next);
    }
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    SetToSetupPose();
    // Loading data does not count as a reset, so the counter covers later calls alone.
    setupPoseCount_ = 0;
}

void Skeleton::SetToSetupPose() {
    ++setupPoseCount_;
    shown_.clear();
    if (!data_) return;
    for (const auto& s : data_->slots) shown_[s.name] = s.attachment;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    auto it = shown_.find(slot);
    if (it == shown_.end()) return false;
    // An empty name is accepted and clears the slot. Any other must be listed for this slot in at
    // least one skin. A slot found in shown_ implies data_ is set, as shown_ is filled from it.
    bool known = attachment.empty();
    for (const auto& skin : data_->skins) {
        auto a = skin.attachments.find(std::string(slot));
        if (a == skin.attachments.end()) continue;
        for (const auto& name : a->second) known = known || name == attachment;
    }
    if (!known) return false;
    it->second = std::string(attachment);
    return true;
}

std::string Skeleton::GetAttachment(std::string_view slot) const {
    auto it = shown_.find(slot);
    // An empty result means either an unknown slot or one showing nothing.
    return it == shown_.end() ? std::string() : it->second;
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Cleared while state_ still holds the old data, so End listeners can read the ended entries'
    // animations.
    state_.ClearTracks();
    state_.SetData(data_);
    skeleton_.SetData(data_);
}

std::unique_ptr<engine::Component> SkeletonAnimation::Clone() const {
    // Built afresh, because a member copy would share the track entries and both components would
    // advance them.
    auto copy = std::make_unique<SkeletonAnimation>();
    copy->Initialize(data_);
    copy->timeScale = timeScale;
    copy->unscaledTime = unscaledTime;
    return copy;
}

void SkeletonAnimation::Update() {
    const float dt = unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    state_.Update(dt * timeScale);
}

engine::GameObject* SkeletonUtility::SpawnHierarchy(SkeletonUtilityMode m, bool position, bool rotation, bool scale) {
    mode = m;
    followPosition = position;
    followRotation = rotation;
    followScale = scale;
    auto* root = engine::GameObject::Create("SkeletonUtility-Root", gameObject());
    const auto* anim = GetComponent<SkeletonAnimation>();
    const SkeletonData* data = anim ? anim->skeletonData() : nullptr;
    if (!data) return root;
    std::map<std::string, engine::GameObject*> made;
    for (const auto& bone : data->bones) {
        // A parent must come before its children in the list; a bone whose parent is empty or not
        // yet made goes under the root.
        auto parent = made.find(bone.parent);
        auto* obj = engine::GameObject::Create(bone.name, parent == made.end() ? root : parent->second);
        obj->AddComponent<SkeletonUtilityBone>()->boneName = bone.name;
        made[bone.name] = obj;
    }
    return root;
}

}  // namespace tovrane::anim
