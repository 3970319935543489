#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/launch/AppSetting.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/time/ServerTimeMgr.h"
#include "net/protocol/ProtoFrames.h"
#include "net/protocol/ProtoRecords.h"
#include "net/session/WebSocketClient.h"
#include "platform/engine/Log.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {
namespace {

// Answers every text request "C2S_x" (id n) with "S2C_x" carrying the same id.
LoopbackWsServer::Responder EchoReplies() {
    return [](const LoopbackWsServer::Frame& f) -> std::vector<LoopbackWsServer::Reply> {
        if (!f.text) return {};
        auto request = nlohmann::json::parse(f.data, nullptr, false);
        if (!request.is_object() || !request.contains("type")) return {};
        std::string name = request["type"].get<std::string>();
        if (name.rfind("C2S_", 0) != 0) return {};
        nlohmann::json reply = {{"type", "S2C_" + name.substr(4)}, {"data", nlohmann::json::object()}};
        if (request.contains("id")) reply["id"] = request["id"];
        return {{true, reply.dump()}};
    };
}

std::string Reply(std::string_view name, std::int64_t id) {
    nlohmann::json reply = {{"type", name}, {"id", id}, {"data", nlohmann::json::object()}};
    return reply.dump();
}

class WSNetMgrTest : public SessionFixture {
protected:
    // One secure server, connected.
    void ConnectSecure() {
        auto& s = AddServer(true);
        s.SetResponder(EchoReplies());
        UseServers({s.BaseUrl()});
        StartSession();
        ASSERT_TRUE(ConnectAndWait());
        events.clear();
    }
    void LogIn() { OnlineState::isLoggedIn = true; }
};

TEST_F(WSNetMgrTest, ConnectRaisesItsStatesInOrderAndCallsTheCallbackOnce) {
    auto& s = AddServer(true);
    UseServers({s.BaseUrl()});
    StartSession();
    int called = 0;
    ASSERT_TRUE(session()->Connect([&] { ++called; }));
    EXPECT_EQ(events, (std::vector<std::string>{"NetStateChanged:None", "NetStateChanged:Connecting", "NetConnecting"}));
    EXPECT_TRUE(session()->IsConnecting());
    ASSERT_TRUE(Pump([] { return session()->IsConnected(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"NetStateChanged:None", "NetStateChanged:Connecting", "NetConnecting",
                                                "NetStateChanged:Connected", "NetStateChanged:Connected",
                                                "NetConnected"}));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(session()->GetState(), LoginState::Connected);
    EXPECT_EQ(session()->CurrentUrl(), s.BaseUrl() + "/8056/");
    EXPECT_EQ(s.Targets(), std::vector<std::string>{"/8056/"});
    EXPECT_TRUE(session()->IsAllSecure());
}

TEST_F(WSNetMgrTest, ConnectWhileConnectedClosesFirst) {
    ConnectSecure();
    ASSERT_TRUE(session()->Connect());
    EXPECT_EQ(events, (std::vector<std::string>{"NetStateChanged:Closed", "NetClosed", "NetStateChanged:None",
                                                "NetStateChanged:Connecting", "NetConnecting"}));
    ASSERT_TRUE(Pump([] { return session()->IsConnected(); }));
}

TEST_F(WSNetMgrTest, ConnectWhileRacingIsRefusedAndKeepsTheFirstCallback) {
    auto& s = AddServer(true);
    s.HoldHandshakes(true);
    UseServers({s.BaseUrl()});
    StartSession();
    std::vector<int> called;
    ASSERT_TRUE(session()->Connect([&] { called.push_back(1); }));
    EXPECT_FALSE(session()->Connect([&] { called.push_back(2); }));
    ASSERT_TRUE(Pump([&] { return s.HeldHandshakes() == 1; }));
    s.ReleaseHandshakes();
    ASSERT_TRUE(Pump([] { return session()->IsConnected(); }));
    EXPECT_EQ(called, std::vector<int>{1});
}

TEST_F(WSNetMgrTest, NoNetworkAtConnect) {
    auto& s = AddServer(true);
    UseServers({s.BaseUrl()});
    StartSession();
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    EXPECT_FALSE(session()->Connect());
    EXPECT_EQ(session()->GetState(), LoginState::NoNetwork);
    EXPECT_EQ(events, std::vector<std::string>{"NetStateChanged:NoNetwork"});
}

TEST_F(WSNetMgrTest, ImmediateSendWorksBeforeLoginAndSendWaitsForIt) {
    ConnectSecure();
    C2S_info info;
    info.data.emplace();
    EXPECT_FALSE(session()->Send(info));
    EXPECT_TRUE(LogContains("[WSNetMgr]Can't Send: C2S_info "));
    C2S_heartbeat beat;
    EXPECT_TRUE(session()->ImmediateSend(beat));
    ASSERT_TRUE(Pump([&] { return server().ReceivedCount() == 1; }));
    auto got = server().Received().at(0);
    EXPECT_TRUE(got.text);
    EXPECT_EQ(got.data, R"({"type":"C2S_heartbeat"})");
    LogIn();
    EXPECT_TRUE(session()->Send(info));
    ASSERT_TRUE(Pump([&] { return server().ReceivedCount() == 2; }));
    auto sent = nlohmann::json::parse(server().Received().at(1).data);
    EXPECT_EQ(sent["type"], "C2S_info");
    EXPECT_FALSE(sent.contains("id"));
}

TEST_F(WSNetMgrTest, UnregisteredAndUnconnectedSendsAreRefused) {
    StartSession();
    C2S_info info;
    EXPECT_FALSE(session()->ImmediateSend(info));
    EXPECT_TRUE(LogContains("[WSNetMgr]Can't ImmediateSend: C2S_info | Param: webSocket != null:False isConnected:False"));
    EXPECT_EQ(session()->SendRpcTask(info)->GetStatus(), RpcTask::Status::Cancelled);
    ConnectSecure();
    LogIn();
    BaseC2SJsonProto stranger;
    stranger.type = "C2S_nobody";
    EXPECT_FALSE(session()->ImmediateSend(stranger));
    EXPECT_TRUE(LogContains("[WSNetMgr]ImmediateSend: C2S_nobody No Registered Message"));
    EXPECT_EQ(session()->SendRpcTask(stranger)->GetStatus(), RpcTask::Status::Cancelled);
    EXPECT_TRUE(LogContains("[WSNetMgr]SendRpcTask: C2S_nobody No Registered Message"));
}

TEST_F(WSNetMgrTest, RequestIdsAreTheStartTimePlusACounterAndTheReplyCompletesItsTask) {
    ConnectSecure();
    LogIn();
    const std::int64_t base = ServerTimeMgr::GetLocalTimestamp();
    EXPECT_EQ(session()->PeekNextId(), base + 1);
    C2S_info info;
    info.data.emplace();
    auto task = session()->SendRpcTask(info);
    EXPECT_EQ(info.id, base + 1);
    EXPECT_EQ(session()->LastId(), base + 1);
    EXPECT_FALSE(task->IsDone());
    ASSERT_TRUE(Pump([&] { return task->IsDone(); }));
    ASSERT_EQ(task->GetStatus(), RpcTask::Status::Completed);
    EXPECT_EQ(task->GetReply()->type, "S2C_info");
    EXPECT_EQ(task->GetReply()->id, base + 1);
    auto sent = nlohmann::json::parse(server().Received().at(0).data);
    EXPECT_EQ(sent["id"].get<std::int64_t>(), base + 1);
    ASSERT_NE(session()->GetResponses(base + 1), nullptr);
    EXPECT_EQ(session()->GetResponses(base + 2), nullptr);
    // A plain send carries no id.
    C2S_info plain;
    plain.data.emplace();
    EXPECT_TRUE(session()->Send(plain));
    ASSERT_TRUE(Pump([&] { return server().ReceivedCount() == 2; }));
    EXPECT_FALSE(nlohmann::json::parse(server().Received().at(1).data).contains("id"));
}

TEST_F(WSNetMgrTest, AReplyDropsEveryEarlierPendingRequestAsCancelled) {
    ConnectSecure();
    LogIn();
    server().DropReplies(true);
    C2S_info a, b, c;
    auto ta = session()->SendRpcTask(a);
    auto tb = session()->SendRpcTask(b);
    auto tc = session()->SendRpcTask(c);
    ASSERT_EQ(session()->PendingIds().size(), 3u);
    std::vector<std::string> order;
    ta->Then([&](const RpcTask& t) { order.push_back("a" + std::to_string(static_cast<int>(t.GetStatus()))); });
    tb->Then([&](const RpcTask& t) { order.push_back("b" + std::to_string(static_cast<int>(t.GetStatus()))); });
    server().PushText(Reply("S2C_info", b.id));
    ASSERT_TRUE(Pump([&] { return tb->IsDone(); }));
    EXPECT_EQ(tb->GetStatus(), RpcTask::Status::Completed);
    EXPECT_EQ(ta->GetStatus(), RpcTask::Status::Cancelled);
    EXPECT_FALSE(tc->IsDone());
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "a3"}));
    EXPECT_EQ(session()->PendingIds(), std::vector<std::int64_t>{c.id});
    // The reply also reaches the listeners of its name, in the dispatcher's next frame.
    int heard = 0;
    WSNetDispatcher::Instance().AddListener(
        "S2C_info", WSNetDispatcher::Listener::FromLambda([&](const BaseS2CJsonProto&) { ++heard; }));
    Step(0.001f);
    EXPECT_EQ(heard, 1);
    // A reply for nobody's request is still cached and dispatched.
    server().PushText(Reply("S2C_info", c.id + 50));
    ASSERT_TRUE(Pump([&] { return heard == 2; }));
    EXPECT_NE(session()->GetResponses(c.id + 50), nullptr);
    EXPECT_EQ(tc->GetStatus(), RpcTask::Status::Cancelled);
}

TEST_F(WSNetMgrTest, CloseCancelsPendingRequests) {
    ConnectSecure();
    LogIn();
    server().DropReplies(true);
    C2S_info info;
    auto task = session()->SendRpcTask(info);
    session()->Close();
    EXPECT_EQ(task->GetStatus(), RpcTask::Status::Cancelled);
    EXPECT_TRUE(session()->PendingIds().empty());
    EXPECT_FALSE(OnlineState::isLoggedIn);
    EXPECT_EQ(events, (std::vector<std::string>{"NetStateChanged:Closed", "NetClosed"}));
    ASSERT_TRUE(Pump([] { return engine::WebSocket::LiveCount() == 0; }));
}

// Each way the far end can end the session ends it in Closed, with nothing left behind.
TEST_F(WSNetMgrTest, FarEndCloseDropAndSilenceEachEndInClosed) {
    struct Case {
        const char* name;
        std::function<void(LoopbackWsServer&)> end;
        float silence;  // engine seconds to let pass
        const char* line;
    };
    const std::vector<Case> cases = {
        {"close", [](LoopbackWsServer& s) { s.CloseAll(4001, "bye"); }, 0, "[WSNetMgr]OnWebSocketClose code:4001 message:bye"},
        {"drop", [](LoopbackWsServer& s) { s.DropAll(); }, 0, "[WSNetMgr]OnWebSocketClose code:1006"},
        {"silence", [](LoopbackWsServer& s) { s.GoSilent(); }, 15.5f, "[WSNetMgr]OnWebSocketClose code:1006"},
    };
    ConnectSecure();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!session()->IsConnected()) {
            ASSERT_TRUE(ConnectAndWait());
        }
        LogIn();
        server().DropReplies(true);
        C2S_info info;
        auto task = session()->SendRpcTask(info);
        events.clear();
        engine::LogSink::Instance().Clear();
        c.end(server());
        if (c.silence > 0) {
            Advance(c.silence - 1.0f);
            EXPECT_TRUE(session()->IsConnected());
            Advance(1.0f);
        }
        ASSERT_TRUE(Pump([] { return !session()->IsConnected(); }));
        EXPECT_EQ(session()->GetState(), LoginState::Closed);
        EXPECT_EQ(events, (std::vector<std::string>{"NetStateChanged:Closed", "NetClosed"}));
        EXPECT_TRUE(LogContains(c.line));
        EXPECT_EQ(task->GetStatus(), RpcTask::Status::Cancelled);
        EXPECT_EQ(session()->Socket(), nullptr);
        ASSERT_TRUE(Pump([] { return engine::WebSocket::LiveCount() == 0; }));
        server().DropReplies(false);
    }
}

TEST_F(WSNetMgrTest, BinaryFramesOfEachFormAndMalformedFrames) {
    ConnectSecure();
    int heard = 0;
    WSNetDispatcher::Instance().AddListener(
        "S2C_info", WSNetDispatcher::Listener::FromLambda([&](const BaseS2CJsonProto&) { ++heard; }));
    const std::string text = R"({"type":"S2C_info","data":{}})";
    server().PushBinary(std::string(1, '\0') + text);
    ASSERT_TRUE(Pump([&] { return heard == 1; }));
    server().PushBinary(std::string(1, '\1') + std::string("\x80\x84\x1e\x00", 4) + "x");
    ASSERT_TRUE(Pump([this] { return LogContains("[JsonEncryptUtil]DecompressLZ4JsonProto Fail!"); }));
    EXPECT_TRUE(session()->IsConnected());
    // A frame the protocol forbids (a masked server frame) ends the connection, not the process.
    server().PushRaw(LoopbackWsServer::RawFrame(0x1, text, true, true));
    ASSERT_TRUE(Pump([] { return !session()->IsConnected(); }));
    EXPECT_EQ(session()->GetState(), LoginState::Closed);
}

TEST_F(WSNetMgrTest, AnEmptyTextIsAParseFailureWithLoggingOnOrOff) {
    ConnectSecure();
    for (bool logging : {true, false}) {
        SCOPED_TRACE(logging);
        AppSetting::IsDebugChannel = logging;
        events.clear();
        server().PushText("  ");
        ASSERT_TRUE(Pump([&] { return !events.empty(); }));
        EXPECT_EQ(events, (std::vector<std::string>{"NetStateChanged:PreferencesParseError", "NetParseError"}));
        EXPECT_EQ(LogContains("[WSNetMgr]ReceiveProtoMsg: {0} Exception: Json is null or whiteSpace"), logging);
        engine::LogSink::Instance().Clear();
    }
    AppSetting::IsDebugChannel = true;
    // Once the main scene shows, a bad text is only dropped.
    OnlineState::isMainSceneShown = true;
    events.clear();
    server().PushText("{not json");
    server().PushText(R"({"type":"S2C_info"})");
    int heard = 0;
    WSNetDispatcher::Instance().AddListener(
        "S2C_info", WSNetDispatcher::Listener::FromLambda([&](const BaseS2CJsonProto&) { ++heard; }));
    ASSERT_TRUE(Pump([&] { return heard == 1; }));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(session()->IsConnected());
}

TEST_F(WSNetMgrTest, InsecureAddressesGetEncipheredBinaryFrames) {
    ScopedTestAesKey key;
    AppSetting::PackageId = "com.ostravane.tovrane";
    auto& s = AddServer(false);
    // "wss://" inside the address does not make it secure: it must start with it.
    UseServers({s.BaseUrl() + "/?via=wss://"});
    StartSession();
    EXPECT_FALSE(session()->IsAllSecure());
    ASSERT_TRUE(ConnectAndWait());
    C2S_heartbeat beat;
    ASSERT_TRUE(session()->ImmediateSend(beat));
    ASSERT_TRUE(Pump([&] { return s.ReceivedCount() == 1; }));
    auto frame = s.Received().at(0);
    EXPECT_FALSE(frame.text);
    ASSERT_GT(frame.data.size(), 35u);
    EXPECT_EQ(static_cast<unsigned char>(frame.data[0]), 34);
    auto bytes = Bytes(frame.data.begin(), frame.data.end());
    EXPECT_EQ(ProtoFrames::DecryptJsonProto(bytes), std::optional<std::string>(R"({"type":"C2S_heartbeat"})"));
}

TEST_F(WSNetMgrTest, DisposeClosesTheSocket) {
    ConnectSecure();
    ASSERT_TRUE(Pump([&] { return server().OpenConnections() == 1; }));
    session()->Dispose();
    ASSERT_TRUE(Pump([&] { return server().OpenConnections() == 0 && engine::WebSocket::LiveCount() == 0; }));
}

TEST_F(WSNetMgrTest, AnUntrustedCertificateFailsTheRace) {
    ::setenv("TOVRANE_WSS_TRUST_FILE", TestCa::Untrusted().caFile.c_str(), 1);
    auto& s = AddServer(true);
    UseServers({s.BaseUrl()});
    StartSession();
    ASSERT_TRUE(session()->Connect());
    ASSERT_TRUE(Pump([] { return session()->GetState() == LoginState::Exception; }));
    EXPECT_TRUE(LogContains("[WSNetMgr]ProxyConnection Fail"));
    EXPECT_FALSE(session()->IsConnected());
    EXPECT_EQ(s.Accepted(), 0);
}

TEST_F(WSNetMgrTest, NetworkLostClosesTheSession) {
    ConnectSecure();
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkLost, std::any(false));
    Step(0.001f);
    EXPECT_EQ(session()->GetState(), LoginState::Closed);
    EXPECT_EQ(events, (std::vector<std::string>{"NetStateChanged:Closed", "NetClosed"}));
}

TEST_F(WSNetMgrTest, LoggedMessagesMaskTheirSecrets) {
    ConnectSecure();
    C2S_set_personal personal;
    personal.data.emplace();
    personal.data->firebase_token = "tok-123";
    personal.data->nick = "nick-1";
    EXPECT_FALSE(session()->Send(personal));
    EXPECT_TRUE(LogContains("[WSNetMgr]Can't Send: C2S_set_personal "));
    EXPECT_TRUE(LogContains("nick-1"));
    EXPECT_TRUE(LogContains(R"("firebase_token":"***")"));
    EXPECT_FALSE(LogContains("tok-123"));
}

TEST_F(WSNetMgrTest, DispatchLocalFillsTheRawJson) {
    StartSession();
    auto message = std::make_shared<S2C_consume_IAP_item>();
    message->data.emplace();
    std::string raw;
    WSNetDispatcher::Instance().AddListener("S2C_consume_IAP_item",
                                            WSNetDispatcher::Listener::FromLambda(
                                                [&](const BaseS2CJsonProto& m) { raw = m.GetRawJson(); }));
    session()->DispatchLocal(message);
    Step(0.001f);
    EXPECT_EQ(raw, R"({"type":"S2C_consume_IAP_item","data":{}})");
}

}  // namespace
}  // namespace tovrane::test
