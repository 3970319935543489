/*
 * Pins the preference key names, the matching "Preferences_" change keys and the section names. A
 * few fixed positions, the total count and a uniqueness check guard the first list, and the change
 * keys are then derived from it index by index. The section names are compared in full, so both
 * their spelling and their order count.
 */
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "services/config/InfoFieldNames.h"
#include "services/config/PreferencesKey.h"

namespace tovrane {
namespace {

TEST(PreferencesKeyTest, HoldsTheRecordsFieldNamesInOrder) {
    ASSERT_EQ(PreferencesKey::All.size(), 68u);
    EXPECT_EQ(PreferencesKey::All.front(), "highScore");
    EXPECT_EQ(PreferencesKey::All[25], "diamondExcahngedata");
    EXPECT_EQ(PreferencesKey::All[56], "_coin");
    EXPECT_EQ(PreferencesKey::All.back(), "interstitial_TimeStamp");
    EXPECT_EQ(PreferencesKey::haveBeenGameStart, "haveBeenGameStart");
    // A set drops repeats, so 68 entries left out of 68 means that no two fields share a name.
    std::set<std::string_view> unique(PreferencesKey::All.begin(), PreferencesKey::All.end());
    EXPECT_EQ(unique.size(), 68u);
}

TEST(PreferencesKeyTest, ChangeKeysPrefixEachFieldInTheSameOrder) {
    // The sizes must match before the loop runs, because one counter indexes both lists.
    ASSERT_EQ(PreferencesChangeKey::All.size(), PreferencesKey::All.size());
    for (std::size_t i = 0; i < PreferencesKey::All.size(); ++i) {
        EXPECT_EQ(PreferencesChangeKey::All[i], "Preferences_" + std::string(PreferencesKey::All[i]));
    }
    EXPECT_EQ(PreferencesChangeKey::highScore, "Preferences_highScore");
    EXPECT_EQ(PreferencesChangeKey::interstitial_TimeStamp, "Preferences_interstitial_TimeStamp");
}

TEST(InfoFieldNamesTest, HoldsTheTwelveSectionsInOrder) {
    const std::array<std::string_view, 12> expected{"basic",         "credits",
                                                    "msgs",          "gifts",
                                                    "personal",      "invite",
                                                    "share_tasks",   "invite_wakeup",
                                                    "redeem_cashes", "rank_commision",
                                                    "Field_daily_task_scratcher", "redeem_spec_coin_history"};
    EXPECT_EQ(InfoFieldNames::All, expected);
}

}  // namespace
}  // namespace tovrane
