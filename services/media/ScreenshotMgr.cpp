#include "services/media/ScreenshotMgr.h"

#include <string_view>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/ScreenCapture.h"

namespace tovrane {

ScreenshotMgr::ScreenshotMgr()
    : rect_{0, 0, static_cast<float>(AppSetting::DesignResolution.width),
            static_cast<float>(AppSetting::DesignResolution.height)} {}

void ScreenshotMgr::CaptureScreenshot() { StartCoroutine(CaptureAtEndOfFrame()); }
void ScreenshotMgr::CustomCaptureScreenshot() { StartCoroutine(CustomCaptureAtEndOfFrame()); }

std::string ScreenshotMgr::CustomCapturePath() {
    std::string folder = engine::Application::dataPath();
    constexpr std::string_view part = "Assets";
    for (size_t at = folder.find(part); at != std::string::npos; at = folder.find(part, at)) folder.erase(at, part.size());
    return folder + "/" + FileName;
}

engine::Routine ScreenshotMgr::CaptureAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    engine::ScreenCapture::CaptureScreenshot(FileName);
}

engine::Routine ScreenshotMgr::CustomCaptureAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    engine::Texture2D texture(static_cast<int>(rect_.width), static_cast<int>(rect_.height),
                              engine::TextureFormat::RGB24, true);
    texture.ReadPixels(rect_, 0, 0);
    texture.Apply();
    const auto png = texture.EncodeToPNG();
    const std::string path = CustomCapturePath();
    if (!engine::Files::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
        LogUtil::LogErrorFormat("[ScreenshotMgr]could not write {0}", path);
}

}  // namespace tovrane
