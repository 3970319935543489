// The play port's own bodies that reach the player's balances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/PlayPort.h"
#include "net/config/AppTables.h"
#include "net/info/PlayerBalances.h"
#include "services/table/BaseVO.h"
#include "tests/net/info/InfoTestSupport.h"

namespace tovrane::test {
namespace {

class PlayPortTest : public InfoFixture {};

// The per-merge credit is a balance-front request naming its row, so a refusal is the front's to
// handle rather than lost on the board.
TEST_F(PlayPortTest, ThePerMergeCreditIsASpecialCoinRequestOfTheBalanceFront) {
    BaseVO row(ModuleControlVOModel::Instance());
    row.index = 3;
    PlayPort port;
    port.ChangePayPalCash(0.25, &row, "ppCardValue");
    // Kept by the front under its own id until the server's answer echoes it.
    const auto& kept = PlayerBalances::Instance().KeptCredits();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"type":"C2S_update_spec_coin","data":{"change":0.25,"from":"ModuleControl_3_ppCardValue","detail":")" +
                        kept.back().id + R"(","conf_pos":["ModuleControl",3,"ppCardValue"]}})"}));
}

TEST_F(PlayPortTest, AWonAmountShowsAsDollarsWithTwoDecimals) {
    PlayPort port;
    EXPECT_EQ(port.FormatLocalMoney(0.5), "$0.50");
    EXPECT_EQ(port.FormatLocalMoney(1234.5), "$1234.50");
}

}  // namespace
}  // namespace tovrane::test
