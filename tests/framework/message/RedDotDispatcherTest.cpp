/*
 * Checks a tree of badge nodes in which red spreads upward from a node and clears only once
 * nothing below it is red. A change enters through SetRed, reaches the listeners registered for
 * each id it alters, and ends as a list of red ids under one PlayerPrefs key. The dispatcher is
 * reached through a process-wide Instance; after Dispose the next access gives a new one that
 * loads that list. The fixture notes what listeners hear as an id plus "+" or "-", so a test can
 * compare order as well as content.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/message/RedDotDispatcher.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::PlayerPrefs;

// A small badge tree: root 1 over menu 2 over the leaves 3 and 4; 5 under 3.
class RedDotDispatcherTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BuildTree();
    }

    // Asked for anew on each call, because Dispose replaces the object and a kept reference would
    // still mean the old one.
    static RedDotDispatcher& Dots() { return *RedDotDispatcher::Instance(); }
    // GetNode makes a node that is missing, so checks for absence have to use FindNode.
    static RedDotNode& Node(std::uint32_t id) { return Dots().GetNode(RedDotMsgId{id}); }

    void BuildTree() {
        Node(2).SetParent(&Node(1));
        Node(3).SetParent(&Node(2));
        Node(4).SetParent(&Node(2));
        Node(5).SetParent(&Node(3));
        for (std::uint32_t id = 1; id <= 5; ++id) {
            Dots().AddListener(RedDotMsgId{id}, RedDotDispatcher::Listener::FromLambda([this](const RedDotNode& n) {
                                   // Reads isRed during the call, so a node must hold its new
                                   // state before it is announced.
                                   heard.push_back(std::to_string(n.msgId) + (n.isRed ? "+" : "-"));
                               }));
        }
    }

    // A restart of the program: the engine and every process-wide object anew, the stored data kept.
    void Restart() {
        RedDotDispatcher::Instance()->Dispose();
        RestartEngine();
        heard.clear();
    }

    // The default tells a key that is absent from an empty list, which is stored as "[]".
    static std::string Stored() { return PlayerPrefs::GetString(RedDotDispatcher::RecordsKey, "<none>"); }

    std::vector<std::string> heard;
};

TEST_F(RedDotDispatcherTest, ARedLeafLightsEveryAncestorLeafFirstAndIsStored) {
    Node(5).SetRed(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"5+", "3+", "2+", "1+"}));
    EXPECT_EQ(Stored(), "[1,2,3,5]");

    // The same state again: nothing announced, nothing stored.
    heard.clear();
    // With the key gone, a second write would show up as a list in place of the default.
    PlayerPrefs::DeleteKey(RedDotDispatcher::RecordsKey);
    Node(5).SetRed(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Stored(), "<none>");
}

TEST_F(RedDotDispatcherTest, ClearingKeepsNodesRedWhileSomethingBelowIsRed) {
    Node(4).SetRed(true);
    Node(5).SetRed(true);
    heard.clear();

    // A red sibling (3, through 5) keeps the parent red, unannounced.
    Node(4).SetRed(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"4-"}));
    EXPECT_TRUE(Node(2).isRed);

    // 2 has no red child of its own now that 3 is cleared by hand... but 3 keeps its red grandchild.
    heard.clear();
    // Clearing an inner node is refused while 5 below it is red, so nothing changes on the way up
    // either.
    Node(3).SetRed(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Node(3).isRed);
    EXPECT_TRUE(Node(2).isRed);

    // The last red leaf clears the whole branch, root last.
    Node(5).SetRed(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"5-", "3-", "2-", "1-"}));
    EXPECT_EQ(Stored(), "[]");
}

// Storing must not depend on the upward walk reaching the root: setting 5 stops at 2, yet 3 and 5
// have to join the ids 1, 2 and 4.
TEST_F(RedDotDispatcherTest, AChangeStoppingAtARedAncestorIsStoredToo) {
    Node(4).SetRed(true);
    heard.clear();
    Node(5).SetRed(true);
    // Announced up to 3; 2 was red already.
    EXPECT_EQ(heard, (std::vector<std::string>{"5+", "3+"}));
    EXPECT_EQ(Stored(), "[1,2,3,4,5]");

    // The tree is not rebuilt afterwards, so the red found below comes from the stored list and
    // not from spreading.
    Restart();
    for (std::uint32_t id : {1u, 2u, 3u, 4u, 5u}) EXPECT_TRUE(Dots().FindNode(RedDotMsgId{id})->isRed) << id;
}

TEST_F(RedDotDispatcherTest, StoredIdsComeBackRedWithoutParentsUnannounced) {
    Node(4).SetRed(true);
    Restart();
    ASSERT_NE(Dots().FindNode(RedDotMsgId{4}), nullptr);
    const std::vector<RedDotMsgId> expected{RedDotMsgId{1}, RedDotMsgId{2}, RedDotMsgId{4}};
    EXPECT_EQ(Dots().beforeRedDotRecords(), expected);
    EXPECT_TRUE(Node(4).isRed);
    // Only ids are stored; parent links exist again once SetParent has been called.
    EXPECT_EQ(Node(4).parent, nullptr);
    EXPECT_EQ(Dots().FindNode(RedDotMsgId{3}), nullptr);
    BuildTree();
    // Hanging the red node 4 under 2, which came back red too, changes no state and so announces
    // nothing.
    EXPECT_TRUE(heard.empty());
}

TEST_F(RedDotDispatcherTest, UnreadableStoredRecordsStartEmptyWithOneLine) {
    // In turn: an object instead of a list, an element of the wrong type, a negative id, 2 to the
    // power 32 (one more than 32 bits can hold), and text that is no JSON.
    for (const char* bad : {"{\"a\":1}", "[1,\"x\"]", "[-3]", "[4294967296]", "not json"}) {
        Restart();
        PlayerPrefs::SetString(RedDotDispatcher::RecordsKey, bad);
        // Dropping the dispatcher makes the next Dots() load the planted string, and clearing the
        // log ties the line found to that load.
        RedDotDispatcher::Instance()->Dispose();
        engine::LogSink::Instance().Clear();
        EXPECT_TRUE(Dots().beforeRedDotRecords().empty()) << bad;
        // In "[1,\"x\"]" the 1 is readable by itself, but one bad element discards the whole list.
        EXPECT_EQ(Dots().FindNode(RedDotMsgId{1}), nullptr) << bad;
        EXPECT_TRUE(LogContains("[RedDotDispatcher]LoadRecords")) << bad;
    }
}

TEST_F(RedDotDispatcherTest, DispatchByIdOfAnUnknownIdMakesNoNode) {
    Dots().Dispatch(RedDotMsgId{99});
    EXPECT_EQ(Dots().FindNode(RedDotMsgId{99}), nullptr);
    Dots().Dispatch(RedDotMsgId{3});
    // Dispatch repeats the present state of that one node; its ancestors are not announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"3-"}));
}

TEST_F(RedDotDispatcherTest, AmongSeveralListenersAFailureIsLoggedAndTheNextRuns) {
    Dots().AddListener(RedDotMsgId{3}, RedDotDispatcher::Listener::FromLambda(
                                           [](const RedDotNode&) { throw std::runtime_error("badge broke"); }));
    int after = 0;
    Dots().AddListener(RedDotMsgId{3}, RedDotDispatcher::Listener::FromLambda([&after](const RedDotNode&) { ++after; }));
    Dots().Dispatch(RedDotMsgId{3});
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(LogContains("badge broke"));

    // Listeners go before a restart; nodes stay.
    Dots().ClearListeners();
    heard.clear();
    Node(3).SetRed(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Node(1).isRed);
}

TEST_F(RedDotDispatcherTest, SetParentMovesTheNodeAndRefusesLoops) {
    Node(4).SetParent(&Node(3));
    EXPECT_EQ(*Node(2).children, (std::vector<RedDotNode*>{&Node(3)}));
    // Children stand in the order they were attached, so 4 follows 5.
    EXPECT_EQ(*Node(3).children, (std::vector<RedDotNode*>{&Node(5), &Node(4)}));

    engine::LogSink::Instance().Clear();
    // 5 already hangs below 1 through 3 and 2, so this link would close a circle and a walk to the
    // root would have no end. A refusal leaves the existing parents as they were.
    EXPECT_FALSE(Node(1).SetParent(&Node(5)));
    EXPECT_FALSE(Node(2).SetParent(&Node(2)));
    EXPECT_EQ(Node(1).parent, nullptr);
    EXPECT_EQ(Node(2).parent, &Node(1));
    EXPECT_TRUE(LogContains("[RedDotNode]SetParent 1 under 5 would make a loop"));

    // The moved node now lights its new branch only.
    Node(4).SetRed(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"4+", "3+", "2+", "1+"}));
}

}  // namespace
}  // namespace tovrane
