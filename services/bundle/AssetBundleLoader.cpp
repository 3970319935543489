/*
 * Turns a request for one asset of one bundle into a callback. Submit checks the name, answers
 * synchronous requests on the spot and queues the others per bundle in mgr->loadReqs; the first
 * one queued starts OnGetAssetBundle, which has LoadAB open the bundle after its dependencies and
 * then serves the queue in order. Decode builds the object from the bundle entry and CompleteReq
 * delivers it. The entries in loadReqs and loadingABs also tell other routines that a bundle is on
 * its way, so they must stay until it is registered or given up.
 */
#include "services/bundle/AssetBundleLoader.h"

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/WebRequest.h"

namespace tovrane {

namespace {

void LogNull(std::string_view ab, std::string_view asset) {
    std::string line = "[AssetBundleLoader]Loaded Asset Is Null:";
    line += ab;
    line += "->";
    line += asset;
    LogUtil::LogError(line);
}

// The match is exact and a type not listed counts as text: "json" gives TextAsset, and so would
// "PNG" in capitals.
AssetClass ClassOfType(std::string_view type) {
    if (type == "png" || type == "jpg" || type == "jpeg") return AssetClass::Texture;
    if (type == "asset") return AssetClass::DataAsset;
    if (type == "mp3" || type == "ogg" || type == "wav") return AssetClass::AudioClip;
    if (type == "ttf" || type == "otf" || type == "fnt") return AssetClass::Font;
    if (type == "mp4" || type == "webm" || type == "mov") return AssetClass::VideoClip;
    if (type == "mat") return AssetClass::Material;
    if (type == "shader") return AssetClass::Shader;
    if (type == "prefab" || type == "controller")
        return AssetClass::GameObject;  // not made from bundles here
    return AssetClass::TextAsset;
}

// A sprite comes as the bundle's own object, whatever its class; CompleteReq makes it a sprite.
AssetClass ClassAsked(const AssetBundleLoadReq& req) {
    return req.assetType == AssetKind::Sprite ? AssetClass::None : req.loadType;
}

}  // namespace

AssetBundleLoader::AssetBundleLoader() : mgr(AssetBundleMgr::Instance()) {}

// The entry's type decides what is built; the class asked for only filters. A "png" entry asked
// for as Texture or None is decoded as a picture, asked for as AudioClip it gives an empty asset
// before any decoding.
Asset AssetBundleLoader::Decode(const engine::AssetBundle::Entry& entry, AssetClass type) {
    const AssetClass own = ClassOfType(entry.type);
    if (type != AssetClass::None && type != own) return {};
    switch (own) {
        case AssetClass::TextAsset:
            return Asset::From(std::make_shared<TextAsset>(TextAsset{entry.name, entry.data}));
        case AssetClass::Texture:
            return Asset::From(engine::WebRequest::DecodeTexture(entry.data, entry.name));
        case AssetClass::DataAsset: {
            // A downloaded bundle is outside input: the checked reader, with its depth limit.
            std::string error;
            auto json = engine::ParseJson(entry.data, error);
            if (!json) return {};
            return Asset::From(std::make_shared<DataAsset>(DataAsset{entry.name, std::move(*json)}));
        }
        case AssetClass::AudioClip: {
            // The clip carries just the entry's name; the entry's data is not read. Fonts, videos,
            // materials and shaders below are made the same way.
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = entry.name;
            return Asset::From(clip);
        }
        case AssetClass::Font:
            return Asset::From(std::make_shared<Font>(Font{entry.name}));
        case AssetClass::VideoClip:
            return Asset::From(std::make_shared<VideoClip>(VideoClip{entry.name}));
        case AssetClass::Material: {
            auto m = std::make_shared<engine::Material>();
            m->name = entry.name;
            return Asset::From(m);
        }
        case AssetClass::Shader: {
            auto s = std::make_shared<engine::Shader>();
            s->name = entry.name;
            return Asset::From(s);
        }
        default:
            return {};
    }
}

// Hands one result to the request's callback. An empty asset is passed on too, so a caller learns
// of a failure.
void AssetBundleLoader::CompleteReq(const AssetBundleLoadReq& req, const Asset& asset) {
    if (req.assetType == AssetKind::Sprite) {
        // A bundle hands over the sprite itself; a picture makes one of its name.
        if (!req.callbacks.spriteCallback) return;
        // Stays null when the asset is neither sprite nor picture, and the callback is still
        // called.
        std::shared_ptr<engine::Sprite> sprite;
        if (auto s = asset.As<engine::Sprite>())
            sprite = s;
        else if (auto t = asset.As<engine::Texture>())
            sprite = std::make_shared<engine::Sprite>(engine::Sprite{t->name, {1, 1}});
        req.callbacks.spriteCallback(sprite);
        return;
    }
    req.callbacks.Complete(asset);
}

// A refused name or a synchronous request is answered before this returns. The rest are queued
// under the checked name, so that different spellings which check to the same name share one
// queue.
void AssetBundleLoader::Submit(AssetBundleLoadReq req) {
    auto checked = mgr->GetCheckABPakName(req.abName);
    if (!checked) {
        CompleteReq(req, {});
        return;
    }
    req.abName = *checked;
    if (req.isSync) {
        // SyncLoadAsset checks the name a second time, so GetCheckABPakName has to accept its own
        // result.
        const Asset asset = SyncLoadAsset(req.abName, req.assetName, ClassAsked(req));
        CompleteReq(req, asset);
        return;
    }
    // An existing queue means a routine is already working on this bundle; joining it avoids a
    // second one.
    if (auto it = mgr->loadReqs.find(req.abName); it != mgr->loadReqs.end()) {
        it->second.push_back(std::move(req));
        return;
    }
    // Copied first, because the request is moved into the queue on the next line.
    std::string name = req.abName;
    mgr->loadReqs[name].push_back(std::move(req));
    StartCoroutine(OnGetAssetBundle(name));
}

// Serves the whole queue of one bundle. The name is held by value since the routine outlives the
// call that started it.
engine::Routine AssetBundleLoader::OnGetAssetBundle(std::string abName) {
    if (!mgr->GetLoadedAB(abName)) co_await LoadAB(abName, false);
    if (!mgr->GetLoadedAB(abName)) {
        LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete " + abName);
        // Every waiting caller still hears back, with none.
        std::vector<AssetBundleLoadReq> dropped;
        if (auto it = mgr->loadReqs.find(abName); it != mgr->loadReqs.end()) {
            // The queue is taken out before any callback runs, so a callback that asks for the
            // same bundle again starts a fresh attempt and does not alter the list being walked.
            dropped = std::move(it->second);
            mgr->loadReqs.erase(it);
        }
        for (const auto& req : dropped) CompleteReq(req, {});
        co_return;
    }
    if (!mgr->loadReqs.contains(abName)) {
        LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: LoadReqs Is Null " + abName);
        co_return;
    }
    // Counts by index and looks the queue up on each pass because it can grow meanwhile. With two
    // requests waiting, a callback of the first that submits a third just appends it, and it is
    // served here at i = 2.
    for (std::size_t i = 0;; ++i) {
        auto it = mgr->loadReqs.find(abName);
        if (it == mgr->loadReqs.end() || i >= it->second.size()) break;
        // A copy, since the vector may reallocate during the wait or the callback.
        const AssetBundleLoadReq req = it->second[i];
        co_await engine::NextFrame{};  // the bundle's asynchronous asset load
        // Looked up after the wait, as the bundle may have been unloaded in that frame.
        AssetBundleItem* item = mgr->GetLoadedAB(abName);
        const Asset asset =
            item && item->bundle ? SyncLoadAssetFormAB(*item->bundle, req.assetName, ClassAsked(req)) : Asset{};
        if (!asset) LogNull(abName, req.assetName);
        // Each request served counts as one reference, whether or not its asset was found.
        mgr->AddRef(abName);
        CompleteReq(req, asset);
    }
    // No wait lies between the loop's last size check and this line, so no request can slip in and
    // be lost.
    mgr->loadReqs.erase(abName);
}

// Opens one bundle after its dependencies. asDependency tells that the caller has put the name
// into loadingABs and that it must be taken out here.
engine::Routine AssetBundleLoader::LoadAB(std::string abName, bool asDependency) {
    co_await LoadDependencies(abName);
    const auto open = engine::AssetBundleCreateRequest::Start(mgr->GetABPath(abName));
    const engine::WaitForOperation opened(open);
    co_await opened;
    mgr->Register(abName, open->assetBundle());
    // Follows Register without a wait, so a routine waiting for this bundle never sees it unmarked
    // before registration has been tried.
    if (asDependency) std::erase(mgr->loadingABs, abName);
}

// Goes through the dependencies one after another and recurses through LoadAB for their own. Each
// gets one reference on behalf of abName.
engine::Routine AssetBundleLoader::LoadDependencies(std::string abName) {
    const auto deps = mgr->GetAllDependencies(abName);
    if (deps.empty()) co_return;
    mgr->abDependencies[abName] = deps;
    for (const auto& dep : deps) {
        if (mgr->GetLoadedAB(dep)) {
            mgr->AddRef(dep);
            continue;
        }
        const auto onItsWay = [this, &dep] {
            return mgr->loadReqs.contains(dep) ||
                   std::find(mgr->loadingABs.begin(), mgr->loadingABs.end(), dep) != mgr->loadingABs.end();
        };
        if (!onItsWay()) {
            // Marked before the first wait, so another routine needing the same dependency waits
            // for it instead of opening it again.
            mgr->loadingABs.push_back(dep);
            co_await LoadAB(dep, true);
        } else {
            // Another routine opens it; wait while it is still on its way.
            while (!mgr->GetLoadedAB(dep) && onItsWay()) {
                co_await engine::WaitForEndOfFrame{};
                co_await engine::NextFrame{};
            }
        }
        mgr->AddRef(dep);
    }
}

// The blocking path: uses the loaded bundle or has the manager load it now.
Asset AssetBundleLoader::SyncLoadAsset(std::string_view abNameIn, std::string_view assetName,
                                       AssetClass type) {
    auto checked = mgr->GetCheckABPakName(abNameIn);
    if (!checked) return {};
    const std::string& abName = *checked;
    AssetBundleItem* item = mgr->GetLoadedAB(abName);
    if (!item) item = mgr->SyncLoadAB(abName);
    if (!item) {
        LogUtil::LogError("[AssetBundleLoader]SyncGetAssetBundle Error: " + abName);
        return {};
    }
    const Asset asset = item->bundle ? SyncLoadAssetFormAB(*item->bundle, assetName, type) : Asset{};
    if (!asset) LogNull(abName, assetName);
    // The bundle is counted even when the asset was not found in it, as in the asynchronous path.
    ++item->refCount;
    return asset;
}

std::shared_ptr<engine::AssetBundle> AssetBundleLoader::SyncLoadSingleAB(std::string_view abName) {
    return engine::AssetBundle::LoadFromFile(mgr->GetABPath(abName));
}

Asset AssetBundleLoader::SyncLoadAssetFormAB(const engine::AssetBundle& bundle, std::string_view assetName,
                                             AssetClass type) {
    const auto* entry = bundle.Find(assetName);
    return entry ? Decode(*entry, type) : Asset{};
}

// Opens the bundle file itself, past the manager: no name check, no dependencies and no reference
// count. The local handle to the bundle is dropped on return.
Asset AssetBundleLoader::SyncLoadAssetFormAB(std::string_view abName, std::string_view assetName,
                                             AssetClass type) {
    auto bundle = SyncLoadSingleAB(abName);
    Asset asset = bundle ? SyncLoadAssetFormAB(*bundle, assetName, type) : Asset{};
    if (!asset) LogNull(abName, assetName);
    return asset;
}

}  // namespace tovrane
