/*
 * Pins down how records are written to JSON and read back, both leniently and with checks. Most
 * tests write a record, compare the exact text, read it again and compare the members. Reading
 * faults are observed through the process-wide log sink, which the fixture captures and clears
 * around each test; tests that loop over bad inputs clear it again per case, so that a line from
 * an earlier case cannot satisfy a later one. The last tests cover conversions through the JSON
 * library, top-level values that are not records, and cloning.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/log/LogObject.h"
#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "framework/util/ObjectCloner.h"
#include "platform/engine/Log.h"
#include "tests/framework/util/JsonTestRecords.h"

namespace tovrane::jsontest {
namespace {

using engine::LogSink;
using namespace std::chrono;

// Turns on log capture and empties the sink before each test. The sink is a singleton, so lines
// left by an earlier test would otherwise be counted by Errors or found by Contains.
class JsonUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSink::Instance().SetCapture(true);
        LogSink::Instance().Clear();
    }
    void TearDown() override { LogSink::Instance().Clear(); }
    // Adds the comparison result, 0 or 1, for each captured line, which gives the number of lines
    // at Error level.
    static std::size_t Errors() {
        std::size_t n = 0;
        for (const auto& line : LogSink::Instance().Lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }
};

// Builds a local time from calendar parts by adding the time of day to the day's midnight. No time
// zone is applied, so the results do not depend on the machine's settings.
local_seconds At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// Only what starts as none (optionals, pointers, JSON null) is left out while none, with numbers,
// booleans and dates at their default; text and lists the record creates empty are values ("", []).
TEST_F(JsonUtilTest, NoneAndDefaultScalarsAreLeftOutCreatedTextAndListsAreWritten) {
    // The id is 0 and the count is none, so both are left out; the empty name is still written.
    EXPECT_EQ(JsonUtil::ToJson(Reward{}), R"({"name":""})");
    EXPECT_EQ(JsonUtil::ToJson(AllKinds{}), R"({"text":"","numbers":[],"byName":{},"byId":{}})");
    EXPECT_EQ(JsonUtil::ToJson(Empty{}), "{}");
}

TEST_F(JsonUtilTest, SetMembersAreWrittenCompactInDeclarationOrder) {
    Reward r{7, "gem", 0};
    // An engaged optional is not null, so even its 0 is written.
    EXPECT_EQ(JsonUtil::ToJson(r), R"({"id":7,"name":"gem","count":0})");
    // Both writers must give the same text for a record.
    EXPECT_EQ(JsonUtil::ToJsonText(r), JsonUtil::ToJson(r));
}

TEST_F(JsonUtilTest, EveryKindRoundTrips) {
    AllKinds a;
    a.flag = true;
    // The integer members get the ends of their ranges, where a detour through a double or a
    // narrower type would change the value.
    a.i32 = std::numeric_limits<std::int32_t>::min();
    a.u32 = std::numeric_limits<std::uint32_t>::max();
    a.i64 = std::numeric_limits<std::int64_t>::min();
    a.u64 = std::numeric_limits<std::uint64_t>::max();
    // The float must come out as 0.1, not as the longer digits it shows when widened to a double.
    a.f = 0.1f;
    a.d = 1.0 / 3.0;
    a.kind = Kind::Diamond;
    // Holds two- and three-byte UTF-8 characters and quotes, so both encoding and escaping have to
    // survive the round trip.
    a.text = "h\xC3\xA9llo \"q\" \xE4\xBD\xA0\xE5\xA5\xBD";
    // Engaged with empty text and, below, with 0: both must come back engaged, not as none.
    a.maybeText = "";
    a.maybeInt = 0;
    a.sharedReward = std::make_shared<Reward>(Reward{1, "x", std::nullopt});
    a.numbers = {0, -1, 2147483647};
    a.byName = {{"a", 0}, {"b", 2}};
    // JSON object keys are text, so the integer keys are written as "-3" and "10" and must be
    // turned back into numbers on reading.
    a.byId = {{-3, ""}, {10, "ten"}};
    a.when = At(2021, 7, 20, 14, 52, 26);
    // The key z stands before a on purpose: the raw tree has to keep its insertion order when
    // written.
    a.raw = JsonValue::parse(R"({"z":1,"a":[null]})");
    std::string text = JsonUtil::ToJson(a);
    // Neither limit may be rounded: a double is exact for whole numbers only up to 2^53.
    EXPECT_NE(text.find(R"("i64":-9223372036854775808,"u64":18446744073709551615)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("f":0.1,)"), std::string::npos) << text;
    // An enum member is written as its number, not its name.
    EXPECT_NE(text.find(R"("kind":7)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("byId":{"-3":"","10":"ten"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("raw":{"z":1,"a":[null]})"), std::string::npos) << text;
    auto back = JsonUtil::FromJson<AllKinds>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, a);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(JsonUtilTest, DatesUseTheTwentyFourHourPattern) {
    // Hours 13 and 1 are both tested because a twelve-hour pattern would write 01 for the two of
    // them.
    EXPECT_EQ(JsonUtil::ToJson(Dated{At(2021, 7, 20, 13, 5, 9)}), R"({"at":"2021/07/20 13:05:09"})");
    EXPECT_EQ(JsonUtil::ToJson(Dated{At(2021, 7, 20, 1, 5, 9)}), R"({"at":"2021/07/20 01:05:09"})");
    EXPECT_EQ(JsonUtil::ToJson(Dated{At(1999, 12, 31, 0, 0, 0)}), R"({"at":"1999/12/31 00:00:00"})");
    // Includes the leap day of 2000 and a time one hour before the epoch, which is a negative
    // count of seconds.
    for (auto t : {At(2021, 7, 20, 13, 5, 9), At(2000, 2, 29, 23, 59, 59), At(1969, 12, 31, 23, 0, 0)}) {
        auto back = JsonUtil::FromJson<Dated>(JsonUtil::ToJson(Dated{t}));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->at, t);
    }
}

TEST_F(JsonUtilTest, BadDatesKeepTheStartValue) {
    // In order: a day February does not have, an hour past 23, another layout, and fields without
    // their leading zeros.
    for (const char* text : {R"({"at":"2021/02/30 10:00:00"})", R"({"at":"2021/07/20 24:00:00"})",
                             R"({"at":"2021-07-20T10:00:00"})", R"({"at":"2021/7/20 1:05:09"})"}) {
        LogSink::Instance().Clear();
        auto back = JsonUtil::FromJson<Dated>(text);
        ASSERT_TRUE(back) << text;
        // The read itself succeeds; the member stays at the epoch, its start value, and the fault
        // shows up in the log.
        EXPECT_EQ(back->at, local_seconds{}) << text;
        EXPECT_TRUE(LogSink::Instance().Contains("[JsonUtil]Read Dated: at expects date")) << text;
    }
}

TEST_F(JsonUtilTest, MembersStartedElsewhereRoundTripTheirTypeDefault) {
    // These members start at values other than their type's default, such as 5 for level.
    EXPECT_EQ(JsonUtil::ToJson(Started{}), R"({"level":5,"sound":true,"lang":"en","slot":3,"picks":[1,2]})");
    Started s;
    s.level = 0;
    s.sound = false;
    s.lang.clear();
    s.slot.reset();
    s.picks.clear();
    std::string text = JsonUtil::ToJson(s);
    // Nothing may be left out here. If level 0 were dropped, reading would bring back 5, and a
    // dropped slot would come back as 3, so none is written as an explicit null.
    EXPECT_EQ(text, R"({"level":0,"sound":false,"lang":"","slot":null,"picks":[]})");
    auto back = JsonUtil::FromJson<Started>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 0);
    EXPECT_FALSE(back->sound);
    EXPECT_EQ(back->lang, "");
    // The explicit null clears the optional, which is different from a missing slot.
    EXPECT_FALSE(back->slot);
    EXPECT_TRUE(back->picks.empty());
}

TEST_F(JsonUtilTest, MissingNullAndUnknownMembersKeepStartValues) {
    auto back = JsonUtil::FromJson<Started>(R"({"level":null,"extra":{"deep":[1,2]},"lang":"fr"})");
    ASSERT_TRUE(back);
    // An int cannot hold none, so the null leaves the start value 5 in place.
    EXPECT_EQ(back->level, 5);
    EXPECT_TRUE(back->sound);
    EXPECT_EQ(back->lang, "fr");
    // The slot is absent from the text and therefore keeps 3.
    EXPECT_EQ(back->slot, 3);
    EXPECT_EQ(back->picks, (std::vector<int>{1, 2}));
    // Missing, null and unknown members are no fault and must not log an error.
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(JsonUtilTest, NestedRecordsByValueAreAlwaysWrittenAndItemsAlwaysWritten) {
    Holder h;
    // The inner record is written though its members are at their defaults; the none member maybe
    // is left out.
    EXPECT_EQ(JsonUtil::ToJson(h), R"({"inner":{"name":""},"list":[],"holes":[],"table":{}})");
    h.maybe = Reward{};
    h.list = {Reward{}, Reward{2, "", std::nullopt}};
    // A none inside a list is written as null. Leaving it out would move the 0 from index 1 to
    // index 0.
    h.holes = {std::nullopt, 0};
    h.table = {{"k", Reward{}}};
    std::string text = JsonUtil::ToJson(h);
    EXPECT_EQ(text, R"({"inner":{"name":""},"maybe":{"name":""},"list":[{"name":""},{"id":2,"name":""}],)"
                    R"("holes":[null,0],"table":{"k":{"name":""}}})");
    auto back = JsonUtil::FromJson<Holder>(text);
    ASSERT_TRUE(back);
    // Engaged with a default record is not the same as none, and the written object keeps the two
    // apart.
    EXPECT_EQ(back->maybe, Reward{});
    EXPECT_EQ(back->list, h.list);
    EXPECT_EQ(back->holes, h.holes);
    EXPECT_EQ(back->table, h.table);
}

TEST_F(JsonUtilTest, DerivedRecordsWriteBaseMembersFirst) {
    LoginMsg m;
    m.cmd = "S2C_login";
    // This is 2^53 + 1, which a double cannot represent, so the exact digits show that the number
    // stays an integer. The seq member is at 0 and is left out.
    m.uid = 9007199254740993;
    EXPECT_EQ(JsonUtil::ToJson(m), R"({"cmd":"S2C_login","uid":9007199254740993})");
    // The members come in another order than they are declared, mixing derived and base ones;
    // reading goes by name.
    auto back = JsonUtil::FromJson<LoginMsg>(R"({"uid":5,"seq":2,"cmd":"x"})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cmd, "x");
    EXPECT_EQ(back->seq, 2);
    EXPECT_EQ(back->uid, 5);
    Ping p;
    p.seq = 3;
    EXPECT_EQ(JsonUtil::ToJson(p), R"({"cmd":"","seq":3})");
}

TEST_F(JsonUtilTest, ReferenceLoopsAreSkipped) {
    auto a = std::make_shared<Node>();
    a->name = "a";
    // The node points at itself. Writing must stop there and leave next out instead of recursing
    // without end.
    a->next = a;
    EXPECT_EQ(JsonUtil::ToJson(a), R"({"name":"a","links":[]})");

    auto b = std::make_shared<Node>();
    b->name = "b";
    b->next = a;
    a->next = b;
    // While a is being written, its own entry in the list is dropped, b is written without its way
    // back to a, and the null pointer stays as null. Three entries thus become two.
    a->links = {a, b, nullptr};
    EXPECT_EQ(JsonUtil::ToJson(*a),
              R"({"name":"a","next":{"name":"b","links":[]},"links":[{"name":"b","links":[]},null]})");

    // Shared but not looping: written at each place.
    auto leaf = std::make_shared<Node>();
    leaf->name = "leaf";
    Node root;
    root.links = {leaf, leaf};
    EXPECT_EQ(JsonUtil::ToJson(root), R"({"name":"","links":[{"name":"leaf","links":[]},{"name":"leaf","links":[]}]})");
    // The nodes own each other through shared pointers, so the loops have to be broken by hand or
    // the nodes would not be freed.
    a->next.reset();
    a->links.clear();
    b->next.reset();
}

// A JSON text with one wrong member and the fragment that the log must contain after reading it.
struct WrongKind {
    const char* text;
    const char* logged;
};

TEST_F(JsonUtilTest, WrongKindMembersKeepStartValuesAndTheRestIsRead) {
    // Among the cases, 1.5 is refused as not whole, and 4294967296, which is 2^32, as too large
    // for a 32-bit integer. The path in the log names the item, as in picks[1].
    const WrongKind cases[] = {
        {R"({"level":"five","lang":"fr"})", "[JsonUtil]Read Started: level expects integer in range, got string"},
        {R"({"level":1.5,"lang":"fr"})", "level expects integer in range, got number"},
        {R"({"level":4294967296,"lang":"fr"})", "level expects integer in range, got number"},
        {R"({"sound":"yes","lang":"fr"})", "sound expects boolean, got string"},
        {R"({"lang":"fr","picks":{"a":1}})", "picks expects array, got object"},
        {R"({"lang":"fr","slot":[1]})", "slot expects integer in range, got array"},
        {R"({"lang":"fr","picks":[1,"x",3]})", "picks[1] expects integer in range, got string"},
    };
    for (const auto& c : cases) {
        LogSink::Instance().Clear();
        auto back = JsonUtil::FromJson<Started>(c.text);
        ASSERT_TRUE(back) << c.text;
        // The fault may come before or after lang in the text; lang has to be read in both
        // positions.
        EXPECT_EQ(back->lang, "fr") << c.text;
        EXPECT_EQ(back->level, 5) << c.text;
        EXPECT_TRUE(back->sound) << c.text;
        EXPECT_EQ(back->slot, 3) << c.text;
        EXPECT_TRUE(LogSink::Instance().Contains(c.logged)) << c.text;
    }
    auto holes = JsonUtil::FromJson<Started>(R"({"picks":[1,"x",3]})");
    ASSERT_TRUE(holes);
    // The bad item leaves a default 0 in its place, so 3 keeps index 2.
    EXPECT_EQ(holes->picks, (std::vector<int>{1, 0, 3}));
}

// Outside input: one member of the wrong kind or range anywhere fails the whole value, logged as
// a lenient read logs it; what is missing or unknown is no fault.
TEST_F(JsonUtilTest, CheckedReadsFailTheWholeValueOnAnyWrongMember) {
    // A value can be refused although its kind is right: 2147483648 is one above the 32-bit
    // maximum, and 1e300 is a number but too large for a float, hence "expects number, got
    // number". Nested faults carry their full path, as in sharedReward.id.
    const WrongKind cases[] = {
        {R"({"i64":"abc"})", "[JsonUtil]Read AllKinds: i64 expects integer in range, got string"},
        {R"({"i64":1.5e40})", "i64 expects integer in range, got number"},
        {R"({"i32":2147483648})", "i32 expects integer in range, got number"},
        {R"({"u32":-1})", "u32 expects integer in range, got number"},
        {R"({"f":1e300})", "f expects number, got number"},
        {R"({"flag":"yes"})", "flag expects boolean, got string"},
        {R"({"text":[]})", "text expects string, got array"},
        {R"({"numbers":[1,"x"]})", "numbers[1] expects integer in range, got string"},
        {R"({"byId":{"one":"a"}})", "byId.one expects integer in range, got string key"},
        {R"({"sharedReward":{"id":"seven"}})", "sharedReward.id expects integer in range, got string"},
        {R"({"when":"yesterday"})", "when expects date"},
    };
    for (const auto& c : cases) {
        LogSink::Instance().Clear();
        EXPECT_FALSE(JsonUtil::FromJsonChecked<AllKinds>(c.text)) << c.text;
        EXPECT_TRUE(LogSink::Instance().Contains(c.logged)) << c.text;
        // The same input goes in again as a parsed tree: the checked read must refuse it and the
        // lenient read must still return a record.
        auto tree = JsonUtil::Parse(c.text);
        ASSERT_TRUE(tree);
        EXPECT_FALSE(JsonUtil::FromJsonObjectChecked<AllKinds>(*tree)) << c.text;
        EXPECT_TRUE(JsonUtil::FromJsonObject<AllKinds>(*tree)) << c.text;
    }
    LogSink::Instance().Clear();
    // Exact conversions pass the checked read too: "-7" becomes a number, 1 becomes true and 42
    // becomes text. The unknown member more is ignored.
    auto back = JsonUtil::FromJsonChecked<AllKinds>(R"({"i64":"-7","flag":1,"text":42,"raw":{"a":[1]},"more":{"x":1}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i64, -7);
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(back->text, "42");
    EXPECT_EQ(back->raw, JsonValue::parse(R"({"a":[1]})"));
    EXPECT_EQ(back->u32, 0u);
    EXPECT_EQ(Errors(), 0u);
    // Null passes the checked read as well, even for inner, which is held by value.
    auto nulls = JsonUtil::FromJsonChecked<Holder>(R"({"maybe":null,"holes":[1,null],"inner":null})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->holes, (std::vector<std::optional<int>>{1, std::nullopt}));
    // The second list item is a number instead of an object, and that alone fails the whole
    // Holder.
    EXPECT_FALSE(JsonUtil::FromJsonChecked<Holder>(R"({"list":[{"id":1},3]})"));
    EXPECT_TRUE(LogSink::Instance().Contains("list[1] expects object, got number"));
}

TEST_F(JsonUtilTest, NumbersAndTextsConvertWhereExact) {
    auto back = JsonUtil::FromJson<AllKinds>(
        R"({"i32":"-12","u64":"18446744073709551615","i64":4.0,"flag":1,"d":"2.5","text":42,"f":"NaN"})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i32, -12);
    EXPECT_EQ(back->u64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(back->i64, 4);
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(back->d, 2.5);
    EXPECT_EQ(back->text, "42");
    // NaN does not compare equal to itself, so it needs isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(back->f));
    EXPECT_EQ(Errors(), 0u);

    AllKinds inf;
    // JSON has no number for infinity, so the written form has to be one the reader turns back
    // into the same value.
    inf.d = -std::numeric_limits<double>::infinity();
    auto again = JsonUtil::FromJson<AllKinds>(JsonUtil::ToJson(inf));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->d, inf.d);

    // The -1 must not wrap round to 4294967295; the member stays 0 and the fault is logged.
    auto negative = JsonUtil::FromJson<AllKinds>(R"({"u32":-1})");
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->u32, 0u);
    EXPECT_TRUE(LogSink::Instance().Contains("u32 expects integer in range"));
}

TEST_F(JsonUtilTest, MalformedTextAnswersNoneWithAnErrorLineWithoutTheText) {
    // In order: a string cut off before its closing quote, no text, blanks, a stray comma, and
    // text after a complete object.
    const char* texts[] = {R"({"id":1,"name":"secret-token)", "", "   ", "{,}", R"({"id":1} trailing)"};
    for (const char* text : texts) {
        LogSink::Instance().Clear();
        EXPECT_FALSE(JsonUtil::FromJson<Reward>(text)) << text;
        EXPECT_TRUE(LogSink::Instance().Contains("[JsonUtil]Read Reward: ")) << text;
        // Input may hold private data, so the error line must not quote it.
        EXPECT_FALSE(LogSink::Instance().Contains("secret")) << text;
    }
    LogSink::Instance().Clear();
    // Well-formed JSON of the wrong kind at the top gives none even in a lenient read, since there
    // is no object to take members from.
    EXPECT_FALSE(JsonUtil::FromJson<Reward>("[1,2]"));
    EXPECT_TRUE(LogSink::Instance().Contains("[JsonUtil]Read Reward: expects object, got array"));
    // Null is accepted for a member but not for the whole record.
    EXPECT_FALSE(JsonUtil::FromJson<Reward>("null"));
}

TEST_F(JsonUtilTest, DeepNestingIsRefused) {
    // One level more than the limit is refused, while exactly kMaxDepth levels, tested below,
    // still parse.
    std::string deep(JsonUtil::kMaxDepth + 1, '[');
    deep += std::string(JsonUtil::kMaxDepth + 1, ']');
    EXPECT_FALSE(JsonUtil::Parse(deep));
    EXPECT_TRUE(LogSink::Instance().Contains("nested deeper than 512"));
    std::string fine(JsonUtil::kMaxDepth, '[');
    fine += std::string(JsonUtil::kMaxDepth, ']');
    EXPECT_TRUE(JsonUtil::Parse(fine));
    // Brackets inside strings are text.
    EXPECT_TRUE(JsonUtil::Parse("\"" + std::string(1000, '[') + "\""));
}

TEST_F(JsonUtilTest, ParseObjectKeepsKeyPresence) {
    auto tree = JsonUtil::ParseObject(R"({"coin":0,"b":null})");
    ASSERT_TRUE(tree);
    // A tree tells a key set to 0 or null from a missing one, a difference that a record with
    // start values can lose.
    EXPECT_TRUE(tree->contains("coin"));
    EXPECT_TRUE(tree->contains("b"));
    EXPECT_FALSE(tree->contains("gem"));
    EXPECT_FALSE(JsonUtil::ParseObject("[1]"));
    EXPECT_TRUE(LogSink::Instance().Contains("[JsonUtil]ParseObject: expects object, got array"));
}

TEST_F(JsonUtilTest, IndentedUsesTwoSpaces) {
    // The indented form leaves out a none count just as the compact one does.
    EXPECT_EQ(JsonUtil::ToJsonIndented(Reward{1, "a", std::nullopt}), "{\n  \"id\": 1,\n  \"name\": \"a\"\n}");
}

TEST_F(JsonUtilTest, InvalidUtf8IsWrittenAsReplacementNotAFailure) {
    // The byte FF cannot occur in UTF-8. The literal is split because the b would otherwise be
    // read as a further hex digit of the escape.
    Reward r{0, "a\xFF" "b", std::nullopt};
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the text around it is kept.
    EXPECT_EQ(JsonUtil::ToJson(r), "{\"name\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST_F(JsonUtilTest, LibraryConversionsFollowTheSameRules) {
    Reward r{3, "", 1};
    JsonValue ordered = r;
    EXPECT_EQ(ordered.dump(), JsonUtil::ToJson(r));
    // The library's plain json type sorts its keys, so count comes first here, while the ordered
    // tree above keeps the declaration order.
    nlohmann::json plain = r;
    EXPECT_EQ(plain.dump(), R"({"count":1,"id":3,"name":""})");
    EXPECT_EQ(plain.get<Reward>(), r);
    // A library get reads leniently: the bad id stays 0, the name is read and the fault is logged.
    EXPECT_EQ(JsonValue::parse(R"({"id":"bad","name":"n"})").get<Reward>(), (Reward{0, "n", std::nullopt}));
    EXPECT_TRUE(LogSink::Instance().Contains("[JsonUtil]Read Reward: id expects integer in range, got string"));
    LogUtil::LogObject("[Test]reward", r);
    EXPECT_TRUE(LogSink::Instance().Contains("[Test]reward\n"));
}

TEST_F(JsonUtilTest, TopLevelValuesOtherThanRecords) {
    EXPECT_EQ(JsonUtil::ToJson(std::vector<Reward>{{}, {1, "", std::nullopt}}), R"([{"name":""},{"id":1,"name":""}])");
    EXPECT_EQ(JsonUtil::ToJson(5), "5");
    // The extra parentheses keep the commas between template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((JsonUtil::FromJson<std::map<std::string, int>>(R"({"a":1})")), (std::map<std::string, int>{{"a", 1}}));
    EXPECT_EQ(JsonUtil::FromJson<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    auto bad = JsonUtil::FromJson<std::map<int, int>>(R"({"1":1,"x":2})");
    ASSERT_TRUE(bad);
    // The key x cannot become an int, so its entry is dropped. A bad list item, by contrast,
    // leaves a default in its place.
    EXPECT_EQ(*bad, (std::map<int, int>{{1, 1}}));
    EXPECT_TRUE(LogSink::Instance().Contains("[JsonUtil]Read value: x expects integer in range, got string key"));
}

TEST_F(JsonUtilTest, ClonesShareNothing) {
    Holder h;
    h.inner = {1, "a", 2};
    h.list = {{2, "b", std::nullopt}};
    Holder copy = ObjectCloner::Clone(h);
    EXPECT_EQ(copy.inner, h.inner);
    EXPECT_EQ(copy.list, h.list);
    // Changes the copy's list and then looks at the source, which must still hold the old name.
    copy.list[0].name = "changed";
    EXPECT_EQ(h.list[0].name, "b");

    AllKinds withPtr;
    withPtr.sharedReward = std::make_shared<Reward>(Reward{1, "", std::nullopt});
    AllKinds ptrCopy = ObjectCloner::Clone(withPtr);
    ASSERT_TRUE(ptrCopy.sharedReward);
    // Compares addresses: the clone must have its own Reward with equal contents, not a second
    // reference to the same one.
    EXPECT_NE(ptrCopy.sharedReward, withPtr.sharedReward);
    EXPECT_EQ(*ptrCopy.sharedReward, *withPtr.sharedReward);
}

}  // namespace
}  // namespace tovrane::jsontest
