/*
 * Checks how PrefsUtil turns booleans, numbers, strings and records into stored preferences and
 * back, and what it logs on the way. Tests often write through one layer and read through the
 * other, PrefsUtil or PlayerPrefs, so the stored form itself is checked and not just the round
 * trip. Log expectations read the shared LogSink, which is why some tests clear it before the
 * calls they measure. Missing, empty, mistyped and corrupt values are covered beside the normal
 * ones.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/JsonRecord.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/config/PrefsUtil.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {

// The member level starts at 3 while count starts at 0, so the tests can tell a member left out of
// the JSON from one stored as zero.
struct StoredRecord {
    int count = 0;
    int level = 3;
    std::string name;
    std::vector<int> ids;
};
TOVRANE_JSON_RECORD(StoredRecord, count, level, name, ids)

namespace {

using engine::LogLevel;
using engine::LogSink;
using engine::PlayerPrefs;

class PrefsUtilTest : public EngineFixture {
protected:
    // Keeps the log order and filters by one level, so whole sequences can be compared with a
    // single expectation.
    static std::vector<std::string> Lines(LogLevel level) {
        std::vector<std::string> out;
        for (const auto& line : LogSink::Instance().Lines()) {
            if (line.level == level) out.push_back(line.text);
        }
        return out;
    }
    // Searches lines of every level, which makes it fit for proving that a text was not logged at
    // all.
    static bool AnyLineContains(std::string_view text) {
        for (const auto& line : LogSink::Instance().Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(PrefsUtilTest, BooleansAreStoredAsOneAndTwo) {
    PrefsUtil::WriteBool("b", false);
    // False is stored as 2, not 0, so a stored false differs from the default 0 passed here.
    EXPECT_EQ(PrefsUtil::ReadInt("b", 0), 2);
    PrefsUtil::WriteBool("b", true);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
}

TEST_F(PrefsUtilTest, ReadBoolIsTrueOnlyForOne) {
    struct Case {
        int stored;
        bool defaultValue;
        bool expected;
    };
    // The default is the opposite of the expected result in all four cases, so a pass proves that
    // the stored number decided. For example, 7 with default true must still read as false.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, false}, Case{7, true, false}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt("b", c.stored);
        EXPECT_EQ(PrefsUtil::ReadBool("b", c.defaultValue), c.expected);
    }
}

TEST_F(PrefsUtilTest, ReadBoolOfAMissingKeyIsTheDefaultWithoutALogLine) {
    // Drops earlier lines, so the final check covers just the two reads.
    LogSink::Instance().Clear();
    EXPECT_TRUE(PrefsUtil::ReadBool("missing", true));
    EXPECT_FALSE(PrefsUtil::ReadBool("missing", false));
    EXPECT_TRUE(LogSink::Instance().Lines().empty());
}

TEST_F(PrefsUtilTest, KeysInAnotherFormReadAsTheDefault) {
    // The text "1" is not converted to a number: a value stored in another form counts as absent,
    // and the caller's default comes back.
    PlayerPrefs::SetString("text", "1");
    EXPECT_EQ(PrefsUtil::ReadInt("text", 42), 42);
    EXPECT_TRUE(PrefsUtil::ReadBool("text", true));
    EXPECT_FALSE(PrefsUtil::ReadBool("text", false));
    PlayerPrefs::SetInt("number", 5);
    EXPECT_EQ(PrefsUtil::ReadString("number"), "");
}

TEST_F(PrefsUtilTest, IntsAndStringsRoundTrip) {
    EXPECT_EQ(PrefsUtil::ReadInt("i", -7), -7);
    PrefsUtil::WriteInt("i", 123);
    EXPECT_EQ(PrefsUtil::ReadInt("i", -7), 123);
    PrefsUtil::WriteString("s", "héllo");
    EXPECT_EQ(PrefsUtil::ReadString("s"), "héllo");
}

TEST_F(PrefsUtilTest, ReadStringOfAMissingKeyIsEmptyAndLogged) {
    EXPECT_EQ(PrefsUtil::ReadString("LoginCtrl_localUid"), "");
    // Unlike ReadBool on a missing key, ReadString logs a line here, with length 0.
    EXPECT_EQ(Lines(LogLevel::Info), std::vector<std::string>{"[PrefsUtil ReadString]Key: LoginCtrl_localUid\nLength: 0"});
}

TEST_F(PrefsUtilTest, AnotherFormUnderTheSameKeyReplacesTheFirst) {
    PrefsUtil::WriteInt("k", 9);
    PrefsUtil::WriteString("k", "nine");
    // A key holds one form at a time, so after the string write the int read gives its default 0,
    // not the earlier 9.
    EXPECT_EQ(PrefsUtil::ReadInt("k", 0), 0);
    EXPECT_EQ(PrefsUtil::ReadString("k"), "nine");
}

TEST_F(PrefsUtilTest, ObjectsAreStoredAsCompactJsonWithoutDefaultScalars) {
    PrefsUtil::WriteObject("o", StoredRecord{0, 3, "a", {1, 2}});
    // The member count is left out because it is 0 and also starts at 0. The member level is
    // written although it equals its start value, since 3 is not zero.
    EXPECT_EQ(PlayerPrefs::GetString("o"), R"({"level":3,"name":"a","ids":[1,2]})");
    auto read = PrefsUtil::ReadObject<StoredRecord>("o");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 0);
    EXPECT_EQ(read->level, 3);
    EXPECT_EQ(read->name, "a");
    EXPECT_EQ(read->ids, (std::vector<int>{1, 2}));

    // A 0 in a member that starts at 3 is written, so it does not come back as 3.
    PrefsUtil::WriteObject("o", StoredRecord{0, 0, "", {}});
    EXPECT_EQ(PlayerPrefs::GetString("o"), R"({"level":0,"name":"","ids":[]})");
    EXPECT_EQ(PrefsUtil::ReadObject<StoredRecord>("o")->level, 0);

    // A member the record does not know is skipped, and the rest of the object is still read.
    PlayerPrefs::SetString("o", R"({"name":"b","unknown":1})");
    read = PrefsUtil::ReadObject<StoredRecord>("o");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 3) << "a member left out reads as the record's start value";
    EXPECT_EQ(read->name, "b");
}

TEST_F(PrefsUtilTest, ReadObjectOfAMissingOrEmptyKeyIsNone) {
    EXPECT_EQ(PrefsUtil::ReadObject<StoredRecord>("none"), std::nullopt);
    PrefsUtil::WriteString("empty", "");
    EXPECT_EQ(PrefsUtil::ReadObject<StoredRecord>("empty"), std::nullopt);
    // The absent key and the empty text both read as none but log different reasons. Both are Info
    // lines, as neither state counts as an error.
    EXPECT_EQ(Lines(LogLevel::Info), (std::vector<std::string>{"[PrefsUtil ReadObject]Key: none, Not Has Key",
                                                               "[PrefsUtil WriteString]Key: empty\nLength: 0",
                                                               "[PrefsUtil ReadObject]Key: empty, Data Is Null"}));
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(PrefsUtilTest, CorruptObjectReadsAsNoneWithAnErrorAndIsKept) {
    // Broken syntax is not the only trigger: an array, a string and null are valid JSON but no
    // object, and the last text has one closing brace too many.
    for (std::string_view corrupt : {"{\"count\":", "not json", "[1,2,3]", "\"text\"", "null", "{\"count\":1}}"}) {
        SCOPED_TRACE(corrupt);
        LogSink::Instance().Clear();
        PlayerPrefs::SetString("IAPCtrl_shippedGoodList", corrupt);

        EXPECT_EQ(PrefsUtil::ReadObject<StoredRecord>("IAPCtrl_shippedGoodList"), std::nullopt);

        const auto errors = Lines(LogLevel::Error);
        // Looks for the line among the errors instead of comparing the whole list, so further
        // error lines are allowed.
        EXPECT_NE(std::find(errors.begin(), errors.end(),
                            "[PrefsUtil ReadObject]Key: IAPCtrl_shippedGoodList, Data Is Unreadable"),
                  errors.end());
        EXPECT_EQ(PlayerPrefs::GetString("IAPCtrl_shippedGoodList"), corrupt) << "the stored text stays";
    }
}

TEST_F(PrefsUtilTest, LogLinesCarryKeyAndLengthButNeverTheValue) {
    LogSink::Instance().Clear();
    PrefsUtil::WriteString("LoginCtrl_localUid", "uid-5551234");
    PrefsUtil::ReadString("LoginCtrl_localUid");
    PrefsUtil::WriteInt("LoginCtrl_beforeVerCode", 987654);
    PrefsUtil::ReadInt("LoginCtrl_beforeVerCode", 0);
    PrefsUtil::WriteBool("Common_isOpenVibration", true);
    PrefsUtil::ReadBool("Common_isOpenVibration", false);
    PrefsUtil::WriteObject("UserSessionCtrl_status", StoredRecord{1, 3, "account-secret", {}});
    PrefsUtil::ReadObject<StoredRecord>("UserSessionCtrl_status");

    EXPECT_FALSE(AnyLineContains("uid-5551234"));
    EXPECT_FALSE(AnyLineContains("987654"));
    EXPECT_FALSE(AnyLineContains("account-secret"));
    // Lengths count the stored text: 987654 has 6 digits, true is stored as the single digit 1,
    // and the record is {"count":1,"level":3,"name":"account-secret","ids":[]}, which has 54
    // characters.
    const std::vector<std::string> expected{
        "[PrefsUtil WriteString]Key: LoginCtrl_localUid\nLength: 11",
        "[PrefsUtil ReadString]Key: LoginCtrl_localUid\nLength: 11",
        "[PrefsUtil WriteInt]Key: LoginCtrl_beforeVerCode\nLength: 6",
        "[PrefsUtil ReadInt]Key: LoginCtrl_beforeVerCode\nLength: 6",
        "[PrefsUtil WriteBool]Key: Common_isOpenVibration\nLength: 1",
        "[PrefsUtil ReadBool]Key: Common_isOpenVibration\nLength: 1",
        "[PrefsUtil WriteObject]Key: UserSessionCtrl_status\nLength: 54",
        "[PrefsUtil ReadObject]Key: UserSessionCtrl_status\nLength: 54"};
    EXPECT_EQ(Lines(LogLevel::Info), expected);
}

TEST_F(PrefsUtilTest, HasDeleteAndDeleteAll) {
    EXPECT_FALSE(PrefsUtil::HasKey("a"));
    // Deleting a key that does not exist must be harmless.
    PrefsUtil::DeleteKey("a");
    PrefsUtil::WriteInt("a", 1);
    EXPECT_TRUE(PrefsUtil::HasKey("a"));
    PrefsUtil::DeleteKey("a");
    EXPECT_FALSE(PrefsUtil::HasKey("a"));

    PrefsUtil::WriteInt("mine", 1);
    // Written past PrefsUtil on purpose: DeleteAll empties the whole store, including keys that
    // PrefsUtil did not write.
    PlayerPrefs::SetString("Channel_newAidTest", "x");
    PrefsUtil::DeleteAll();
    EXPECT_FALSE(PrefsUtil::HasKey("mine"));
    EXPECT_FALSE(PrefsUtil::HasKey("Channel_newAidTest"));
}

}  // namespace
}  // namespace tovrane::test
