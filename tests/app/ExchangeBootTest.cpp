// The booted game's cash-out area: its model is live with its minute timer, the shipped card
// images of the player's country load, and the PayPal reward fly, with no main-game fly yet, lands
// at once.
#include <gtest/gtest.h>

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/exchange/Exchange_CommonModel.h"
#include "framework/time/Timer.h"
#include "game/play/PlayPort.h"
#include "platform/engine/Rendering.h"
#include "services/app/AppFacade.h"
#include "tests/app/BootFixture.h"

namespace tovrane {
namespace {

class ExchangeBootTest : public test::BootFixture {};

TEST_F(ExchangeBootTest, TheBootedGameHasTheExchangeModelItsTimerAndTheShippedCardImages) {
    Boot();
    RunFrames(240);
    ASSERT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    Exchange_CommonModel* model = Exchange_CommonModel::Current();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->timer(), nullptr) << "made when the tables were parsed";
    EXPECT_EQ(model->timer()->Count(), 1u);

    using U = ExchangeCardUtil;
    for (auto kind : {U::ImageKind::CountryIcon, U::ImageKind::LongCard, U::ImageKind::SmallCardIcon}) {
        const auto texture = U::GetSlotTexture(kind, 1);
        ASSERT_TRUE(texture) << U::CardImagePath(kind, U::GetCardTypeOfSlot(1));
        EXPECT_EQ(texture->name, U::CardImagePath(kind, U::GetCardTypeOfSlot(1)));
        EXPECT_GT(texture->width, 0);
        EXPECT_TRUE(U::GetSlotUITexture(kind, 2)) << U::CardImagePath(kind, U::GetCardTypeOfSlot(2));
    }

    int landed = 0;
    U::ShowPayPalRewardAnim([&landed] { ++landed; }, Money::FromCents(125));
    EXPECT_EQ(landed, 1);
}

// The board's won amounts and its PayPal card read as the cash-out screens write money: the
// country's currency and local amount, never a bare "$" form.
TEST_F(ExchangeBootTest, TheBoardWritesMoneyInTheLocalForm) {
    Boot();
    RunFrames(240);
    ASSERT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    EXPECT_EQ(Port<PlayPort>::Get().FormatLocalMoney(0.25), ExchangeCardUtil::FormatLocalMoney(0.25, false));
    EXPECT_EQ(Port<PlayPort>::Get().FormatLocalMoney(0.25).rfind(ExchangeCardUtil::GetCardLocal().currency + " ", 0), 0u);
    EXPECT_EQ(Port<PlayPort>::Get().FormatPayPalBalance(), ExchangeCardUtil::FormatPayPalBalance());
}

}  // namespace
}  // namespace tovrane
