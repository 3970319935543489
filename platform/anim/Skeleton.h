#pragma once
// Stand-in for the first skeletal runtime: a skeleton's data (animations, bones, slots, skins), an
// animation state of tracks with queued entries, and the component that advances it once a frame.
// Nothing is posed or drawn; the state keeps which animation plays where, and tells its listeners
// when entries start, complete a loop, end, and pass their user events.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Rendering.h"

namespace tovrane::anim {

struct SkeletonEventData {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  // seconds
    std::vector<SkeletonEventData> events;
};

struct BoneData {
    std::string name;
    std::string parent;  // empty for the root
};

struct SlotData {
    std::string name;
    std::string attachment;  // shown at set-up; empty for none
};

struct Skin {
    std::string name;
    std::map<std::string, std::vector<std::string>> attachments;  // slot → attachment names
};

struct SkeletonData {
    std::string name;
    std::vector<SkeletonAnimationData> animations;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    const BoneData* FindBone(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
};

class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry&)>;

    const SkeletonAnimationData& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return trackIndex_; }
    bool loop = false;
    float trackTime = 0;  // seconds since the entry started, scaled
    float timeScale = 1;
    float delay = 0;
    int completeCount() const { return completeCount_; }
    // For a looping entry the time within the current loop; otherwise held at the end.
    float animationTime() const;
    Listener Start, Complete, End;

private:
    friend class AnimationStateMachine;
    const SkeletonAnimationData* animation_ = nullptr;
    int trackIndex_ = 0;
    int completeCount_ = 0;
    bool started_ = false;
};

// The animation state: tracks, each with a current entry and a queue behind it.
class AnimationStateMachine {
public:
    using EntryListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const SkeletonEventData&)>;

    explicit AnimationStateMachine(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}
    void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }

    float timeScale = 1;
    std::vector<EntryListener> Start, Complete, End;
    std::vector<EventListener> Event;

    // Replaces the track's entry and queue; none (logged) for an unknown animation.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the last entry; a delay of 0 or less counts from the end of the entry before it.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTracks();
    void ClearTrack(int track);
    void Update(float delta);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    void Begin(Track& t, std::shared_ptr<TrackEntry> entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    template <class L, class... A>
    static void Tell(const L& own, const std::vector<L>& all, A&&... args);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
};

class Skeleton {
public:
    float scaleX = 1, scaleY = 1;
    engine::Color color;
    int setupPoseCount() const { return setupPoseCount_; }
    void SetToSetupPose();
    // Shows the attachment in the slot; false (nothing changes) when the slot or attachment is unknown.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    std::string GetAttachment(std::string_view slot) const;
    void SetData(std::shared_ptr<const SkeletonData> data);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::map<std::string, std::string, std::less<>> shown_;
    int setupPoseCount_ = 0;
};

// The skeletal animation component of a world object. Advances on scaled time unless unscaledTime.
class SkeletonAnimation : public engine::Component {
public:
    // Sets the data: the skeleton goes to its set-up pose and the state starts empty.
    void Initialize(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return data_.get(); }

    AnimationStateMachine& AnimationState() { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    float timeScale = 1;
    bool unscaledTime = false;

protected:
    void Update() override;
    // A copy of a template starts from the same data with nothing playing.
    std::unique_ptr<engine::Component> Clone() const override;

private:
    std::shared_ptr<const SkeletonData> data_;
    AnimationStateMachine state_;
    Skeleton skeleton_;
};

// The same skeleton on a UI canvas.
class SkeletonGraphic : public SkeletonAnimation {};

enum class SkeletonUtilityMode { Follow, Override };

// The runtime's helpers that mirror bones as scene objects.
class SkeletonUtility : public engine::Component {
public:
    // One object per bone under a root "SkeletonUtility-Root", parents as the bones have them.
    engine::GameObject* SpawnHierarchy(SkeletonUtilityMode mode, bool position, bool rotation, bool scale);
    SkeletonUtilityMode mode = SkeletonUtilityMode::Follow;
    bool followPosition = false, followRotation = false, followScale = false;
};
class SkeletonUtilityBone : public engine::Component {
public:
    std::string boneName;
};
class SkeletonUtilityConstraint : public engine::Component {};

}  // namespace tovrane::anim
