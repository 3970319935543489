/*
 * Gives each test a temporary folder tree and a fresh engine, and takes both down again. SetUp
 * makes the folders before MakeEngine points the engine's paths at them, and a restart goes
 * through MakeEngine too, so paths, clock and random seed return to the same start values.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane::test {

namespace fs = std::filesystem;

void EngineFixture::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "tovrane-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern holds the real path afterwards. If it
    // fails, SetUp stops here with tempDir_ still empty.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    tempDir_ = pattern;
    assetsDir_ = tempDir_ / "assets";
    fs::create_directories(dataDir());
    fs::create_directories(tempDir_ / "streaming");
    fs::create_directories(assetsDir());
    engine::LogSink::Instance().SetCapture(true);
    engine::LogSink::Instance().Clear();
    MakeEngine();
}

void EngineFixture::MakeEngine() {
    engine_ = std::make_unique<engine::Engine>();
    engine::Application::SetPersistentDataPath(dataDir().string());
    engine::Application::SetStreamingAssetsPath((tempDir_ / "streaming").string());
    engine::Application::SetDataPath(assetsDir().string());
    engine::Clock::SetNowUnixMs(kStartUnixMs);
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    engine::Random::InitState(kSeed);
}

const fs::path& EngineFixture::NewAssetsDir() {
    // The counter goes up first, so the first call makes assets-1, beside the original assets
    // folder.
    assetsDir_ = tempDir_ / ("assets-" + std::to_string(++assetsDirs_));
    fs::create_directories(assetsDir_);
    engine::Application::SetDataPath(assetsDir_.string());
    return assetsDir_;
}

bool EngineFixture::UseSharedAssets() {
    const char* shared = std::getenv("TOVRANE_TEST_ASSETS");
    std::error_code ec;
    // With an error code, is_directory returns false on failure where it would otherwise throw.
    if (!shared || !*shared || !fs::is_directory(shared, ec)) return false;
    engine::Application::SetResourcesRoot(shared);
    return true;
}

void EngineFixture::RestartEngine() {
    // The old engine is destroyed before the new one is built, so the two never exist together.
    engine_.reset();
    MakeEngine();
}

void EngineFixture::TearDown() {
    // Every process-wide object, while the engine its managers live on still exists.
    engine::ResetRegistry::ResetAll();
    engine_.reset();
    engine::LogSink::Instance().Clear();
    std::error_code ec;
    // The check matters after a failed SetUp, since TearDown still runs then. The error code keeps
    // a failed clean-up from throwing.
    if (!tempDir_.empty()) fs::remove_all(tempDir_, ec);
}

void EngineFixture::Step(float dt) { engine_->Step(dt); }

void EngineFixture::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->Step(dt);
}

bool EngineFixture::LogContains(std::string_view text) const { return engine::LogSink::Instance().Contains(text); }

void EngineFixture::WriteAsset(const fs::path& relative, std::string_view content) const {
    const fs::path full = assetsDir() / relative;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << content;
}

}  // namespace tovrane::test
