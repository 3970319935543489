#pragma once
// One-line engine test set-up: a fresh engine made current, fixed clocks, a seeded random source, a
// private temporary data folder, and the log captured.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/engine/Engine.h"

namespace tovrane::test {

class EngineFixture : public ::testing::Test {
public:
    // 2024-01-01 00:00:00 UTC, time zone UTC.
    static constexpr std::int64_t kStartUnixMs = 1704067200000;
    static constexpr std::uint32_t kSeed = 12345;

protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    void Step(float dt);
    void StepFrames(int n, float dt);
    bool LogContains(std::string_view text) const;

    // Unique per test, removed afterwards. Holds data/ (persistent), streaming/ and assets/ (the
    // resources root and dataPath).
    const std::filesystem::path& tempDir() const { return tempDir_; }
    std::filesystem::path dataDir() const { return tempDir_ / "data"; }
    std::filesystem::path assetsDir() const { return assetsDir_; }
    // An empty assets folder of its own, from now on the resources root (across RestartEngine too),
    // so what a test wrote before is never read in place of what it writes next.
    const std::filesystem::path& NewAssetsDir();
    // Writes a file under assetsDir() (folders made as needed).
    void WriteAsset(const std::filesystem::path& relative, std::string_view content) const;

    // Points Resources at the shared test assets (tests/support/assets, given by CTest as
    // TOVRANE_TEST_ASSETS); false when that folder is not there.
    bool UseSharedAssets();

    // Destroys the engine and makes a fresh one on the same folders (a restart of the program).
    void RestartEngine();

private:
    void MakeEngine();

    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path tempDir_;
    std::filesystem::path assetsDir_;
    int assetsDirs_ = 0;
};

}  // namespace tovrane::test
