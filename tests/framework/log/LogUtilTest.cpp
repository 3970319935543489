/*
 * Checks the lines that the logging front hands to the log sink, and the text forms of collections
 * used in them. The fixture captures the sink and switches logging on without a serialiser before
 * and after each test, since the switch and the serialiser are static and would leak into the next
 * test. Tests then write through LogUtil or DebugUtil and compare the captured lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/log/DebugUtil.h"
#include "framework/log/LogObject.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Log.h"
#include "platform/native/Clipboard.h"

namespace tovrane {
namespace {

using engine::LogLevel;
using engine::LogSink;

class LogUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSink::Instance().SetCapture(true);
        LogSink::Instance().Clear();
        LogUtil::EnableLog(true, nullptr);
    }
    void TearDown() override {
        LogUtil::EnableLog(true, nullptr);
        LogSink::Instance().Clear();
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& l : LogSink::Instance().Lines()) out.push_back(l.text);
        return out;
    }
};

TEST_F(LogUtilTest, SwitchOffKeepsWarningsAndErrorsAndSkipsSerialiser) {
    int serialised = 0;
    // Counting the calls shows that a switched-off log skips the costly conversion itself and does
    // not merely discard the finished text.
    LogUtil::EnableLog(false, [&](const nlohmann::json& j) {
        ++serialised;
        return j.dump();
    });
    LogUtil::Log("[A]info");
    LogUtil::LogFormat("[A]{0}", 1);
    LogUtil::LogObject("[A]obj", nlohmann::json{{"x", 1}});
    LogUtil::LogWarning("[A]warn");
    LogUtil::LogErrorFormat("[A]err {0}", true);
    EXPECT_EQ(serialised, 0);
    auto lines = LogSink::Instance().Lines();
    // Five calls leave two lines: the three info calls are dropped, the warning and the error
    // pass.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "[A]warn");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    // A bool is written as "True" with a capital, not as 1 or true.
    EXPECT_EQ(lines[1].text, "[A]err True");
}

TEST_F(LogUtilTest, LogObjectWritesPrefixThenJsonOnNextLine) {
    LogUtil::EnableLog(true, [](const nlohmann::json& j) { return j.dump(); });
    LogUtil::LogObject("[Test]Obj", nlohmann::json{{"id", 7}});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"[Test]Obj\n{\"id\":7}"}));
}

TEST_F(LogUtilTest, LogObjectBeforeAnySerialiserUsesCompactJson) {
    // The fixture passed a null serialiser, so this takes the fallback path, which must not call
    // it.
    LogUtil::LogObject("[Test]Obj", std::vector<int>{1, 2});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"[Test]Obj\n[1,2]"}));
}

TEST(CollectionStringUtilTest, ArraysAndDictionaries) {
    std::vector<int> numbers{1, 2, 3};
    std::vector<int> empty;
    std::vector<std::pair<std::string, int>> ordered{{"a", 1}, {"b", 2}};
    std::map<std::string, int> none;
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(DebugUtil::ToString(numbers), "{1, 2, 3}");
    EXPECT_EQ(DebugUtil::ToString(empty), "{}");
    EXPECT_EQ(CollectionStringUtil::ToString(ordered), "{a:1, b:2}");
    EXPECT_EQ(CollectionStringUtil::ToString(none), "{}");
    // A null pointer to a collection gives the word null, unlike an empty collection, which gives
    // {}.
    EXPECT_EQ(DebugUtil::ToString(missing), "null");
    // Elements that are pointers are followed to their values, and a null one becomes the word
    // null in its place.
    std::vector<const int*> holes{&numbers[0], nullptr};
    EXPECT_EQ(DebugUtil::ToString(holes), "{1, null}");
}

TEST_F(LogUtilTest, StackTraceAndClipboard) {
    DebugUtil::ExtractStackTrace();
    auto lines = Texts();
    ASSERT_EQ(lines.size(), 1u);
    // The trace between the first line and the END mark differs by platform and build, so only the
    // two ends are compared.
    EXPECT_EQ(lines[0].rfind("[DebugUtil]ExtractStackTrace:\n", 0), 0u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "\nEND");
    DebugUtil::CopyToClipboard("abc");
    EXPECT_EQ(native::Clipboard::GetText(), "abc");
}

}  // namespace
}  // namespace tovrane
