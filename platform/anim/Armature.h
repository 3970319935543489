#pragma once
// Stand-in for the second skeletal runtime: an armature with slots and bones, an animation
// controller with named animations played a number of times (0: without end), and the component
// that advances it once a frame and sends the runtime's "start", "loopComplete" and "complete" events.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace tovrane::anim {

struct ArmatureAnimationData {
    std::string name;
    float duration = 1;  // seconds of one play
    int playTimes = 1;   // the data's own count; 0 repeats without end
};

struct ArmatureSlotData {
    std::string name;
    std::vector<std::string> displays;  // display names the armature's data offers for the slot
};

struct ArmatureData {
    std::string name;
    std::vector<ArmatureAnimationData> animations;
    std::vector<ArmatureSlotData> slots;
    std::vector<std::string> bones;
    const ArmatureAnimationData* FindAnimation(std::string_view name) const;
    const ArmatureSlotData* FindSlot(std::string_view name) const;
};

class ArmatureAnimationState {
public:
    const std::string& name() const { return name_; }
    int playTimes = 1;
    int currentPlayTimes = 0;
    float currentTime = 0;
    int layer = 0;
    std::string group;
    bool isPlaying() const { return playing_; }
    bool isCompleted() const { return completed_; }
    float fadeTotalTime = 0;

private:
    friend class ArmatureComponent;
    std::string name_;
    float duration_ = 1;
    bool playing_ = false;
    bool completed_ = false;
};

struct ArmatureSlot {
    std::string name;
    int displayIndex = 0;
    std::vector<std::string> displayList;         // what each display index shows
    engine::Handle<engine::GameObject> display;   // set when the slot shows a scene object
};

struct ArmatureBone {
    std::string name;
};

enum class AnimationFadeOutMode { None, SameLayer, SameGroup, SameLayerAndGroup, All, Single };

class ArmatureComponent : public engine::Component {
public:
    using EventListener = std::function<void(const std::string& type, const std::string& animationName)>;
    static constexpr const char* StartEvent = "start";
    static constexpr const char* LoopCompleteEvent = "loopComplete";
    static constexpr const char* CompleteEvent = "complete";

    void Initialize(std::shared_ptr<const ArmatureData> data);
    const ArmatureData* armatureData() const { return data_.get(); }
    const std::string& armatureName() const;

    // The animation controller.
    float timeScale = 1;
    // playTimes -1 takes the data's count. None (logged) for an unknown name.
    ArmatureAnimationState* Play(std::string_view name, int playTimes = -1);
    ArmatureAnimationState* FadeIn(std::string_view name, float fadeInTime, int playTimes, int layer,
                                   const std::string& group, AnimationFadeOutMode fadeOutMode);
    ArmatureAnimationState* GetState(std::string_view name) const;
    const std::string& lastAnimationName() const { return lastName_; }
    bool isPlaying() const;

    // The armature.
    bool flipX = false;
    ArmatureSlot* GetSlot(std::string_view name);
    ArmatureBone* GetBone(std::string_view name);
    int sortingOrder = 0;

    void AddDBEventListener(const std::string& type, EventListener listener);
    void Dispose();
    bool disposed() const { return disposed_; }

protected:
    void Update() override;

private:
    void Tell(const std::string& type, const std::string& name);

    std::shared_ptr<const ArmatureData> data_;
    std::vector<std::unique_ptr<ArmatureAnimationState>> states_;
    std::vector<ArmatureSlot> slots_;
    std::vector<ArmatureBone> bones_;
    std::multimap<std::string, EventListener> listeners_;
    std::vector<std::string> pendingStarts_;
    std::string lastName_;
    bool disposed_ = false;
};

// The runtime's factory: replaces a slot's display with a named display of the armature's data.
class ArmatureFactory {
public:
    // False when the armature data has no such slot or display.
    static bool ReplaceSlotDisplay(const ArmatureComponent& owner, const std::string& armatureName,
                                   const std::string& slotName, const std::string& displayName,
                                   ArmatureSlot& slot, int displayIndex);
};

}  // namespace tovrane::anim
