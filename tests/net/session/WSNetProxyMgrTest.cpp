/*
 * Checks how a session picks one of several server addresses, with loopback servers whose TLS or
 * WebSocket handshakes can be held back to fix who opens first. The usual path is server setting,
 * optional stored weights, StartSession, Connect, then Pump until a condition holds, while Advance
 * moves time past the connect limit or a polling gap. Holds and stored weights are put in place
 * before Connect, since the race reads them from its start. Results are read from the score
 * history, the chosen socket and the log.
 */
#include <gtest/gtest.h>

#include "services/config/PrefsUtil.h"
#include "tests/support/SessionFixture.h"

namespace tovrane::test {
namespace {

class WSNetProxyMgrTest : public SessionFixture {
protected:
    // Three secure servers A, B, C in this order of the setting.
    void ThreeServers() {
        for (int i = 0; i < 3; ++i) AddServer(true);
        UseServers({server(0).BaseUrl(), server(1).BaseUrl(), server(2).BaseUrl()});
    }
    // The race keys its history and reports CurrentUrl with this suffix, although the setting
    // holds the bare base address; a lookup without it would find nothing.
    std::string Url(std::size_t i) { return server(i).BaseUrl() + "/8056/"; }
    std::vector<int> Scores(std::size_t i) {
        const auto& datas = race()->Datas();
        // The history is an optional that stays empty until a race has loaded it. An unloaded
        // history and an unknown address both give an empty list, which differs from {0}, the
        // score of an attempt that has begun.
        if (!datas) return {};
        auto it = datas->find(Url(i));
        return it == datas->end() ? std::vector<int>{} : it->second.sort;
    }
    bool AllHeld() {
        // Exactly one held handshake per server also rules out a second attempt at the same
        // address.
        return server(0).HeldHandshakes() == 1 && server(1).HeldHandshakes() == 1 && server(2).HeldHandshakes() == 1;
    }
};

TEST_F(WSNetProxyMgrTest, TheFirstRaceOpensEveryAddressAtOnceAndTheFirstToOpenWins) {
    ThreeServers();
    // The holds have to come before Connect, or a quick server could win before the others are
    // even tried.
    for (int i = 0; i < 3; ++i) server(i).HoldHandshakes(true);
    StartSession();
    ASSERT_TRUE(session()->Connect());
    // Every attempt is under way before any has opened.
    ASSERT_TRUE(Pump([&] { return AllHeld(); }));
    EXPECT_EQ(Scores(0), std::vector<int>{0});
    server(1).ReleaseHandshakes();
    ASSERT_TRUE(Pump([] { return session()->IsConnected(); }));
    EXPECT_EQ(session()->CurrentUrl(), Url(1));
    EXPECT_EQ(race()->Chosen(), session()->Socket());
    // The sole opener so far gets one point per address in the race, 3 here; a second opener would
    // change that.
    EXPECT_EQ(Scores(1), std::vector<int>{3});
    // The others never open: they end at the connect limit and keep their provisional 0.
    Advance(6.5f);
    // LiveCount covers the sockets of the whole process, so 1 means both losing attempts are gone
    // and just the winner's socket is left.
    ASSERT_TRUE(Pump([] { return engine::WebSocket::LiveCount() == 1; }));
    EXPECT_EQ(Scores(0), std::vector<int>{0});
    EXPECT_EQ(Scores(2), std::vector<int>{0});
    EXPECT_TRUE(session()->IsConnected());
    const std::string stored = PrefsUtil::ReadString(WSNetProxyMgr::kWeightsKey);
    // The text is matched exactly from the key to the closing brace, so it also requires url
    // before sort, no spaces, and no idx field for a history that has dropped nothing.
    std::string entry = "\"";
    entry += Url(1);
    entry += "\":{\"url\":\"";
    entry += Url(1);
    entry += "\",\"sort\":[3]}";
    EXPECT_NE(stored.find(entry), std::string::npos) << stored;
}

TEST_F(WSNetProxyMgrTest, WhenTwoOpenTheFirstScoresTwoTheSecondOneAndTheThirdIsCut) {
    ThreeServers();
    for (int i = 0; i < 3; ++i) server(i).HoldHandshakes(true);
    StartSession();
    ASSERT_TRUE(session()->Connect());
    ASSERT_TRUE(Pump([&] { return AllHeld(); }));
    server(0).ReleaseHandshakes();
    ASSERT_TRUE(Pump([] { return session()->IsConnected(); }));
    server(1).ReleaseHandshakes();
    // Waiting on B's score, not on the connection, is needed because the session is already
    // connected through A. When B opens, A's 3 becomes 2 and B gets 1.
    ASSERT_TRUE(Pump([&] { return Scores(1) == std::vector<int>{1}; }));
    EXPECT_EQ(Scores(0), std::vector<int>{2});
    EXPECT_EQ(Scores(2), std::vector<int>{0});
    EXPECT_EQ(session()->CurrentUrl(), Url(0));
    // The second opener and the still-connecting third are closed; the chosen one stays.
    ASSERT_TRUE(Pump([] { return engine::WebSocket::LiveCount() == 1; }));
    EXPECT_TRUE(session()->IsConnected());
}

TEST_F(WSNetProxyMgrTest, AfterADropTheNextRacePollsBestFirstTwoSecondsApart) {
    ThreeServers();
    // Stored weights 1, 1, 2 under A, B, C.
    PrefsUtil::WriteString(WSNetProxyMgr::kWeightsKey,
                           "{\"" + Url(0) + "\":{\"url\":\"" + Url(0) + "\",\"sort\":[1]},\"" + Url(1) +
                               "\":{\"url\":\"" + Url(1) + "\",\"sort\":[1]},\"" + Url(2) + "\":{\"url\":\"" + Url(2) +
                               "\",\"sort\":[2]}}");
    // With A and B held, C is the one address that can open, so the winner is certain: C adds 3 to
    // its stored 2, while A and B add 0 to their 1.
    server(0).HoldHandshakes(true);
    server(1).HoldHandshakes(true);
    StartSession();
    ASSERT_TRUE(ConnectAndWait());
    EXPECT_EQ(session()->CurrentUrl(), Url(2));
    Advance(6.5f);  // A's and B's attempts end at the connect limit
    EXPECT_EQ(Scores(0), (std::vector<int>{1, 0}));
    EXPECT_EQ(Scores(2), (std::vector<int>{2, 3}));

    // The far end closes C: its weight drops by 3, and within 300 s the next race polls.
    server(2).CloseAll(1001, "going away");
    ASSERT_TRUE(Pump([] { return !session()->IsConnected(); }));
    EXPECT_TRUE(race()->Dropped());
    // The weight is the sum of the scores: C has 2 + 3 - 3 = 2, and A has 1 + 0 = 1, as does B. C
    // therefore still leads despite the drop.
    EXPECT_EQ(Scores(2), (std::vector<int>{2, 3, -3}));
    EXPECT_TRUE(LogContains("[WSNetProxyMgr]掉线降权重!"));

    // Weights A 1, B 1, C 2: the order is C, B, A. C and B hold, A answers.
    server(2).HoldHandshakes(true);
    server(0).HoldHandshakes(false);
    // Both servers already took connections in the first race, so the polling checks compare
    // against these counts and not against zero.
    const int tcpA = server(0).TcpConnections();
    const int tcpB = server(1).TcpConnections();
    ASSERT_TRUE(session()->Connect());
    // The cast tells the polling strategy from the one that opens everything at once, and has to
    // succeed before the next line reads its order.
    ASSERT_NE(std::dynamic_pointer_cast<PollingConnectStrategy>(race()->Strategy()), nullptr);
    // A and B tie at weight 1 and B comes first, so equal weights do not keep the order of the
    // setting.
    EXPECT_EQ(std::dynamic_pointer_cast<PollingConnectStrategy>(race()->Strategy())->Order(),
              (std::vector<std::string>{Url(2), Url(1), Url(0)}));
    ASSERT_TRUE(Pump([&] { return server(2).HeldHandshakes() == 1; }));
    // With C started at 0 s, B is due at 2 s and A at 4 s. The steps stop at 1.75 s (B not yet
    // tried), 2.25 s (B tried, A not) and 4.25 s (A tried and answering).
    Advance(1.75f);
    EXPECT_EQ(server(1).TcpConnections(), tcpB);
    Advance(0.5f);
    ASSERT_TRUE(Pump([&] { return server(1).TcpConnections() == tcpB + 1; }));
    EXPECT_EQ(server(0).TcpConnections(), tcpA);
    Advance(2.0f);
    ASSERT_TRUE(Pump([] { return session()->IsConnected(); }));
    EXPECT_EQ(session()->CurrentUrl(), Url(0));
    // Won at position 2: 3 x 2 - 1.
    EXPECT_EQ(Scores(0), (std::vector<int>{1, 0, 5}));
    // A new connection clears the mark that the drop left.
    EXPECT_FALSE(race()->Dropped());
}

TEST_F(WSNetProxyMgrTest, TheSessionsOwnCloseLeavesTheScores) {
    ThreeServers();
    StartSession();
    ASSERT_TRUE(ConnectAndWait());
    // The losing attempts must be finished before the snapshot, or their late score changes would
    // look like an effect of Close.
    ASSERT_TRUE(Pump([] { return engine::WebSocket::LiveCount() == 1; }));
    // This is a copy, so later changes to the live history do not reach it.
    const auto before = race()->Datas();
    session()->Close();
    EXPECT_TRUE(LogContains("[WSNetProxyMgr]连接正常关闭:True"));
    EXPECT_EQ(race()->Chosen(), nullptr);
    EXPECT_FALSE(race()->Dropped());
    ASSERT_TRUE(before.has_value());
    for (const auto& [url, d] : *before) EXPECT_EQ(race()->Datas()->at(url).sort, d.sort) << url;
}

TEST_F(WSNetProxyMgrTest, EveryAddressFailing) {
    UseServers({"wss://127.0.0.1:" + std::to_string(LoopbackWsServer::UnusedPort()),
                "wss://127.0.0.1:" + std::to_string(LoopbackWsServer::UnusedPort())});
    StartSession();
    // Connect returns true because the race has started; the failure of both addresses arrives
    // later, as the Exception state.
    ASSERT_TRUE(session()->Connect());
    ASSERT_TRUE(Pump([] { return session()->GetState() == LoginState::Exception; }));
    EXPECT_TRUE(LogContains("[WSNetProxyMgr]全部连接失败!"));
    EXPECT_TRUE(LogContains("[WSNetProxyMgr]触发连接失败的事件!"));
    EXPECT_TRUE(LogContains("[WSNetMgr]ProxyConnection Fail"));
}

TEST_F(WSNetProxyMgrTest, ScoreHistoryKeepsTheLastTen) {
    StartSession();
    race()->Connect({}, nullptr);  // loads an empty history
    // Eleven scores go into a history of ten, so the 1 falls off the front.
    for (int i = 1; i <= 11; ++i) race()->AddScore("wss://a", i);
    const ConnectionData& d = race()->Datas()->at("wss://a");
    // idx counts the scores dropped from the front, which lets sequence numbers stay valid while
    // the list moves.
    EXPECT_EQ(d.idx, 1);
    EXPECT_EQ(d.sort, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // 2 + 3 + ... + 11 = 65; the dropped score no longer counts.
    EXPECT_EQ(d.GetWeight(), 65);
    // Sequence number 11 is the last score; 1 has fallen off.
    race()->SetScore(11, "wss://a", 0);
    EXPECT_EQ(race()->Datas()->at("wss://a").sort.back(), 0);
    race()->SetScore(1, "wss://a", 7);
    EXPECT_TRUE(LogContains("[WSNetProxyMgr]设置分值竟然不在范围内 idx:-1"));
    // No history for the address: nothing is added and nothing stored.
    PrefsUtil::DeleteKey(WSNetProxyMgr::kWeightsKey);
    // The key was deleted just before, so finding it again would show that this call had stored
    // the history.
    race()->SetScore(-1, "wss://never", -3);
    EXPECT_EQ(race()->Datas()->count("wss://never"), 0u);
    EXPECT_FALSE(PrefsUtil::HasKey(WSNetProxyMgr::kWeightsKey));
}

TEST_F(WSNetProxyMgrTest, StoredHistoryThatIsBrokenOrIncomplete) {
    // Just "a" is complete. The others lack sort (b) or url (c), are null (d), have an empty url
    // (e) or hold a score that is not a number (f); one bad entry does not cost the good one.
    PrefsUtil::WriteString(WSNetProxyMgr::kWeightsKey,
                           R"({"a":{"url":"a","idx":2,"sort":[1,2]},"b":{"url":"b"},"c":{"sort":[1]},"d":null,)"
                           R"("e":{"url":"","sort":[1]},"f":{"url":"f","sort":["x"]}})");
    StartSession();
    race()->Connect({}, nullptr);
    ASSERT_TRUE(race()->Datas().has_value());
    ASSERT_EQ(race()->Datas()->size(), 1u);
    EXPECT_EQ(race()->Datas()->at("a").idx, 2);
    // The loaded history has to go first, so that the next Connect reads the newly written text.
    WSNetProxyMgr::Instance()->Dispose();
    PrefsUtil::WriteString(WSNetProxyMgr::kWeightsKey, "{broken");
    race()->Connect({}, nullptr);
    EXPECT_TRUE(LogContains("[WSNetProxyMgr]加载连接数据出错:"));
    // Unreadable text leaves a loaded but empty history, so the race can go on as on a first
    // start.
    EXPECT_TRUE(race()->Datas()->empty());
}

}  // namespace
}  // namespace tovrane::test
