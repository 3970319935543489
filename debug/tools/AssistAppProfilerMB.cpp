#include "debug/tools/AssistAppProfilerMB.h"

#include "framework/clock/TimeSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "services/ui/UIUtil.h"

namespace tovrane {

AssistAppProfilerMB::~AssistAppProfilerMB() { Unsubscribe(); }

void AssistAppProfilerMB::Start() {
    fontSize_ = static_cast<int>(20 * UIUtil::ContentScaleFactor());
    if (!allowDebugging || listener_) return;
    listener_ = engine::LogSink::Instance().AddListener(
        [state = state_](std::string_view, std::string_view, engine::LogType type) {
            if (state->enabled && (type == engine::LogType::Error || type == engine::LogType::Exception))
                state->red = true;
        },
        true);
}

void AssistAppProfilerMB::OnDestroy() { Unsubscribe(); }

void AssistAppProfilerMB::Unsubscribe() {
    if (listener_) engine::LogSink::Instance().RemoveListener(listener_);
    listener_ = 0;
}

void AssistAppProfilerMB::Update() { Tick(TimeSource::UnscaledDeltaTime()); }

std::string AssistAppProfilerMB::Megabytes(std::int64_t bytes) { return std::to_string(bytes / 1048576) + "M"; }

void AssistAppProfilerMB::Tick(float frameSeconds) {
    // A short moving average, so one slow frame does not swing the figure.
    smoothedFrame_ = smoothedFrame_ <= 0 ? frameSeconds : smoothedFrame_ + (frameSeconds - smoothedFrame_) * 0.1f;
    elapsed_ += frameSeconds;
    if (elapsed_ < interval_) return;
    const long fps = smoothedFrame_ > 0 ? std::lround(1.0f / smoothedFrame_) : 0;
    const auto reserved = engine::SystemInfo::totalReservedMemory();
    const auto allocated = engine::SystemInfo::totalAllocatedMemory();
    text_ = "FPS:" + std::to_string(fps) + " 总内存" + Megabytes(reserved) + "-占用" + Megabytes(allocated) + " 堆内存" +
            Megabytes(reserved) + "-占用" + Megabytes(allocated);
    elapsed_ = 0;
}

void AssistAppProfilerMB::OnGUI(debug::Gui& gui) {
    if (!isActiveAndEnabled()) return;
    const float y = offsetY + static_cast<float>(fontSize_);
    gui.LabelAt({offsetX, gui.ScreenHeight() - y, gui.ScreenWidth(), 100}, text_, fontSize_, Color());
}

}  // namespace tovrane
