#pragma once
// The clip animator: a controller's states on layer 0, each playing one clip, advanced once a frame
// on scaled or unscaled time. Nothing is posed; the animator keeps which state plays and how far,
// and calls its event receiver for the clip events it passes.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace tovrane::engine {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0;
};

class AnimationClip {
public:
    std::string name;
    float length = 1;  // seconds
    bool isLooping = false;
    float frameRate = 30;
    std::vector<AnimationEvent> events;
    void AddEvent(AnimationEvent e) { events.push_back(std::move(e)); }
};

using ClipRef = std::shared_ptr<AnimationClip>;

class RuntimeAnimatorController {
public:
    struct State {
        std::string name;
        ClipRef clip;
    };
    virtual ~RuntimeAnimatorController() = default;

    std::string name;
    std::vector<State> states;  // layer 0

    virtual const std::vector<State>& States() const { return states; }
    // The clip a state plays (an override may stand in for it).
    virtual ClipRef ClipOf(const State& state) const { return state.clip; }
    // Every state's clip, in state order.
    std::vector<ClipRef> animationClips() const;
};

// Another controller's states with some of their clips replaced, matched by the original clip's name.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> source = nullptr)
        : runtimeAnimatorController(std::move(source)) {}

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;

    // (original, replacement) pairs; a null replacement takes the override away.
    void ApplyOverrides(const std::vector<std::pair<ClipRef, ClipRef>>& overrides);
    void Set(const std::string& originalName, ClipRef replacement);
    ClipRef Get(std::string_view originalName) const;

    const std::vector<State>& States() const override;
    ClipRef ClipOf(const State& state) const override;

private:
    std::vector<std::pair<std::string, ClipRef>> overrides_;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // goes past 1 on a looping clip, one for every loop
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    ClipRef clip;
    float weight = 1;
};

// Which frame clock an animator advances on.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
    static int StringToHash(std::string_view name);

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;
    // Stands in for the engine calling a method by name on the object: (function name, parameter).
    std::function<void(const std::string&, float)> onAnimationEvent;

    // Plays the state from normalizedTime (kNoTime: from the start when it is another state, else
    // where it is). An unknown state of a controller is logged and changes nothing.
    void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    bool HasState(int layer, int stateHash) const;
    int currentStateHash() const { return stateHash_; }

    // Advances by hand (0 applies the current state at once).
    void Update(float deltaTime);
    int manualUpdateCount() const { return manualUpdates_; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // A clip driven straight from a playable graph with one animation output, outside the states.
    void PlayGraph(ClipRef clip, std::string outputName);
    const std::string& graphOutputName() const { return graphOutput_; }
    bool graphPlaying() const { return graphClip_ != nullptr; }

protected:
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }

private:
    ClipRef CurrentClip() const;
    void Advance(float dt);

    int stateHash_ = 0;
    float time_ = 0;  // seconds into the current clip
    int manualUpdates_ = 0;
    ClipRef graphClip_;
    std::string graphOutput_;
};

}  // namespace tovrane::engine
