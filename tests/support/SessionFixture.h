#pragma once
// The web-socket session against loopback servers, for the net suite's tests: the server
// addresses (setting WSS_URLS) and the trusted test CA (setting WSS_TRUST_FILE) are pointed at
// the test's servers, the session and the race are made fresh, and every framework message the
// session raises is recorded in order ("NetStateChanged:Connecting", "NetConnected" …).
//
//   auto& server = AddServer(/*tls=*/true);
//   UseServers({server.BaseUrl()});
//   StartSession();
//   session()->Connect();
//   ASSERT_TRUE(Pump([&] { return session()->IsConnected(); }));
//
// Link with tovrane_net (header only, so the support library stays below the net layer).
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/FramePumps.h"
#include "framework/message/ids/AppMsg.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/session/WSNetMgr.h"
#include "net/session/WSNetProxyMgr.h"
#include "platform/native/Reachability.h"
#include "platform/net/WebSocket.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackWsServer.h"
#include "tests/support/NetPump.h"
#include "tests/support/TestCa.h"

namespace tovrane::test {

class SessionFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ProtoRegistry::RegisterAll();
        FramePumps::Ensure();
        OnlineState::isLoggedIn = false;
        OnlineState::isMainSceneShown = false;
        native::Reachability::SetInternet(native::NetworkReachability::ReachableViaLocalAreaNetwork);
        ::setenv("TOVRANE_WSS_TRUST_FILE", TestCa::Trusted().caFile.c_str(), 1);
        for (AppMsgId id : {AppMsg::NetConnecting, AppMsg::NetConnected, AppMsg::NetClosed, AppMsg::NetError,
                            AppMsg::PreferencesParseError}) {
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Listener::FromLambda([this, id](const std::any&) {
                events.push_back(std::string(NameOf(id)));
            }));
        }
        AppDispatcher::Instance().AddListener(
            AppMsg::NetStateChanged, AppDispatcher::Listener::FromLambda([this](const std::any& p) {
                const auto* s = std::any_cast<LoginState>(&p);
                events.push_back("NetStateChanged:" + std::string(s ? LoginStateName(*s) : "?"));
            }));
    }

    void TearDown() override {
        if (WSNetMgr::HasInstance()) session()->Close();
        // Every socket finishes its close (or reaches its connect limit) before the servers go.
        PumpUntil([] { return engine::WebSocket::LiveCount() == 0; }, [this] { Step(0.05f); });
        servers_.clear();
        ::unsetenv("TOVRANE_WSS_URLS");
        ::unsetenv("TOVRANE_WSS_TRUST_FILE");
        OnlineState::isLoggedIn = false;
        OnlineState::isMainSceneShown = false;
        EngineFixture::TearDown();
    }

    LoopbackWsServer& AddServer(bool tls) {
        servers_.push_back(std::make_unique<LoopbackWsServer>(tls));
        return *servers_.back();
    }
    LoopbackWsServer& server(std::size_t i = 0) { return *servers_.at(i); }

    static void UseServers(const std::vector<std::string>& urls) {
        std::string joined;
        for (const auto& u : urls) joined += (joined.empty() ? "" : ",") + u;
        ::setenv("TOVRANE_WSS_URLS", joined.c_str(), 1);
    }

    static void StartSession() {
        WSNetMgr::Instance()->Init();
        WSNetProxyMgr::Instance()->Init();
    }
    static WSNetMgr* session() { return WSNetMgr::Instance(); }
    static WSNetProxyMgr* race() { return WSNetProxyMgr::Instance(); }

    // Frames of 1 ms until the condition holds (at most 5 s of wall time).
    bool Pump(const std::function<bool()>& done) {
        return PumpUntil(done, [this] { Step(0.001f); });
    }
    // Engine time passes in frames of `dt`, the network running between them.
    void Advance(float seconds, float dt = 0.25f) {
        for (float t = 0; t < seconds; t += dt) {
            Step(dt);
            engine::WebSocket::RunFor(std::chrono::milliseconds(1));
        }
    }

    bool ConnectAndWait() {
        if (!session()->Connect()) return false;
        return Pump([] { return session()->IsConnected(); });
    }

    static const char* NameOf(AppMsgId id) {
        if (id == AppMsg::NetConnecting) return "NetConnecting";
        if (id == AppMsg::NetConnected) return "NetConnected";
        if (id == AppMsg::NetClosed) return "NetClosed";
        if (id == AppMsg::NetError) return "NetError";
        return "NetParseError";
    }

    std::vector<std::string> events;

private:
    std::vector<std::unique_ptr<LoopbackWsServer>> servers_;
};

}  // namespace tovrane::test
