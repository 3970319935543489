/*
 * Changes the render-buffer scale on request and composes the text that reports it. Start writes a
 * first text, Update rebuilds it from the third frame on, and OnGUI applies button presses and
 * returns the text as it last stood. The wanted scales are kept in the component, while the
 * resolution is computed from the factors read back from the buffer manager.
 */
#include "services/camera/CameraDynamicResolution.h"

#include <algorithm>
#include <cmath>

#include "framework/log/LogUtil.h"
#include "framework/text/Format.h"
#include "platform/engine/Application.h"

namespace tovrane {

namespace {
int ScaledPixels(float factor, int pixels) {
    // Rounds up, so a partial pixel counts as a whole one: 0.5 of 1081 is 541.
    return static_cast<int>(std::ceil(factor * static_cast<float>(pixels)));
}
}  // namespace

std::string CameraDynamicResolution::ResolutionLine() const {
    return Format("Resolution: {0}x{1}\n",
                  ScaledPixels(engine::ScalableBufferManager::widthScaleFactor(), engine::Screen::width()),
                  ScaledPixels(engine::ScalableBufferManager::heightScaleFactor(), engine::Screen::height()));
}

void CameraDynamicResolution::Start() {
    statsText = Format("Scale: {0:F3}x{1:F3}\n", widthScale, heightScale) + ResolutionLine();
}

void CameraDynamicResolution::Update() {
    ++frameCount;
    // The first two frames capture nothing and leave the text from Start in place.
    if (frameCount < 3) return;
    engine::FrameTimingManager::CaptureFrameTimings();
    const std::uint32_t got = engine::FrameTimingManager::GetLatestTimings(2, frameTimings);
    // With fewer than two timings the previous GPU and CPU values stay and are shown again. The
    // vector passed in must hold at least the two entries asked for.
    if (got >= 2) {
        gpuFrameTime = frameTimings[0].gpuFrameTime;
        cpuFrameTime = frameTimings[0].cpuFrameTime;
    } else {
        LogUtil::Log(Format("Skipping frame {0}, didn't get enough frame timings.", frameCount));
    }
    statsText = Format("Scale: {0:F3}x{1:F3}\n", widthScale, heightScale);
    statsText += ResolutionLine();
    statsText += Format("ScaleFactor: {0:F3}x{1:F3}\n", engine::ScalableBufferManager::widthScaleFactor(),
                        engine::ScalableBufferManager::heightScaleFactor());
    statsText += Format("GPU: {0:F3} CPU: {1:F3}", gpuFrameTime, cpuFrameTime);
}

// Sets the scales without applying the minimum and maximum that OnGUI keeps to, and resizes even
// when nothing changed.
void CameraDynamicResolution::ModifiedResolution(float widthScaleValue, float heightScaleValue) {
    widthScale = widthScaleValue;
    heightScale = heightScaleValue;
    engine::ScalableBufferManager::ResizeBuffers(widthScale, heightScale);
}

std::string CameraDynamicResolution::OnGUI(bool decreasePressed, bool increasePressed) {
    const float oldWidth = widthScale;
    const float oldHeight = heightScale;
    // Both presses may come in one pass and are applied in this order. At the minimum of 0.1 the
    // decrease is held at 0.1 and the increase then gives 0.2.
    if (decreasePressed) {
        widthScale = std::max(minResolutionWidthScale, widthScale - scaleWidthIncrement);
        heightScale = std::max(minResolutionHeightScale, heightScale - scaleHeightIncrement);
    }
    if (increasePressed) {
        widthScale = std::min(maxResolutionWidthScale, widthScale + scaleWidthIncrement);
        heightScale = std::min(maxResolutionHeightScale, heightScale + scaleHeightIncrement);
    }
    // At a limit the clamp returns the limit itself, so this exact comparison finds no change and
    // the buffers are not resized again.
    if (widthScale != oldWidth || heightScale != oldHeight)
        engine::ScalableBufferManager::ResizeBuffers(widthScale, heightScale);
    // The text is not rebuilt here, so a press shows in it after the next Update that composes it.
    return Format("<size=100>{0}</size>", statsText);
}

}  // namespace tovrane
