#pragma once
// The asset tests' fixture: resources read from this test's own folder, managers fresh per test.
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "services/asset/AssetStore.h"
#include "services/asset/ResMgr.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {

class AssetFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(assetsDir());
        ResMgr::Instance()->Init();
    }
    void TearDown() override {
        ResMgr::Instance()->Dispose();
        AssetStore::Clear();
        engine::Resources::SetRoot("");
        EngineFixture::TearDown();
    }
    ResMgr& res() { return *ResMgr::Instance(); }

    static constexpr const char* kCoinPrefab = R"({"name":"Coin","layer":0,"position":[1,2,0],
        "components":[{"type":"SpriteRenderer","sprite":"coin","size":[2,1],"sortingOrder":4},
                      {"type":"BoxCollider","size":[1,1,0]}],
        "children":[{"name":"Shine","active":false}]})";
};

}  // namespace tovrane::test
