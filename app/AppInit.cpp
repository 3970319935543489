/*
 * Fills the registries the application starts from: managers go into GlobalMgr, while scenes,
 * ports, module classes, tables and UI bindings go into registries of their own.
 * ProjectApplication::Enable runs the parts in a fixed order: AppInit's managers, the Preloads
 * managers, AppInit's modules, then Preloads::Run, and only after these GlobalMgr's StartUp. The
 * order inside the functions matters too, because some steps walk tables or test for controllers
 * that earlier steps put there. A new port has to be installed during RegisterModules, since
 * Enable reports the unfilled ones straight after it.
 */
#include "app/ProjectApplication.h"

#include <memory>

#include "app/CommonHelperWiring.h"
#include "app/EconomyWiring.h"
#include "app/GameWiring.h"
#include "app/InfoWiring.h"
#include "app/LoginWiring.h"
#include "app/ReconnectWiring.h"
#include "app/WeakNetworkWiring.h"
#include "channel/game/ChannelGameModules.h"
#include "channel/publisher/PublisherModules.h"
#include "features/invite/InviteModules.h"
#include "channel/game/ChannelMgr.h"
#include "debug/tools/ConsoleMgr.h"
#include "debug/tools/DebugMgrs.h"
#include "framework/http/HttpMgr.h"
#include "framework/message/DispatcherMgr.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/time/TickMgr.h"
#include "framework/time/TimerMgr.h"
#include "economy/EconomyModules.h"
#include "features/raffle/RaffleModules.h"
#include "game/data/GameDataMgr.h"
#include "game/table/GameTables.h"
#include "game/world/GpMgr.h"
#include "net/config/ConfigTableRegistry.h"
#include "net/info/InfoModules.h"
#include "net/login/LoginModules.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/prefs/PrefsModules.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/scene/MainScene.h"
#include "net/session/WSNetMgr.h"
#include "net/session/WSNetProxyMgr.h"
#include "net/settings/SettingsModules.h"
#include "net/startup/StartupModules.h"
#include "net/weak/WeakNetworkModules.h"
#include "services/app/GlobalMgr.h"
#include "services/app/SceneMgr.h"
#include "services/app/ScenePreload.h"
#include "services/app/SceneSwitchMgr.h"
#include "services/asset/AssetCache.h"
#include "services/asset/LoadPipelineMgr.h"
#include "services/asset/ResMgr.h"
#include "services/audio/AudioMgr.h"
#include "services/bundle/AssetBundleMgr.h"
#include "services/camera/CameraMgr.h"
#include "services/media/ScreenshotMgr.h"
#include "services/module/ModuleMgr.h"
#include "services/module/ModuleRegister.h"
#include "services/setup/FrameworkModules.h"
#include "services/table/ConfigMgr.h"
#include "services/ui/UIMgr.h"
#include "services/ui/WorldSpaceMgr.h"
#include "services/ui/binder/UIBinderRegistry.h"
#include "services/version/VersionInfo.h"
#include "services/version/VersionUpdateMgr.h"

namespace tovrane::app {

namespace {
// The scenes preload through the pipeline.
struct PipelinePreload final : ScenePreloadPort {
    // Both callbacks arrive by value and are moved on, so they must not be used here after the
    // call. The loader is passed through as a plain pointer and this port takes no ownership of
    // it.
    void PreLoad(int group, AssetLoader* loader, const Assets& assets, Progress onProgress, Complete onComplete) override {
        LoadPipelineMgr::Instance()->PreLoad(group, loader, assets, std::move(onProgress), std::move(onComplete));
    }
    // The group number is the only link back to an earlier PreLoad, so a caller has to release
    // with the same number it loaded with.
    void ReleasePreLoad(int group) override { LoadPipelineMgr::Instance()->ReleasePreLoad(group); }
};
}  // namespace

// Managers whose subsystems are not built yet stand in by name in their places.
void AppInit::RegisterManagers() {
    // CameraMgr, AudioMgr, UIMgr and GpMgr are not in this list: Preloads::RegisterManagers adds
    // them afterwards, so they stand behind all of these in registration order.
    auto* g = GlobalMgr::Instance();
    g->Register(ModuleMgr::Instance());
    g->Register(AssistDebugMgr::Instance());
    g->Register(AssetBundleMgr::Instance());
    g->Register(ConfigMgr::Instance());
    g->Register(ConsoleMgr::Instance());
    g->Register(ServerTimeMgr::Instance());
    g->Register(DispatcherMgr::Instance());
    g->Register(GameMgr::Instance());
    g->Register(GMMgr::Instance());
    g->Register(AssetCache::Instance());
    g->Register(LoadPipelineMgr::Instance());
    g->Register(ResMgr::Instance());
    g->Register(SceneMgr::Instance());
    g->Register(VersionInfo::Instance());
    g->Register(WSNetMgr::Instance());
    g->Register(WSNetProxyMgr::Instance());
    g->Register(CoroutineMgr::Instance());
    g->Register(HttpMgr::Instance());
    g->Register(SceneSwitchMgr::Instance());
    g->Register(ScreenshotMgr::Instance());
    g->Register(TestMgr::Instance());
    g->Register(TickMgr::Instance());
    g->Register(TimerMgr::Instance());
    g->Register(VersionUpdateMgr::Instance());
    g->Register(WorldSpaceMgr::Instance());
    g->Register(ChannelMgr::Instance());
    g->Register(GameDataMgr::Instance());
    g->Register(PreferencesMgr::Instance());
    g->Register(TestMgr_Logic::Instance());
}

// Fills scenes, ports and module classes before the closing block walks the module table. It runs
// after both manager lists and before GlobalMgr's StartUp, so what it registers is in place when
// the managers start.
void AppInit::RegisterModules() {
    // A factory is supplied here, not a scene: the MainScene is made when the factory is called.
    // The game scene's factory is supplied inside GameWiring::Wire, so both are known before
    // SceneRegister::RegisterAll runs.
    SceneRegister::Supply(SceneNames::Main, [] { return std::make_unique<MainScene>(); });
    GameWiring::Wire();
    // Scene preloading reaches LoadPipelineMgr through this port, so the scene code needs no
    // direct knowledge of the pipeline.
    Port<ScenePreloadPort>::Install<PipelinePreload>();
    SceneRegister::RegisterAll();
    GameTables::Supply();
    EconomyModules::Register();
    EconomyWiring::Wire();
    ChannelGameModules::Register();
    // After the economy: the purchase listener stands in only while no purchase controller is there.
    PublisherModules::Register();
    RaffleModules::Register();
    InviteModules::Register();
    ConfigTableRegistry::RegisterAll();
    ProtoRegistry::RegisterAll();
    // The framework's own module classes go into the factory before the table is walked.
    FrameworkModules::Register();
    PrefsModules::Register();
    InfoModules::Register();
    SettingsModules::Register();
    StartupModules::Register();
    InfoWiring::Wire();
    LoginModules::Register();
    LoginWiring::Wire();
    ReconnectWiring::Wire();
    CommonHelperWiring::Wire();
    WeakNetworkModules::Register();
    WeakNetworkWiring::Wire();
    // The module classes are in the factory by now, including ChooseItemModel, which
    // GameWiring::Wire put there. Register a new module class above this point, or it will not be
    // there when these four calls run. Models go in ahead of controllers.
    ModuleRegister::RegisterModels();
    ModuleRegister::RegisterUITypes();
    ModuleRegister::RegisterCtrls();
    ModuleRegister::RegisterUICtrls();
    // The common package names are registered first, then all packages are bound in one go, so a
    // new common name has to be in before BindAllPackages.
    UIBinderRegistry::RegisterCommonPackageNames();
    UIBinderRegistry::BindAllPackages();
}

// Adds the remaining managers behind AppInit's list. ProjectApplication::Enable calls it before
// RegisterModules, so these four are registered by the time ports and modules are set up.
void Preloads::RegisterManagers() {
    auto* g = GlobalMgr::Instance();
    g->Register(CameraMgr::Instance());
    g->Register(AudioMgr::Instance());
    g->Register(UIMgr::Instance());
    g->Register(GpMgr::Instance());
}

// Hands ResMgr, AssetBundleMgr and UIMgr their settings after registration but before GlobalMgr's
// StartUp, so the lists are there when the managers start. The shaders are only listed here; the
// loading comes later.
void Preloads::Run() {
    // The toolkit's bitmap-font, image, text and blur shaders and the skeletal runtime's two grab
    // blend shaders: loaded by the main scene's permanent-assets step.
    ResMgr::Instance()->SetPermanentAssets({
        {"Shader/UI-BMFont", AssetKind::Shader},
        {"Shader/UI-Image", AssetKind::Shader},
        {"Shader/UI-Text", AssetKind::Shader},
        {"Shader/UI-BlurFilter", AssetKind::Shader},
        {"Shader/Skeleton-GrabBlend", AssetKind::Shader},
        {"Shader/Skeleton-UIGrabBlend", AssetKind::Shader},
    });
    // Shared bundles stay loaded whatever their reference count.
    for (const char* bundle : Preloads::kResidentBundles) AssetBundleMgr::Instance()->AddResidentAB(bundle);
    // One font is the default and the other two are added beside it under their own names, so text
    // that asks for them by name needs these exact spellings.
    UIMgr::Instance()->RegisterDefaultFont("Ink Free");
    UIMgr::Instance()->RegisterFont({"framd"});
    UIMgr::Instance()->RegisterFont({"Impact"});
}

}  // namespace tovrane::app
