#pragma once
// A hand tool on the screen: two buttons lower or raise the render-buffer scale, a label shows the
// scale, the resulting resolution and the last captured GPU and CPU frame times. It never adjusts
// by itself.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FrameTiming.h"

namespace tovrane {

class CameraDynamicResolution : public engine::Component {
public:
    static constexpr const char* DecreaseButton = "<size=100>--</size>";
    static constexpr const char* IncreaseButton = "<size=100>++</size>";

    std::string statsText;
    std::vector<engine::FrameTiming> frameTimings = std::vector<engine::FrameTiming>(3);
    float maxResolutionWidthScale = 1;
    float maxResolutionHeightScale = 1;
    float minResolutionWidthScale = 0.1f;
    float minResolutionHeightScale = 0.1f;
    float scaleWidthIncrement = 0.1f;
    float scaleHeightIncrement = 0.1f;
    float widthScale = 1;
    float heightScale = 1;
    std::uint32_t frameCount = 0;
    double gpuFrameTime = 0;
    double cpuFrameTime = 0;

    // Resizes the scalable render buffers to these scales at once.
    void ModifiedResolution(float widthScaleValue, float heightScaleValue);

    // The immediate-mode controls of one drawing pass: which of the two buttons was pressed in it;
    // answers the label's text.
    std::string OnGUI(bool decreasePressed, bool increasePressed);

protected:
    void Start() override;
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CameraDynamicResolution>(*this); }

private:
    std::string ResolutionLine() const;
};

}  // namespace tovrane
