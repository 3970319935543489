// The language column choice and text lookups with their fallbacks, on a fixture "Langue" table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/launch/AppSetting.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "services/langue/LangueCtrl.h"
#include "services/langue/LangueTableSource.h"
#include "services/langue/LangueUtil.h"
#include "tests/support/DeviceLanguage.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

// The order matters: tests cut off the first two columns and the last one to get the languages,
// and they expect "en" at the front of that list. 23 columns minus id, key and desc leaves 20.
const std::vector<std::string> kColumns{"id", "key", "en", "zh", "zh_CN", "es", "fr", "ja", "de", "ru", "pt", "@in",
                                        "hi_IN", "vi", "tr", "ar", "pl", "th", "ko", "uk", "ro", "ms", "desc"};

// Rows by id and key; a missing row or column reads as the empty text.
class FixtureLangueTable : public LangueTableSource {
public:
    struct Row {
        int id;
        std::string key;
        // The transparent comparator lets Cell look up a string_view without building a string
        // first.
        std::map<std::string, std::string, std::less<>> texts;
    };
    std::vector<Row> rows;
    std::vector<std::string> columns = kColumns;
    // Counts the calls of both Text overloads, so a test can prove that the table was not
    // consulted. It is mutable because those methods are const.
    mutable int reads = 0;

    std::vector<std::string> FieldKeys() const override { return columns; }
    std::string Text(int id, std::string_view column) const override {
        ++reads;
        for (const Row& row : rows)
            if (row.id == id) return Cell(row, column);
        return {};
    }
    std::string Text(std::string_view key, std::string_view column) const override {
        ++reads;
        for (const Row& row : rows)
            if (row.key == key) return Cell(row, column);
        return {};
    }

private:
    static std::string Cell(const Row& row, std::string_view column) {
        const auto it = row.texts.find(column);
        return it == row.texts.end() ? std::string{} : it->second;
    }
};

void DeviceLanguage(std::string full, std::string shortCode) {
    test::SetDeviceLanguage(std::move(full), std::move(shortCode));
}

// Installs a small table for each test and owns the controller made by Start. A test sets the
// switch and the device language first, then calls Start, and finally ConfigLoaded, which makes
// the controller choose its column.
class LangueTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = AppSetting::UseLanguageTable;
        table = std::make_shared<FixtureLangueTable>();
        // Row 1 has a blank "fr" text and row 2 has just "en", which gives the fallback tests both
        // a blank and an absent text. The fixture keeps its own pointer, so tests can change the
        // table after it is installed.
        table->rows = {
            {1, "play", {{"en", "Play"}, {"zh_CN", "开始"}, {"fr", "  "}}},
            {2, "quit", {{"en", "Quit"}}},
        };
        LangueTableSource::SetCurrent(table);
    }
    void TearDown() override {
        // The pointer is null in tests that never call Start.
        if (ctrl_) ctrl_->Dispose();
        AppSetting::UseLanguageTable = saved_;
        EngineFixture::TearDown();
    }
    // Creates the controller, hands it to the fixture and initializes it. The reference stays
    // valid after the move because only the pointer moves, not the object, and it lasts until the
    // fixture is destroyed.
    template <class Ctrl = LangueCtrl>
    Ctrl& Start() {
        auto ctrl = std::make_unique<Ctrl>();
        Ctrl& ref = *ctrl;
        ctrl_ = std::move(ctrl);
        ctrl_->Init();
        return ref;
    }
    static void ConfigLoaded() { AppDispatcher::Instance().Dispatch(AppMsg::LocalConfigParseEnd); }

    std::shared_ptr<FixtureLangueTable> table;

private:
    std::unique_ptr<LangueCtrl> ctrl_;
    bool saved_ = false;
};

TEST_F(LangueTest, DeviceLanguagesMapToColumns) {
    const std::vector<std::string> languages(kColumns.begin() + 2, kColumns.end() - 1);
    struct Case {
        std::string device, shortCode, chosen;
    };
    // A full name that is a column wins, and "hi-IN" matches "hi_IN" despite the dash.
    // "zh_Hans_CN" is no column and ends at "zh", "in" maps to "@in", and "sv" has no column at
    // all, so it ends at "en".
    const Case cases[] = {
        {"zh_CN", "zh", "zh_CN"}, {"zh_Hans_CN", "zh", "zh"}, {"pt-BR", "pt", "pt"}, {"in_ID", "in", "@in"},
        {"in", "in", "@in"},      {"es-MX", "es", "es"},      {"sv_SE", "sv", "en"}, {"hi-IN", "hi", "hi_IN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        DeviceLanguage(c.device, c.shortCode);
        EXPECT_EQ(LangueUtil::ChooseLangue(languages), c.chosen);
    }
    EXPECT_EQ(LangueUtil::ChooseLangue({"fr"}), "en");  // not even the default is listed
    EXPECT_TRUE(LogContains("[LangueUtil]GetLangue Success: @in"));
    EXPECT_TRUE(LogContains("[LangueUtil]GetLangue Failed: zh_Hans"));
    DeviceLanguage("zh_CN", "zh");
    EXPECT_EQ(LangueUtil::GetDeviceLangueCode(), "zh");
}

TEST_F(LangueTest, ConfigLoadedChoosesTheColumnWithTheSwitchOn) {
    AppSetting::UseLanguageTable = true;
    DeviceLanguage("zh_CN", "zh");
    LangueCtrl& ctrl = Start();
    EXPECT_EQ(LangueCtrl::Instance(), &ctrl);
    ConfigLoaded();
    EXPECT_EQ(ctrl.CurLangue(), "zh_CN");
    EXPECT_EQ(ctrl.LangueList().front(), "en");
    EXPECT_EQ(ctrl.LangueList().size(), 20u);  // id, key and desc are no languages
    EXPECT_EQ(ctrl.GetText(1), "开始");
    EXPECT_EQ(LangueText::GetText("play"), "开始");
    EXPECT_EQ(LangueText::GetText(2), "Quit");  // no zh_CN text: the "en" one

    // A blank text in the current language falls back to "en"; nothing at all gives the id or key.
    ctrl.SetCurLangue("fr");
    // The "fr" text of row 1 is two spaces, which counts as blank, so the "en" text is used.
    EXPECT_EQ(ctrl.GetText(1), "Play");
    EXPECT_EQ(ctrl.GetText(42), "42");
    EXPECT_EQ(ctrl.GetText("missing"), "missing");
    // A fallback given by the caller takes the place of the id when no row matches.
    EXPECT_EQ(ctrl.GetText(42, "Fallback"), "Fallback");

    // An empty column list leaves the language as it was.
    table->columns.clear();
    ConfigLoaded();
    EXPECT_EQ(ctrl.CurLangue(), "fr");
}

TEST_F(LangueTest, WithTheSwitchOffDefaultTextsComeBackUnchanged) {
    AppSetting::UseLanguageTable = false;
    DeviceLanguage("zh_CN", "zh");
    LangueCtrl& ctrl = Start();
    ConfigLoaded();
    // The device asks for "zh_CN" and the table has it, yet with the switch off the language stays
    // "en".
    EXPECT_EQ(ctrl.CurLangue(), "en");
    // Starting the controller may already have read the table, so the count restarts here and
    // covers just the two calls with a fallback.
    table->reads = 0;
    EXPECT_EQ(ctrl.GetText(1, "Play now"), "Play now");
    EXPECT_EQ(ctrl.GetText("play", "Play now"), "Play now");
    EXPECT_EQ(table->reads, 0);
    // The forms without a fallback read the table whatever the switch.
    EXPECT_EQ(ctrl.GetText(1), "Play");
    EXPECT_FALSE(LangueText::IsMultiLangue());
}

TEST_F(LangueTest, TheGameControllerKeepsItsOwnLanguageAndInstance) {
    AppSetting::UseLanguageTable = true;
    DeviceLanguage("zh_CN", "zh");
    LangueGameCtrl& game = Start<LangueGameCtrl>();
    EXPECT_EQ(LangueGameCtrl::Instance(), &game);
    // The game controller registers under its own instance and leaves the one of LangueCtrl empty,
    // so LangueText has no controller to ask.
    EXPECT_EQ(LangueCtrl::Instance(), nullptr);
    EXPECT_EQ(LangueText::GetText(7), "7");  // no controller: the fallback
    ConfigLoaded();
    EXPECT_EQ(LangueGameText::GetText(1), "开始");
    game.Dispose();
    EXPECT_EQ(LangueGameCtrl::Instance(), nullptr);
    // Initializing again shows that a disposed controller can be restarted, and it gives TearDown
    // a running one to dispose.
    game.Init();
}

}  // namespace
}  // namespace tovrane
