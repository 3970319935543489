/*
 * Gives the asset tests a file root of their own, a freshly initialised ResMgr, and sample data: a
 * generated WAV and a coin prefab. Teardown undoes the setup in reverse, with the engine going
 * last.
 */
#pragma once
// The asset tests' fixture: resources read from this test's own folder, managers fresh per test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/Resources.h"
#include "services/asset/AssetStore.h"
#include "services/asset/ResMgr.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {

// A silent 8-bit mono PCM WAV file of that many samples at that rate.
inline std::string TinyWav(int samples, int rate = 8000) {
    // Writes the low byte first, as WAV requires: 800 is 0x320 and becomes 20 03 00 00.
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xff));
        s.push_back(static_cast<char>(v >> 8));
    };
    std::string w = "RIFF";
    u32(w, 36 + static_cast<std::uint32_t>(samples));
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);
    u16(w, 1);
    u32(w, static_cast<std::uint32_t>(rate));
    // Bytes per second equal the sample rate, since a mono 8-bit sample takes one byte.
    u32(w, static_cast<std::uint32_t>(rate));
    u16(w, 1);
    u16(w, 8);
    w += "data";
    u32(w, static_cast<std::uint32_t>(samples));
    // Unsigned 8-bit samples rest at 128, so silence is 128 and not 0.
    w.append(static_cast<std::size_t>(samples), static_cast<char>(128));
    if (samples % 2 != 0) w.push_back('\0');
    return w;
}

class AssetFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(assetsDir());
        ResMgr::Instance()->Init();
    }
    void TearDown() override {
        // The manager and the store let go of their assets before the engine is torn down.
        ResMgr::Instance()->Dispose();
        AssetStore::Clear();
        engine::Resources::SetRoot("");
        EngineFixture::TearDown();
    }
    ResMgr& res() { return *ResMgr::Instance(); }

    // Tests rely on these values: the name Coin, the sprite coin and its width 2.
    static constexpr const char* kCoinPrefab = R"({"name":"Coin","layer":0,"position":[1,2,0],
        "components":[{"type":"SpriteRenderer","sprite":"coin","size":[2,1],"sortingOrder":4},
                      {"type":"BoxCollider","size":[1,1,0]}],
        "children":[{"name":"Shine","active":false}]})";
};

}  // namespace tovrane::test
