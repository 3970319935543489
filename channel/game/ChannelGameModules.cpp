/*
 * Connects the game to the channel by supplying the tables, registering the interstitial
 * controller and installing the object behind the main scene's port. Calls that scene makes
 * through the port then reach the channel manager, the current channel or the crash reporter.
 */
#include "channel/game/ChannelGameModules.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/CrashReport.h"
#include "channel/game/ChannelMgr.h"
#include "channel/game/ChannelTables.h"
#include "channel/game/InterstitialCtrl.h"
#include "net/scene/MainScenePort.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

namespace {
struct ChannelGameMainScene final : MainScenePort {
    void LogEvent(const std::string& name) override { ChannelMgr::Instance()->LogEvent(name); }
    void StartTimedEvent(const std::string& name) override { ChannelMgr::Instance()->StartEventTimer(name); }
    void EndTimedEvent(const std::string& name, int maxMs) override {
        // The duration is dropped when it exceeds maxMs; the last argument asks for the trace
        // line.
        ChannelMgr::Instance()->EndEventTimer(name, maxMs, true);
    }
    void ReportSdkChannel() override { ChannelMgr::Instance()->ReportSdkChannel(); }
    void HideSplashScreen() override {
        // With no channel started there is no native splash page to hide, so the call does
        // nothing.
        if (channel::BaseChannel* current = channel::Channel::Current()) current->HideSplashPage();
    }
    void InitCrashReport() override { channel::CrashReport::StartForCurrentChannel(); }
};
}  // namespace

void ChannelGameModules::Register() {
    ChannelTables::Supply();
    ModuleFactory::RegisterCtrl<InterstitialCtrl>(InterstitialCtrl::kName);
    Port<MainScenePort>::Install<ChannelGameMainScene>();
}

}  // namespace tovrane
