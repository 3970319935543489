/*
 * Checks where a setting comes from: a non-empty environment variable wins over settings.json,
 * which wins over the default passed by the caller. Each test writes its own file into a private
 * folder, loads it and reads texts or lists back. Loaded values stay in static state until
 * Settings::Clear, so the fixture clears them together with the variables and the folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "framework/launch/Settings.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

using engine::LogSink;
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test processes running side by side out of each other's
        // folder.
        folder_ = fs::temp_directory_path() /
                  ("tovrane_settings_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a settings.json here, which the test for defaults
        // would then load.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        LogSink::Instance().SetCapture(true);
        LogSink::Instance().Clear();
        ::unsetenv("TOVRANE_TEST_SECRET");
        ::unsetenv("TOVRANE_TEST_HOSTS");
    }
    void TearDown() override {
        ::unsetenv("TOVRANE_TEST_SECRET");
        ::unsetenv("TOVRANE_TEST_HOSTS");
        Settings::Clear();
        fs::remove_all(folder_);
        LogSink::Instance().Clear();
    }
    // The stream is a temporary, so the text is flushed and the file closed when the statement
    // ends, before a test calls Load.
    void WriteFile(const std::string& text) { std::ofstream(folder_ / "settings.json") << text; }

    fs::path folder_;
};

TEST_F(SettingsTest, DefaultsWithoutFileOrEnvironment) {
    // A missing file is a normal state and counts as success; only a file that cannot be used
    // makes Load answer false.
    EXPECT_TRUE(Settings::Load(folder_));
    EXPECT_EQ(Settings::Get("TEST_SECRET", "built-in"), "built-in");
    EXPECT_EQ(Settings::GetList("TEST_HOSTS", {"a", "b"}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Settings::EnvironmentName("AES_KEY"), "TOVRANE_AES_KEY");
}

TEST_F(SettingsTest, FileReplacesDefaultAndEnvironmentReplacesFile) {
    WriteFile(R"({"TEST_SECRET":"from-file","TEST_HOSTS":["wss://127.0.0.1:1","wss://127.0.0.1:2"]})");
    ASSERT_TRUE(Settings::Load(folder_));
    EXPECT_EQ(Settings::Get("TEST_SECRET", "built-in"), "from-file");
    EXPECT_EQ(Settings::GetList("TEST_HOSTS", {}), (std::vector<std::string>{"wss://127.0.0.1:1", "wss://127.0.0.1:2"}));
    ::setenv("TOVRANE_TEST_SECRET", "from-env", 1);
    ::setenv("TOVRANE_TEST_HOSTS", "wss://127.0.0.1:3, wss://127.0.0.1:4,", 1);
    // No second Load is needed: the environment is looked up when the value is asked for.
    EXPECT_EQ(Settings::Get("TEST_SECRET", "built-in"), "from-env");
    // The blank after the comma is trimmed and the trailing comma adds no empty entry, so two
    // addresses come out.
    EXPECT_EQ(Settings::GetList("TEST_HOSTS", {}), (std::vector<std::string>{"wss://127.0.0.1:3", "wss://127.0.0.1:4"}));
    ::setenv("TOVRANE_TEST_SECRET", "", 1);
    // An empty variable counts as not set, so the file value shows through again.
    EXPECT_EQ(Settings::Get("TEST_SECRET", "built-in"), "from-file");
    Settings::Clear();
    EXPECT_EQ(Settings::Get("TEST_SECRET", "built-in"), "built-in");
}

TEST_F(SettingsTest, MalformedFileKeepsDefaultsAndStaysOnDisk) {
    // The text breaks off inside a string, so the JSON parser has to reject the whole file.
    WriteFile(R"({"TEST_SECRET":"half)");
    EXPECT_FALSE(Settings::Load(folder_));
    EXPECT_EQ(Settings::Get("TEST_SECRET", "built-in"), "built-in");
    EXPECT_TRUE(LogSink::Instance().Contains("[Settings]settings.json is not a JSON object"));
    EXPECT_FALSE(LogSink::Instance().Contains("half"));
    EXPECT_TRUE(fs::exists(folder_ / "settings.json"));
}

TEST_F(SettingsTest, EntriesOfTheWrongKindKeepTheirDefaultAndAreNotLogged) {
    WriteFile(R"({"TEST_SECRET":12345,"TEST_HOSTS":"wss://127.0.0.1:1"})");
    // Entries are judged one by one: a wrong kind costs that entry its value but does not make the
    // load fail.
    ASSERT_TRUE(Settings::Load(folder_));
    EXPECT_EQ(Settings::Get("TEST_SECRET", "built-in"), "built-in");
    EXPECT_EQ(Settings::GetList("TEST_HOSTS", {"d"}), (std::vector<std::string>{"d"}));
    EXPECT_TRUE(LogSink::Instance().Contains("[Settings]TEST_SECRET in settings.json is not text"));
    EXPECT_TRUE(LogSink::Instance().Contains("[Settings]TEST_HOSTS in settings.json is not a list of texts"));
    EXPECT_FALSE(LogSink::Instance().Contains("12345"));
}

}  // namespace
}  // namespace tovrane
