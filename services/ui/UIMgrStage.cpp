// The stage half of the window manager: the UI roots, the toolkit's settings and stage, the layer
// containers, the common packages, fonts, the UI language and moving objects between layers.
#include <algorithm>
#include <cctype>

#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "framework/launch/LauncherComponents.h"
#include "framework/log/LogUtil.h"
#include "framework/text/Blank.h"
#include "framework/text/Format.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Resources.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIStrings.h"
#include "platform/ui/Window.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/ResMgr.h"
#include "services/asset/ResourcesLoader.h"
#include "services/langue/LangueUtil.h"
#include "services/ui/BaseUI.h"
#include "services/ui/UIMgr.h"

namespace tovrane {

namespace {

// Builds the UI scene once when the manager starts, then answers font, language and layer requests
// against what was built. Start-up runs event system, toolkit settings, stage, layer containers,
// common packages and language in that order, since later steps use what earlier ones set up. The
// default font and common package names are plain fields that callers fill beforehand and start-up
// reads. Later calls share the layer containers, the record of where moved objects came from, and
// the list of open windows that a language switch walks.
constexpr engine::Vector3 kUIRootPosition{10000.0f, 10000.0f, 0.0f};
constexpr std::string_view kLanguageFolder = "Data/MultiLanguage/";
constexpr std::string_view kLanguageListName = "#MultiLanguageInfo";
constexpr std::string_view kFontFolder = "DynamicFont/";

// Text of a resource, or none when it is missing or blank.
std::optional<std::string> ReadText(std::string_view path) {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    // No loader, no such resource, a failed load and blank text all give the same empty result, so
    // callers need a single check before they parse.
    if (loader == nullptr || !engine::Resources::Exists(path)) return std::nullopt;
    auto asset = loader->SyncLoadTextData(path);
    if (!asset || IsBlank(asset->text)) return std::nullopt;
    return asset->text;
}

std::shared_ptr<Font> LoadFontAsset(std::string_view fontName) {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    const std::string path = std::string(kFontFolder) + std::string(fontName);
    // A missing font is skipped without a word.
    if (loader == nullptr || !engine::Resources::Exists(path)) return nullptr;
    return loader->SyncLoadFont(path);
}

// The font takes the asset's name, which may differ from the key it is registered under, and
// shares ownership of the asset.
std::shared_ptr<ui::Font> MakeDynamicFont(std::string_view fontName, const std::shared_ptr<Font>& asset) {
    auto font = std::make_shared<ui::Font>();
    font->name = std::string(fontName);
    font->resource = asset;
    return font;
}

}  // namespace

// ---- initialisation ----

void UIMgr::InitUIMgr() {
    LogUtil::Log("[UIMgr]InitUIMgr");
    auto* uiRoot = engine::GameObject::Create(std::string(FrameRoot::UIName));
    uiRoot->SetLayer(engine::LayerMask::NameToLayer("UI"));
    FrameRoot::uiRoot = uiRoot;
    if (auto* frame = FrameRoot::frameRoot.Get()) uiRoot->SetParent(frame, false);
    uiRoot->transform().SetPosition(kUIRootPosition);

    InitEventSystem();

    ui::UIConfig::ClearPackageBranch();
    uiRoot->AddComponent<ui::UIConfig>();
    ui::UIConfig::defaultFont = defaultFontName;
    ui::UIConfig::enhancedTextOutlineEffect = true;
    ui::UIConfig::bringWindowToFrontOnClick = false;
    ui::UIConfig::modalLayerColor = ui::Color{0.0f, 0.0f, 0.0f, 0.5f};
    ui::UIConfig::buttonSoundVolumeScale = 1.0f;
    ui::UIConfig::Apply();

    // The stage comes first because showing a layer container puts it on the toolkit root, whose
    // size and scale are set there. The settings above are applied before the stage exists.
    InitStage();
    InitLayers();
    LoadCommonPackages();
    InitLanguage();
}

// Takes over the event system the launcher already made instead of creating one. Without a
// launcher or its object the handles stay empty, and EnableEventSystem then does nothing.
void UIMgr::InitEventSystem() {
    EngineEventSystem* launcher = EngineEventSystem::Instance();
    engine::GameObject* object = launcher ? launcher->eventObj.Get() : nullptr;
    if (object == nullptr) return;
    // The parent, when there is one, is renamed and recorded as the event system root; an object
    // without a parent is still adopted below.
    if (engine::GameObject* parent = object->parent()) {
        parent->SetName(std::string(FrameRoot::EventSystemName));
        FrameRoot::eventSystemRoot = parent;
    }
    eventSystemObject = object;
    eventSystem = launcher->eventSystem;
    inputModule = launcher->eventSystem;
}

void UIMgr::InitStage() {
    auto* cacheRoot = engine::GameObject::Create(std::string(FrameRoot::UICacheName));
    FrameRoot::uiCacheRoot = cacheRoot;
    if (auto* frame = FrameRoot::frameRoot.Get()) cacheRoot->SetParent(frame, false);
    // The holder has to be set before the stage is instantiated on the next line.
    ui::Stage::SetHolder(cacheRoot);
    ui::Stage& stage = ui::Stage::Instantiate();
    if (auto* stageObject = stage.gameObject()) stageObject->SetParent(FrameRoot::uiRoot.Get(), false);

    const auto root = ui::GRoot::Instance();
    root->SetContentScaleFactor(AppSetting::UIDesignResolution.width, AppSetting::UIDesignResolution.height,
                                ui::ScreenMatchMode::MatchWidthOrHeight);
    // Read after the scale factor is set, because the root's size is in scaled UI units. A root of
    // 1920 by 1080 gives a centre of (960, 540). The value is stored here and not refreshed by the
    // other methods of this half.
    uiCenter_ = {root->width() * 0.5f, root->height() * 0.5f};
    LogUtil::LogFormat("[UIMgr]StandardResolution: ({0}, {1})", AppSetting::DesignResolution.width,
                       AppSetting::DesignResolution.height);
}

// The layer indexes the name table without a range check, so it must lie between 0 and Count - 1;
// a negative layer such as None would read outside the table.
std::shared_ptr<ui::Window> UIMgr::MakeLayerContainer(UILayer layer) {
    auto container = std::make_shared<ui::Window>();
    container->SetName(std::string(UILayerNames::Names[static_cast<std::size_t>(layer)]));
    container->SetSortingOrder(UILayerNames::SortingOrder(layer));
    return container;
}

void UIMgr::InitLayers() {
    // On a repeated run the old containers are disposed before the map is cleared, so two sets of
    // layers do not remain.
    for (auto& [index, container] : layerDict_) {
        if (container) container->Dispose();
    }
    layerDict_.clear();
    for (std::int32_t i = 0; i < UILayerNames::Count; ++i) {
        auto container = MakeLayerContainer(static_cast<UILayer>(i));
        container->Show();
        layerDict_[i] = std::move(container);
    }
}

void UIMgr::LoadCommonPackages() {
    // Starts from an empty toolkit, so packages added before this point are dropped too. Each
    // listed name is then loaded by path: "Common" becomes "UI/Common".
    ui::UIPackage::RemoveAllPackages();
    ResMgr* res = ResMgr::Instance();
    if (res == nullptr) return;
    for (const std::string& name : commonPackageList) res->AddUIPackage(name, Format(kUIPackagePathFormat, name));
}

// ---- common packages and fonts ----

void UIMgr::RegisterCommonPackage(std::string_view packageName) {
    // Keeps the list free of duplicates and in order of registration, which is also the load
    // order. Registering only records the name, so it has to happen before LoadCommonPackages runs
    // to be loaded there.
    if (std::find(commonPackageList.begin(), commonPackageList.end(), packageName) != commonPackageList.end()) return;
    commonPackageList.emplace_back(packageName);
}

void UIMgr::RegisterCommonPackages(const std::vector<std::string>& packageNames) {
    for (const std::string& name : packageNames) RegisterCommonPackage(name);
}

// The name is kept even when its asset is missing; only the registration is skipped then.
void UIMgr::RegisterDefaultFont(std::string_view fontName) {
    defaultFontName = std::string(fontName);
    RegisterFont({defaultFontName});
}

void UIMgr::RegisterFont(const std::vector<std::string>& fontNames) {
    for (const std::string& name : fontNames) {
        if (auto asset = LoadFontAsset(name)) ui::UIFontRegistry::Instance().RegisterFont(name, MakeDynamicFont(name, asset));
    }
}

// Loads the named asset again and registers a separate font object under the alias. The object
// still carries the real font name, and fontName itself need not be registered.
void UIMgr::RegisterReplaceFont(std::string_view alias, std::string_view fontName) {
    if (auto asset = LoadFontAsset(fontName)) {
        ui::UIFontRegistry::Instance().RegisterFont(std::string(alias), MakeDynamicFont(fontName, asset));
    }
}

// Loads nothing: the alias shares the font object already registered, so fontName must be
// registered first or the call has no effect.
void UIMgr::RegisterMapFont(std::string_view alias, std::string_view fontName) {
    if (auto font = ui::UIFontRegistry::Instance().GetFont(fontName)) {
        ui::UIFontRegistry::Instance().RegisterFont(std::string(alias), font);
    }
}

std::shared_ptr<ui::Font> UIMgr::GetFont(std::string_view name) const { return ui::UIFontRegistry::Instance().GetFont(name); }

// ---- languages ----

const std::string& UIMgr::CurrentUILanguage() { return ui::Stage::language(); }

std::vector<std::string> UIMgr::ReadLanguageList() {
    const auto text = ReadText(std::string(kLanguageFolder) + std::string(kLanguageListName));
    if (!text) return {};
    // The file is expected to be a JSON array of strings, such as ["en", "fr"]; text that does not
    // parse becomes an empty list, which callers treat as no languages.
    return JsonUtil::FromJson<std::vector<std::string>>(*text).value_or(std::vector<std::string>{});
}

bool UIMgr::LoadLanguageStrings(const std::string& code) {
    const auto text = ReadText(std::string(kLanguageFolder) + code);
    if (!text) return false;
    return ui::UIStrings::Instance().LoadFromJson(*text, std::string(kLanguageFolder) + code);
}

void UIMgr::InitLanguage() {
    if (!AppSetting::UseLanguageTable) return;
    // The default is set before anything can fail, so each early return below leaves the UI in the
    // default language.
    ui::Stage::SetLanguage(AppSetting::DefaultLanguage);
    const std::vector<std::string> languages = ReadLanguageList();
    if (languages.empty()) return;
    const std::string choice = LangueUtil::ChooseLangue(languages);
    // The default language needs no strings file at start-up, as nothing has replaced the
    // packages' own texts yet.
    if (IsBlank(choice) || (choice == CurrentUILanguage() && choice == AppSetting::DefaultLanguage)) return;
    if (!LoadLanguageStrings(choice)) return;
    ui::Stage::SetLanguage(choice);
}

void UIMgr::SetSwitchLanguage(std::string_view code) {
    if (!AppSetting::UseLanguageTable) return;
    const std::vector<std::string> languages = ReadLanguageList();
    const std::string wanted(code);
    if (languages.empty() || IsBlank(wanted)) return;
    // Skips only when the default is both wanted and current. Going from "fr" back to a default of
    // "en" passes this test and loads the "en" strings, which have to replace the French ones.
    if (wanted == CurrentUILanguage() && wanted == AppSetting::DefaultLanguage) return;
    if (std::find(languages.begin(), languages.end(), wanted) == languages.end()) return;
    // Strings are loaded before the language changes, so a missing or blank file leaves the
    // current language in place.
    if (!LoadLanguageStrings(wanted)) return;
    ui::Stage::SetLanguage(wanted);
    // Package items are translated when they are made, so components made from now on take the
    // new strings without marking anything; the open windows are laid out again here.
    for (auto i = static_cast<std::ptrdiff_t>(dynamicUIList.size()) - 1; i >= 0; --i) {
        // A refresh may close other windows and shorten the list. With three windows, if
        // refreshing index 2 removes two of them, index 1 is now out of range and is skipped, and
        // index 0 is still refreshed. The pointer copied below keeps the window alive during its
        // own refresh.
        if (i >= static_cast<std::ptrdiff_t>(dynamicUIList.size())) continue;
        const BaseUIPtr window = dynamicUIList[static_cast<std::size_t>(i)];
        if (window && !window->isClose) window->RefreshLanguage();
    }
}

// ---- packages ----

void UIMgr::RemoveUIPackage(std::string_view nameOrId) { ui::UIPackage::RemovePackage(nameOrId); }

std::vector<std::map<std::string, std::string>> UIMgr::GetUIPackageDependencies(const ui::UIPackage& package) {
    return package.dependencies();
}

// ---- layers ----

void UIMgr::SetUILayerAddTop(const ui::GComponentPtr& component, UILayer layer) {
    if (!component) return;
    if (ui::Window* container = GetLayer(layer)) container->AddChild(component);
}

// Index 0 puts the component behind the layer's other children, whereas AddChild puts it in front.
void UIMgr::SetUILayerAddBottom(const ui::GComponentPtr& component, UILayer layer) {
    if (!component) return;
    if (ui::Window* container = GetLayer(layer)) container->AddChildAt(component, 0);
}

void UIMgr::SetUILayerAddTop(const BaseUI* window, UILayer layer) {
    if (window == nullptr || !window->uiObject) return;
    if (ui::Window* container = GetLayer(layer)) container->AddChild(window->uiObject);
}

void UIMgr::SetUILayerAddBottom(const BaseUI* window, UILayer layer) {
    if (window == nullptr || !window->uiObject) return;
    if (ui::Window* container = GetLayer(layer)) container->AddChildAt(window->uiObject, 0);
}

void UIMgr::SetGObjectUILayer(UILayer layer, const std::vector<ui::GObjectPtr>& objects) {
    ui::Window* container = GetLayer(layer);
    if (container == nullptr) return;
    for (const ui::GObjectPtr& object : objects) {
        if (!object) continue;
        ui::GComponent* parent = object->parent();
        auto known = movedObjectOrigins_.find(object.get());
        // The map is keyed by address, so a new object may sit where a destroyed one was. The
        // stale entry is dropped, or the new object would later be sent to the old one's parent.
        if (known != movedObjectOrigins_.end() && known->second.object.lock() != object) {
            movedObjectOrigins_.erase(known);
            known = movedObjectOrigins_.end();
        }
        // Only the first move is recorded, so moving an object through several layers still resets
        // it to its original parent. The index is taken before AddChild detaches the object. An
        // object without a parent is moved but gets no record, so a reset leaves it where it is.
        if (parent != nullptr && known == movedObjectOrigins_.end()) {
            movedObjectOrigins_[object.get()] = {object, parent->As<ui::GComponent>(), parent->GetChildIndex(object.get())};
        }
        // The screen position must be read while the old parent still holds the object. For an
        // unscaled parent at (100, 50) and an object at (10, 20) this is (110, 70), which is then
        // converted into the container's own coordinates.
        const ui::Vector2 onRoot = parent ? parent->LocalToRoot(object->xy()) : object->xy();
        container->AddChild(object);
        const ui::Vector2 local = container->RootToLocal(onRoot);
        object->SetXY(local.x, local.y);
    }
}

void UIMgr::ResetGObjectUILayer(const std::vector<ui::GObjectPtr>& objects) {
    for (const ui::GObjectPtr& object : objects) {
        if (!object) continue;
        const auto known = movedObjectOrigins_.find(object.get());
        if (known == movedObjectOrigins_.end()) continue;
        // Copied because the erase below destroys the entry. The record is used up even when the
        // original parent is gone, so a second reset does nothing.
        const MovedOrigin origin = known->second;
        movedObjectOrigins_.erase(known);
        const auto parent = origin.parent.lock();
        if (origin.object.lock() != object || !parent || parent->isDisposed()) continue;
        const ui::Vector2 onRoot = object->parent() ? object->parent()->LocalToRoot(object->xy()) : object->xy();
        // The parent may have lost children meanwhile. With a recorded index of 2, two or more
        // children allow insertion at 2, while a single child means the object is appended
        // instead.
        if (parent->numChildren() > 0 && parent->numChildren() >= origin.index) {
            parent->AddChildAt(object, origin.index);
        } else {
            parent->AddChild(object);
        }
        const ui::Vector2 local = parent->RootToLocal(onRoot);
        object->SetXY(local.x, local.y);
    }
}

// ---- stage helpers ----

void UIMgr::EnableEventSystem(bool enable) {
    if (engine::EventSystem* system = eventSystem.Get()) system->SetEnabled(enable);
}

int UIMgr::GetStageRenderOrder() const {
    const ui::Stage* stage = ui::Stage::Instance();
    return stage ? stage->renderingOrder() : 0;
}

float UIMgr::GetUIContentScaleFactor() const { return ui::GRoot::Instance()->contentScaleFactor(); }

void UIMgr::SetGObjectPosCenter(ui::GObject& object) const {
    const auto root = ui::GRoot::Instance();
    // On a 1920 by 1080 root, an object of 400 by 200 goes to (760, 440). The result is in root
    // coordinates, so it centres the object only if its parent sits unscaled at the root's origin.
    object.SetXY((root->width() - object.width()) * 0.5f, (root->height() - object.height()) * 0.5f);
}

void UIMgr::SetGObjectFullScreen(ui::GObject& object) const {
    const auto root = ui::GRoot::Instance();
    // A zero side would divide by zero below, so such an object keeps its scale. The axes are
    // scaled separately and the proportions may change: 1000 by 500 on a 2000 by 1500 root gets
    // scales 2 and 3. The position is not touched.
    if (object.width() == 0.0f || object.height() == 0.0f) return;
    object.SetScale(root->width() / object.width(), root->height() / object.height());
}

}  // namespace tovrane
