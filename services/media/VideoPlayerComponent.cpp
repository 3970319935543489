#include "services/media/VideoPlayerComponent.h"

#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

void VideoPlayerComponent::Init(engine::Camera* camera, FinishAction onFinish) {
    engine::VideoPlayer* p = gameObject()->AddComponent<engine::VideoPlayer>();
    p->source = engine::VideoSource::Url;
    p->playOnAwake = false;
    p->waitForFirstFrame = false;
    p->isLooping = false;
    p->playbackSpeed = PlaybackSpeed;
    p->renderMode = engine::VideoRenderMode::CameraFarPlane;
    p->targetCamera = camera;
    p->targetCameraAlpha = 1;
    p->aspectRatio = engine::VideoAspectRatio::FitInside;
    p->audioOutputMode = engine::VideoAudioOutputMode::None;
    player_ = p;
    onFinish_ = std::move(onFinish);
}

void VideoPlayerComponent::Play(const std::string& fileName) {
    if (engine::Application::isEditor() || !player_.Alive()) {
        Finish();
        return;
    }
    player_->url = engine::Application::streamingAssetsPath() + "/video/" + fileName;
    StartCoroutine(Playback());
}

engine::Routine VideoPlayerComponent::Playback() {
    engine::VideoPlayer* p = player_.Get();
    engine::Handle<VideoPlayerComponent> self(this);
    p->errorReceived = [self](engine::VideoPlayer&, const std::string& message) {
        LogUtil::LogError("[VideoPlayerComponent]Error:" + message);
        if (auto* me = self.Get()) me->errored_ = true;
    };
    p->Prepare();
    while (!errored_ && player_.Alive() && !player_->isPrepared()) co_await engine::NextFrame{};
    if (!errored_ && player_.Alive()) {
        player_->Play();
        while (!errored_ && player_.Alive() && player_->isPlaying()) co_await engine::NextFrame{};
    }
    Finish();
}

void VideoPlayerComponent::Finish() {
    if (finished_) return;
    finished_ = true;
    if (auto* p = player_.Get()) p->Stop();
    if (onFinish_) {
        const FinishAction action = onFinish_;
        action();
    }
    if (IsAlive()) engine::Object::Destroy(gameObject());
}

}  // namespace tovrane
