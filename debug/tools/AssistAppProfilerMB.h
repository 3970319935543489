#pragma once
// The frame-rate and memory overlay: one line refreshed once a second, green until an error or
// exception is logged, then red.
#include <atomic>
#include <memory>
#include <string>

#include "debug/console/Gui.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace tovrane {

class AssistAppProfilerMB : public engine::Component {
public:
    static constexpr float offsetX = 50;
    static constexpr float offsetY = 10;
    static constexpr debug::Color32 kGreen{0, 255, 0, 255};
    static constexpr debug::Color32 kRed{255, 0, 0, 255};

    ~AssistAppProfilerMB() override;

    bool allowDebugging = true;
    const std::string& Text() const { return text_; }
    debug::Color32 Color() const { return state_->red ? kRed : kGreen; }
    int FontSize() const { return fontSize_; }

    // The frame's work, also run by Update: the text anew once a second of frame time.
    void Tick(float frameSeconds);
    void OnGUI(debug::Gui& gui);
    // Whole MB followed by "M".
    static std::string Megabytes(std::int64_t bytes);

protected:
    void Start() override;
    void OnEnable() override { state_->enabled = true; }
    void OnDisable() override { state_->enabled = false; }
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::string text_;
    float elapsed_ = 0;
    float interval_ = 1;
    float smoothedFrame_ = 0;
    int fontSize_ = 20;
    // Shared with the log listener, which may run on another thread while the component goes.
    struct Shared {
        std::atomic<bool> enabled = true;
        std::atomic<bool> red = false;
    };
    std::shared_ptr<Shared> state_ = std::make_shared<Shared>();
    engine::LogSink::ListenerId listener_ = 0;
};

}  // namespace tovrane
