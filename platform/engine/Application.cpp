/*
 * Static accessors over one AppState, which belongs to the current engine when there is one and is
 * a process-wide fallback otherwise. Application, Screen and QualitySettings share that state, and
 * each call looks it up again, so the same getter can answer differently once another engine
 * becomes current. Setters just store their value; acting on it is left to whoever reads the
 * state.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Engine.h"

namespace tovrane::engine {

namespace {
AppState& S() {
    // Created on first use and kept until the process ends, so settings can be read and written
    // with no engine. Nothing here copies values between it and an engine's state: what was set on
    // the fallback is not seen through S() once an engine is current.
    static AppState fallback;
    auto* e = Engine::Current();
    return e ? e->app() : fallback;
}
}  // namespace

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::runInBackground() { return S().runInBackground; }
void Application::SetRunInBackground(bool value) { S().runInBackground = value; }

RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }
bool Application::isEditor() {
    const auto p = S().platform;
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}
// Not the opposite of isEditor: a platform in neither list makes both return false.
bool Application::isMobilePlatform() {
    const auto p = S().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// The string getters return a reference into the state, so a later set changes what a kept
// reference reads. Copy the string to hold on to a value.
const std::string& Application::engineVersion() { return S().engineVersion; }
void Application::SetEngineVersion(std::string version) { S().engineVersion = std::move(version); }
const std::string& Application::identifier() { return S().identifier; }
void Application::SetIdentifier(std::string id) { S().identifier = std::move(id); }
const std::string& Application::productName() { return S().productName; }
void Application::SetProductName(std::string name) { S().productName = std::move(name); }
const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }

const std::string& Application::persistentDataPath() { return S().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) {
    // The preferences store follows on its next use, committing what is pending to the old folder.
    S().persistentDataPath = std::move(path);
}
const std::string& Application::streamingAssetsPath() { return S().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { S().streamingAssetsPath = std::move(path); }
const std::string& Application::dataPath() { return S().dataPath; }
void Application::SetDataPath(std::string path) { S().dataPath = std::move(path); }
const std::string& Application::resourcesRoot() { return S().resourcesRoot; }
void Application::SetResourcesRoot(std::string path) { S().resourcesRoot = std::move(path); }

// Raises a request flag and returns, so the code after the call still runs. isQuitting reads a
// separate flag that this does not touch.
void Application::Quit() { S().quitRequested = true; }
bool Application::quitRequested() { return S().quitRequested; }
bool Application::isQuitting() { return S().isQuitting; }
bool Application::isFocused() { return S().isFocused; }

int Screen::width() { return S().screenWidth; }
int Screen::height() { return S().screenHeight; }
void Screen::SetResolution(int width, int height) {
    // Both sizes must be positive or the whole call is ignored: 1920 by 0 keeps the old width as
    // well as the old height.
    if (width <= 0 || height <= 0) return;
    S().screenWidth = width;
    S().screenHeight = height;
}
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

int QualitySettings::GetQualityLevel() { return S().qualityLevel; }
// Kept as given, with no range check or clamping, so GetQualityLevel returns exactly what was set.
void QualitySettings::SetQualityLevel(int level) { S().qualityLevel = level; }
int QualitySettings::vSyncCount() { return S().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { S().vSyncCount = count; }

}  // namespace tovrane::engine
