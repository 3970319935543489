#pragma once
// Video playback. No frame is decoded or shown: the player keeps its settings, prepares when its
// file is there, and without a display a started video has nothing to show, so it ends at once.
#include <functional>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"

namespace tovrane::engine {

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };
enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };
enum class VideoAudioOutputMode { None, AudioSource, Direct, APIOnly };

class VideoPlayer : public Component {
public:
    using ErrorHandler = std::function<void(VideoPlayer& source, const std::string& message)>;

    // Whether a display can show frames; while false a playing video ends as soon as it starts.
    static inline bool displayAvailable = false;

    VideoSource source = VideoSource::VideoClip;
    std::string url;  // a file path
    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Handle<Camera> targetCamera;
    float targetCameraAlpha = 1;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitVertically;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    ErrorHandler errorReceived;

    // Prepared when the file at url exists; otherwise errorReceived hears why.
    void Prepare();
    bool isPrepared() const { return prepared_; }
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }

private:
    bool prepared_ = false;
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace tovrane::engine
