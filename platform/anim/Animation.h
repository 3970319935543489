#pragma once
// The clip animation player: named clips with a length and a wrap mode, played one at a time and
// advanced once a frame. Nothing is posed or drawn; the player keeps the playback state and tells
// its listener when a once clip reaches its end.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace tovrane::anim {

enum class WrapMode { Once, Loop };

// Which frame clock a player advances on.
enum class UpdateMode { Normal, UnscaledTime };

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    WrapMode wrapMode = WrapMode::Once;
};

// The playback state of one clip on one player.
class AnimationState {
public:
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isPlaying() const { return playing_; }
    // time ÷ length; 0 for a clip without length.
    float normalizedTime() const;
    void SetNormalizedTime(float normalized);

    WrapMode wrapMode = WrapMode::Once;
    float time = 0;  // seconds into the clip
    float speed = 1;

private:
    friend class Animation;
    std::string name_;
    float length_ = 0;
    bool playing_ = false;
};

class Animation : public engine::Component {
public:
    using ClipEnd = std::function<void(const std::string& clipName)>;

    Animation() = default;
    // A copy for cloning templates: the clips with their states, the mode and the listener.
    Animation(const Animation& other);

    // A clip of a name already held replaces it, and its state starts over.
    void AddClip(AnimationClip clip);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // Null when no clip has that name.
    AnimationState* GetState(std::string_view name) const;

    // Stops every other clip and plays this one from its start; false (logged) for an unknown name.
    bool Play(std::string_view name);
    // Stopping rewinds the clip to its start.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Applies the current pose at once. Nothing is posed here; the calls are counted.
    void Sample() { ++sampleCount_; }
    int sampleCount() const { return sampleCount_; }

    UpdateMode updateMode = UpdateMode::Normal;
    // Called after the frame's advance, once per once clip that reached its end in it.
    ClipEnd onClipEnd;

protected:
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override;

private:
    std::vector<std::unique_ptr<AnimationState>> states_;
    int sampleCount_ = 0;
};

}  // namespace tovrane::anim
