/*
 * Checks the message id tables and the lookups built on them: fixed numeric values, aliases,
 * translation between ids and names in both directions, and dispatching by name. Each table
 * carries a group name and a list of value and name entries, which MsgUtil searches; dispatching
 * by name then passes the id to the dispatcher that belongs to the group. An unknown entry name
 * resolves to 0, which is also a real id in some tables, so several checks deal with that case.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/MsgUtil.h"
#include "framework/message/RedDotDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlCommonMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/GameMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/message/ids/RedDotMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

// Kept by hand: a new table gets the round-trip checks below only once it is listed here.
// CtrlCommonMsg is absent because its entries are strings, not numbers.
std::vector<const MsgTable*> AllTables() {
    return {&AppMsg::Table(),     &MainThreadMsg::Table(), &ChannelRawMsg::Table(),
            &ChannelMsg::Table(), &CtrlMsg::Table(),       &UICtrlMsg::Table(),
            &ModelMsg::Table(),   &GameMsg::Table(),       &RedDotMsg::Table()};
}

// Pins the numbers themselves, so inserting or reordering an entry that shifts later values fails
// here.
TEST(MsgIdsTest, ValuesFollowTheTableRules) {
    EXPECT_EQ(AppMsg::Start, 0u);
    EXPECT_EQ(AppMsg::StartUpAppProcess, 1u);
    EXPECT_EQ(AppMsg::ConfigParseError, 11u);
    EXPECT_EQ(AppMsg::GlobalStartUpEnd, 12u);
    EXPECT_EQ(AppMsg::CameraRaycastChanged, 57u);
    // Values start at 0, so a last value of 58 goes with 59 entries.
    EXPECT_EQ(AppMsg::Table().entries.back().value, 58u);
    EXPECT_EQ(AppMsg::Table().entries.size(), 59u);  // Start and 1..58
    // Counter-rule tables: the n-th entry after Start is n.
    for (const MsgTable* table : {&AppMsg::Table(), &MainThreadMsg::Table(), &ModelMsg::Table()}) {
        // Index and value must agree, which rules out gaps and duplicates in these three tables.
        for (std::size_t i = 0; i < table->entries.size(); ++i)
            EXPECT_EQ(table->entries[i].value, i) << table->groupName;
    }
    EXPECT_EQ(MainThreadMsg::AppResumed, 2u);
    EXPECT_EQ(ModelMsg::SpecCoinChanged, 4u);
    EXPECT_EQ(CtrlMsg::CommonMsg, 1u);
    EXPECT_EQ(CtrlMsg::RankCommissionUpdate, 28u);
    EXPECT_EQ(CtrlMsg::NewLoginDay, 190022u);
    EXPECT_EQ(UICtrlMsg::OpenPauseUI, 60000u);
    EXPECT_EQ(UICtrlMsg::NewExchangeFlagChanged, 200020u);
    EXPECT_EQ(UICtrlMsg::ShowAppUpdate, 1u);
    EXPECT_EQ(UICtrlMsg::ShowReconnect, 4u);
    EXPECT_EQ(UICtrlMsg::OpenCommonCongratulationUI, 10141u);
    EXPECT_EQ(UICtrlMsg::CloseCommonCongratulationUI, 10142u);
    EXPECT_EQ(UICtrlMsg::CloseVIPUI, 86001u);
    EXPECT_EQ(GameMsg::RewardScoreChanged, 60008u);
    EXPECT_EQ(CtrlCommonMsg::PPCardChange, "PPCardChange");

    std::set<std::uint32_t> ctrl;
    for (const MsgEntry& e : CtrlMsg::Table().entries) ctrl.insert(e.value);
    // A number the table leaves out. The set is built from the entries, so it would show up here
    // under any name.
    EXPECT_EQ(ctrl.count(191004), 0u);
    for (std::uint32_t base : {190000u, 191000u, 192000u, 195000u}) EXPECT_EQ(ctrl.count(base), 1u);
    std::set<std::uint32_t> ui;
    for (const MsgEntry& e : UICtrlMsg::Table().entries) ui.insert(e.value);
    // Two more unused numbers. UnknownNamesAndIds relies on 10041 having no name.
    EXPECT_EQ(ui.count(10041), 0u);
    EXPECT_EQ(ui.count(10042), 0u);
}

// Aliases compare equal to the primary id, so listeners and senders may use either spelling.
TEST(MsgIdsTest, OtherSpellingsAreTheSameValues) {
    EXPECT_EQ(FrameMsg::ConfigParseEnd, AppMsg::ClientConfigParseEnd);
    EXPECT_EQ(FrameMsg::LocalConfigParsed, AppMsg::LocalConfigParseEnd);
    EXPECT_EQ(FrameMsg::ConfigParseFailed, AppMsg::ConfigParseError);
    EXPECT_EQ(CtrlMsg::NewDay, 190001u);
    EXPECT_EQ(CtrlMsg::NewLoginDayQueued, CtrlMsg::NewLoginDay);
    EXPECT_EQ(CtrlMsg::MainSceneShown, CtrlMsg::ShowSceneStep1);
    EXPECT_EQ(UICtrlMsg::ShowTip, UICtrlMsg::OpenTipsUI);
    // An alias is not an entry: names resolve to the primary spelling.
    EXPECT_EQ(MsgUtil::GetMsgName(AppMsg::Table(), FrameMsg::ConfigParseEnd), "AppMsg.ClientConfigParseEnd");
    // FrameMsg has no group of its own: it is a second set of names for ids in the AppMsg table.
    EXPECT_EQ(FrameMsg::GroupName, "AppMsg");
}

// Walks each table and checks that id to name and name to id are exact inverses, through the table
// object, the group name and the dotted name.
TEST(MsgUtilTest, EveryEntryResolvesBothWays) {
    for (const MsgTable* table : AllTables()) {
        // Adds the group name to failure output, since the same checks run for each table.
        SCOPED_TRACE(std::string(table->groupName));
        // Compares addresses: the lookup must return the very table object, not an equal copy.
        EXPECT_EQ(MsgUtil::GetMsgGroupType(table->groupName), table);
        EXPECT_EQ(MsgUtil::GetMsgGroupName(*table), std::string(table->groupName));
        std::set<std::uint32_t> values;
        std::set<std::string_view> names;
        for (const MsgEntry& entry : table->entries) {
            // insert reports false for a value already present. A repeated value would leave one
            // of its names unreachable from the id, and a repeated name would do the same to an
            // id.
            EXPECT_TRUE(values.insert(entry.value).second) << entry.value;
            EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
            const std::string dotted = std::string(table->groupName) + "." + std::string(entry.name);
            EXPECT_EQ(MsgUtil::GetMsgName(*table, entry.value), dotted);
            EXPECT_EQ(MsgUtil::GetMsgName(table->groupName, entry.value), dotted);
            EXPECT_EQ(MsgUtil::GetMsgId(*table, entry.name), entry.value);
            EXPECT_EQ(MsgUtil::GetMsgId(table->groupName, entry.name), entry.value);
            EXPECT_EQ(MsgUtil::GetMsgId(dotted), entry.value);
        }
    }
}

TEST(MsgUtilTest, UnknownNamesAndIds) {
    engine::LogSink::Instance().SetCapture(true);
    engine::LogSink::Instance().Clear();
    EXPECT_EQ(MsgUtil::GetMsgName("UICtrlMsg", 10029), "UICtrlMsg.OpenRewardTransitionUI");
    // The result 0 cannot be told apart from AppMsg::Start, which is 0 as well, so callers cannot
    // use it as proof of failure.
    EXPECT_EQ(MsgUtil::GetMsgId("AppMsg", "NoSuchEntry"), 0u);
    EXPECT_EQ(MsgUtil::GetMsgId("NoGroup", "AppQuit"), 0u);
    // A string-valued group is not found as a numbered table, even though its name exists in the
    // code.
    EXPECT_EQ(MsgUtil::GetMsgGroupType("CtrlCommonMsg"), nullptr);
    EXPECT_EQ(MsgUtil::GetMsgName("NoGroup", 1), std::nullopt);
    EXPECT_EQ(MsgUtil::GetMsgName(UICtrlMsg::Table(), 10041), std::nullopt);
    // Text after a second dot is ignored: the group is AppMsg and the entry AppQuit.
    EXPECT_EQ(MsgUtil::GetMsgId("AppMsg.AppQuit.extra"), AppMsg::AppQuit);
    // Without a dot there is no group to look in, so the result is 0 and the text is logged.
    EXPECT_EQ(MsgUtil::GetMsgId("AppMsgAppQuit"), 0u);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[MsgUtil]Not a dotted message name: AppMsgAppQuit"));
    engine::LogSink::Instance().SetCapture(false);
}

// Registers one recorder per group, then dispatches by name and compares the order of arrival.
TEST(MsgUtilTest, DispatchByNameReachesTheGroupsDispatcher) {
    std::vector<std::string> heard;
    // Copies the label into the listener but refers to heard, so these listeners must be removed
    // before the test returns. The suffix would reveal a payload; the expected strings have none,
    // so dispatching by name sends an empty one.
    auto record = [&heard](std::string what) {
        return Delegate<void(const std::any&)>::FromLambda(
            [&heard, what](const std::any& p) { heard.push_back(what + (p.has_value() ? "+payload" : "")); });
    };
    AppDispatcher::Instance().AddListener(AppMsg::AppQuit, record("app"));
    CtrlDispatcher::Instance().AddListener(CtrlMsg::PopUpDone, record("ctrl"));
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenTipsUI, record("ui"));
    ModelDispatcher::Instance().AddListener(ModelMsg::UsdChanged, record("model"));
    GameDispatcher::Instance().AddListener(GameMsg::NewGame, record("game"));
    MainThreadDispatcher::Instance().AddListener(MainThreadMsg::AppResumed, record("main"));
    // Listens on 0 because that is what the unknown channel entry below resolves to.
    ChannelDispatcher::Instance().AddListener(ChannelMsgId{0}, record("channel"));
    RedDotDispatcher::Instance()->GetNode(RedDotMsgId{3});
    RedDotDispatcher::Instance()->AddListener(
        RedDotMsgId{3}, RedDotDispatcher::Listener::FromLambda(
                            [&heard](const RedDotNode& node) { heard.push_back("reddot " + std::to_string(node.msgId)); }));

    // The calls vary the three accepted forms: a dotted name, a group name with an id, and a table
    // with an id.
    MsgUtil::DispatchByName("AppMsg.AppQuit");
    MsgUtil::DispatchByName("CtrlMsg", CtrlMsg::PopUpDone);
    MsgUtil::DispatchByName(UICtrlMsg::Table(), UICtrlMsg::OpenTipsUI);
    MsgUtil::DispatchByName("ModelMsg.UsdChanged");
    MsgUtil::DispatchByName("GameMsg.NewGame");
    MsgUtil::DispatchByName("MainThreadMsg.AppResumed");
    MsgUtil::DispatchByName("ChannelMsg.Unknown");  // unknown entry: id 0 on the channel dispatcher
    MsgUtil::DispatchByName("RedDotMsg", 3);
    // The id is a valid AppQuit and its listener is still registered, yet an unknown group reaches
    // no dispatcher: "app" appears just once in the result.
    MsgUtil::DispatchByName("NoGroup", AppMsg::AppQuit);
    // Six groups deliver at once. The main-thread and channel messages are missing because those
    // dispatchers queue until OnUpdate.
    EXPECT_EQ(heard, (std::vector<std::string>{"app", "ctrl", "ui", "model", "game", "reddot 3"}));
    MainThreadDispatcher::Instance().OnUpdate();
    ChannelDispatcher::Instance().OnUpdate();
    EXPECT_EQ(heard, (std::vector<std::string>{"app", "ctrl", "ui", "model", "game", "reddot 3", "main",
                                               "channel"}));

    // Emptied by hand because these singletons outlive heard, which the listeners still refer to.
    AppDispatcher::Instance().Clear();
    CtrlDispatcher::Instance().Clear();
    UICtrlDispatcher::Instance().Clear();
    ModelDispatcher::Instance().Clear();
    GameDispatcher::Instance().Clear();
    MainThreadDispatcher::Instance().Clear();
    ChannelDispatcher::Instance().Clear();
    RedDotDispatcher::Instance()->Dispose();
}

}  // namespace
}  // namespace tovrane
