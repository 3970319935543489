#pragma once
// The game's three tables read from a test client document on a fresh engine.
#include <string_view>

#include "game/table/GameTables.h"
#include "services/table/ConfigMgr.h"
#include "tests/services/table/ConfigTestTables.h"

namespace tovrane::test {

class GameTablesFixture : public ConfigFixture {
protected:
    // Each document of its own: a later load never meets an earlier one's file.
    void LoadClient(std::string_view json) {
        FreshDocuments();
        WriteDocument("Client", json);
        RestartEngine();
        ConfigMgr::Instance()->RegisterConfig("Common", CommonVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("Dice", DiceVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("DiceMerageReward", DiceMerageRewardVOModel::Instance());
        ConfigMgr::Instance()->ParseClientConfigs();
    }
};

}  // namespace tovrane::test
