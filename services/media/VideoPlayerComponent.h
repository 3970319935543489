#pragma once
// A full-screen video on a camera's far plane that ends with a callback and removes its object.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/VideoPlayer.h"

namespace tovrane {

class VideoPlayerComponent : public engine::Component {
public:
    using FinishAction = Delegate<void()>;
    static constexpr float PlaybackSpeed = 1.6f;

    // Adds and sets up the engine's player (not started); keeps the finish action.
    void Init(engine::Camera* camera, FinishAction onFinish);
    // The packaged "video/" + fileName; in the editor it finishes at once.
    void Play(const std::string& fileName);
    engine::VideoPlayer* player() const { return player_.Get(); }

private:
    engine::Routine Playback();
    void Finish();

    engine::Handle<engine::VideoPlayer> player_;
    FinishAction onFinish_;
    bool errored_ = false;
    bool finished_ = false;
};

}  // namespace tovrane
