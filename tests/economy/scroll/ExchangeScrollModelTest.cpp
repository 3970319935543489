// The ticker's announcements: masked and shuffled names in turn, local amounts, 10 to 30 minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/scroll/ExchangeScroll_CommonModel.h"
#include "economy/table/ExchangeTables.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "platform/engine/Random.h"
#include "services/module/ModuleMgr.h"
#include "tests/economy/support/EconomyFixture.h"

namespace tovrane::test {
namespace {

// In UTF-8 this character takes two bytes, so the tests below step over it with
// `std::string(kNbsp).size()` and not with 1.
constexpr const char* kNbsp = "\u00a0";

// `model` stays null until a test calls `Start`, which runs the registration hook before it starts
// the modules. The shuffle test never calls it and uses the static `Shuffle` alone.
class ExchangeScrollModelTest : public EconomyFixture {
protected:
    void RegisterMoreModules() override {
        auto shared = std::make_shared<ExchangeScroll_CommonModel>();
        model = shared.get();
        ModuleMgr::Instance()->RegisterModel(ExchangeScroll_CommonModel::kName, shared);
    }
    // Borrowed: the module registry shares ownership of the model, so the pointer is good only
    // while the model stays registered.
    ExchangeScroll_CommonModel* model = nullptr;
};

// A uniform shuffle would leave two names in place for about half of the seeds. Nineteen seeds
// that all give b, a pin the rule that a pair is swapped every time.
TEST_F(ExchangeScrollModelTest, TheShuffleKeepsOneNameAndAlwaysSwapsTwo) {
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        std::vector<std::string> one{"a"};
        ExchangeScroll_CommonModel::Shuffle(one);
        EXPECT_EQ(one, std::vector<std::string>{"a"});
        std::vector<std::string> two{"a", "b"};
        ExchangeScroll_CommonModel::Shuffle(two);
        EXPECT_EQ(two, (std::vector<std::string>{"b", "a"})) << seed;
        std::vector<std::string> five{"a", "b", "c", "d", "e"};
        ExchangeScroll_CommonModel::Shuffle(five);
        // The order of five names depends on the seed, so they are sorted first; the check is that
        // no name is lost or doubled.
        std::sort(five.begin(), five.end());
        EXPECT_EQ(five, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    }
}

TEST_F(ExchangeScrollModelTest, NamesAreMaskedAndTakenInTurnFromTheFirstAgainAfterTheLast) {
    // The rate is 1 and the card row has `iscode` false, so its 50 is expected in the text
    // unchanged, after the `$` of the Default row.
    Start(R"("CardLocal":[{"id":0,"Name":"Default","currency":"$","Value":1}],
        "ActivityCard":[{"id":1,"iscode":false,"CardDenomination":50}])");
    ASSERT_NE(model, nullptr);
    model->nameList = {"abcdef***@mail.com", "ab***@x.org", "plain"};
    std::vector<std::string> names;
    // Four calls over three names: the fourth has to give the first name again.
    for (int i = 0; i < 4; ++i) {
        const std::string text = model->NextText();
        names.push_back(text.substr(0, text.find(kNbsp)));
        EXPECT_NE(text.find(std::string(kNbsp) + "withdrawal" + kNbsp + "in" + kNbsp + "$" + kNbsp + "50" + kNbsp + "in" +
                            kNbsp),
                  std::string::npos)
            << text;
        // "in" followed by the space occurs twice, before the currency and before the minutes, so
        // the search runs from the end. Adding 2 skips the word itself, and `stoi` then stops at
        // the first character that is not a digit.
        const std::size_t in = text.rfind(std::string("in") + kNbsp);
        const int minutes = std::stoi(text.substr(in + 2 + std::string(kNbsp).size()));
        EXPECT_GE(minutes, 10);
        EXPECT_LE(minutes, 30);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"abcdef***@mail.com", "ab***@x.org", "plain", "abcdef***@mail.com"}));
}

TEST_F(ExchangeScrollModelTest, MinutesStayBetweenTenAndThirtyAndNoCardRowGivesZero) {
    Start(R"("CardLocal":[{"id":0,"Name":"Default","currency":"$","Value":1}],
        "ActivityCard":[{"id":1,"iscode":true,"CardDenomination":50}])");
    std::vector<int> seen;
    // There are 21 possible values from 10 to 30. If they are equally likely, 200 draws miss one
    // given end in fewer than one run in ten thousand, so the exact minimum and maximum below show
    // that both bounds are included.
    for (int i = 0; i < 200; ++i) {
        const std::string text = model->NextText();
        // `rfind` with position 0 tests the start of the text only. With an empty name the text
        // begins with the separator.
        EXPECT_EQ(text.rfind(std::string(kNbsp) + "withdrawal", 0), 0u) << "no names: an empty name";
        // The one card row has `iscode` true here, which leaves no row to take an amount from, and
        // the text shows 0.
        EXPECT_NE(text.find(std::string("$") + kNbsp + "0" + kNbsp), std::string::npos) << text;
        const std::size_t in = text.rfind(std::string("in") + kNbsp);
        seen.push_back(std::stoi(text.substr(in + 2 + std::string(kNbsp).size())));
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 10);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 30);
}

TEST_F(ExchangeScrollModelTest, TheMainSceneAddsTheMaskedAddressesOfTheTable) {
    Start(R"("CardLocal":[{"id":0,"Name":"Default","currency":"$","Value":1}])");
    // Emptied after `Start`, so that the size compared below counts just the names added by the
    // dispatch.
    model->nameList.clear();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneShown);
    EXPECT_EQ(model->nameList.size(), EmailVOModel::Instance()->GetVOList().size());
    for (const std::string& name : model->nameList) {
        EXPECT_TRUE(name.find('@') == std::string::npos || name.find("***@") != std::string::npos) << name;
    }
}

}  // namespace
}  // namespace tovrane::test
