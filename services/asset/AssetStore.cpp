#include "services/asset/AssetStore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "framework/log/LogUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"

namespace tovrane {

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kTemplateRootName = "[AssetTemplates]";
// Far deeper than any real template; a file nested past it would exhaust the stack while read.
constexpr int kMaxTemplateDepth = 64;

struct StoreState {
    engine::Engine* engine = nullptr;
    std::map<std::string, Asset, std::less<>> loaded;
    engine::Handle<engine::GameObject> templateRoot;
    std::map<std::string, AssetStore::ComponentReader, std::less<>> readers;
    int webCacheClears = 0;
    int garbageCollections = 0;
};

StoreState& State() {
    static StoreState state;
    // Objects of an engine that is gone cannot be handed out again.
    if (state.engine != engine::Engine::Current()) {
        state.engine = engine::Engine::Current();
        state.loaded.clear();
        state.templateRoot.Reset();
        state.webCacheClears = 0;
        state.garbageCollections = 0;
    }
    return state;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

AssetClass ClassOfFile(const fs::path& file) {
    const std::string ext = Lower(file.extension().string());
    if (ext == ".prefab") return AssetClass::GameObject;
    if (ext == ".mat") return AssetClass::Material;
    if (ext == ".asset") return AssetClass::DataAsset;
    if (ext == ".controller") return AssetClass::AnimController;
    if (ext == ".shader") return AssetClass::Shader;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".tga" || ext == ".psd") return AssetClass::Texture;
    if (ext == ".mp3" || ext == ".ogg" || ext == ".wav") return AssetClass::AudioClip;
    if (ext == ".ttf" || ext == ".otf" || ext == ".fnt") return AssetClass::Font;
    if (ext == ".mp4" || ext == ".webm" || ext == ".mov") return AssetClass::VideoClip;
    return AssetClass::TextAsset;
}

// Thrown for a value of the wrong shape; the load turns it into one error line with the path.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An integer field: a converted double out of the int's range would be undefined, so anything but
// a whole number within [lo, hi] makes the file malformed.
int ReadInt(const json& j, const char* key, int fallback, int lo = std::numeric_limits<int>::min(),
            int hi = std::numeric_limits<int>::max()) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const std::string bad = std::string("\"") + key + "\" is not a whole number in " + std::to_string(lo) + ".." +
                            std::to_string(hi);
    std::int64_t v = 0;
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        if (hi < 0 || u > static_cast<std::uint64_t>(hi)) throw Malformed(bad);
        v = static_cast<std::int64_t>(u);
    } else if (it->is_number_integer()) {
        v = it->get<std::int64_t>();
    } else if (it->is_number_float()) {
        const double d = it->get<double>();
        if (!(d >= lo && d <= hi) || d != std::trunc(d)) throw Malformed(bad);
        v = static_cast<std::int64_t>(d);
    } else {
        throw Malformed(bad);
    }
    if (v < lo || v > hi) throw Malformed(bad);
    return static_cast<int>(v);
}

engine::Vector3 ReadVector3(const json& j, const char* key, engine::Vector3 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 3) throw Malformed(std::string("\"") + key + "\" is not [x, y, z]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

engine::Vector2 ReadVector2(const json& j, const char* key, engine::Vector2 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 2) throw Malformed(std::string("\"") + key + "\" is not [x, y]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

engine::Color ReadColor(const json& j, engine::Color fallback) {
    auto it = j.find("color");
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() != 4) throw Malformed("\"color\" is not [r, g, b, a]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
}

void ReadRenderer(engine::Renderer& r, const json& c) {
    r.sortingOrder = ReadInt(c, "sortingOrder", r.sortingOrder);
    r.sortingLayerName = c.value("sortingLayer", r.sortingLayerName);
    if (auto it = c.find("material"); it != c.end()) {
        auto m = std::make_shared<engine::Material>();
        m->name = it->at("name").get<std::string>();
        m->shader = it->value("shader", std::string());
        m->renderQueue = ReadInt(*it, "renderQueue", -1);
        r.material = std::move(m);
    }
}

void ReadComponent(engine::GameObject& obj, const json& c, StoreState& state) {
    if (!c.is_object()) throw Malformed("a component is not an object");
    const std::string type = c.at("type").get<std::string>();
    if (type == "SpriteRenderer") {
        auto* r = obj.AddComponent<engine::SpriteRenderer>();
        ReadRenderer(*r, c);
        r->color = ReadColor(c, r->color);
        if (auto it = c.find("sprite"); it != c.end()) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = it->get<std::string>();
            sprite->size = ReadVector2(c, "size", sprite->size);
            r->sprite = std::move(sprite);
        }
    } else if (type == "MeshRenderer") {
        ReadRenderer(*obj.AddComponent<engine::MeshRenderer>(), c);
    } else if (type == "BoxCollider") {
        auto* box = obj.AddComponent<engine::BoxCollider>();
        box->center = ReadVector3(c, "center", box->center);
        box->size = ReadVector3(c, "size", box->size);
    } else if (type == "SortingGroup") {
        auto* g = obj.AddComponent<engine::SortingGroup>();
        g->sortingOrder = ReadInt(c, "sortingOrder", 0);
        g->sortingLayerName = c.value("sortingLayer", g->sortingLayerName);
    } else if (auto it = state.readers.find(type); it != state.readers.end()) {
        if (!it->second(obj, c)) throw Malformed("component \"" + type + "\" was refused");
    } else {
        // An unknown component leaves the rest of the template usable.
        LogUtil::LogWarningFormat("[AssetStore]Unknown Component: {0} On {1}", type, obj.name());
    }
}

void ReadObject(engine::GameObject& obj, const json& j, StoreState& state, int depth = 0) {
    if (!j.is_object()) throw Malformed("an object entry is not a JSON object");
    if (depth > kMaxTemplateDepth) throw Malformed("children nested too deep");
    if (auto it = j.find("name"); it != j.end()) obj.SetName(it->get<std::string>());
    obj.SetTag(j.value("tag", obj.tag()));
    obj.SetLayer(ReadInt(j, "layer", obj.layer(), 0, 31));
    auto& t = obj.transform();
    t.SetLocalPosition(ReadVector3(j, "position", t.localPosition()));
    t.SetLocalEulerAngles(ReadVector3(j, "rotation", engine::Vector3::zero()));
    t.SetLocalScale(ReadVector3(j, "scale", t.localScale()));
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) throw Malformed("\"components\" is not an array");
        for (const auto& c : *it) ReadComponent(obj, c, state);
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) throw Malformed("\"children\" is not an array");
        for (const auto& child : *it) ReadObject(*engine::GameObject::Create("GameObject", &obj), child, state, depth + 1);
    }
    obj.SetActive(j.value("active", true));
}

engine::GameObject* TemplateRoot(StoreState& state) {
    if (auto* root = state.templateRoot.Get()) return root;
    // Inactive and kept across loads: templates get no frame notices and outlive scene switches.
    auto* root = engine::GameObject::Create(kTemplateRootName);
    root->SetActive(false);
    engine::Object::DontDestroyOnLoad(root);
    state.templateRoot = root;
    return root;
}

Asset ReadTemplate(const std::string& name, const json& j, StoreState& state) {
    auto* obj = engine::GameObject::Create(name, TemplateRoot(state));
    auto ref = std::make_shared<TemplateRef>(obj);
    ReadObject(*obj, j, state);  // a throw destroys the half-built object with ref
    return Asset::FromTemplate(std::move(ref));
}

Asset ReadFile(std::string_view path, const fs::path& file, AssetClass cls, StoreState& state) {
    const std::string name = file.stem().string();
    auto readText = [&]() -> std::optional<std::string> { return engine::Files::ReadFile(file); };
    switch (cls) {
        case AssetClass::Texture: {
            auto t = std::make_shared<engine::Texture>();
            t->name = name;
            return Asset::From(std::move(t));
        }
        case AssetClass::AudioClip: {
            auto a = std::make_shared<engine::AudioClip>();
            a->name = name;
            return Asset::From(std::move(a));
        }
        case AssetClass::Font: return Asset::From(std::make_shared<Font>(Font{name}));
        case AssetClass::VideoClip: return Asset::From(std::make_shared<VideoClip>(VideoClip{name}));
        case AssetClass::Shader: {
            auto s = std::make_shared<engine::Shader>();
            s->name = name;
            return Asset::From(std::move(s));
        }
        default: break;
    }
    auto text = readText();
    if (!text) {
        LogUtil::LogErrorFormat("[AssetStore]Read Asset Failed: {0}", path);
        return {};
    }
    if (cls == AssetClass::TextAsset) return Asset::From(std::make_shared<TextAsset>(TextAsset{name, std::move(*text)}));
    try {
        const json j = json::parse(*text);
        switch (cls) {
            case AssetClass::GameObject: return ReadTemplate(name, j, state);
            case AssetClass::Material: {
                auto m = std::make_shared<engine::Material>();
                m->name = j.value("name", name);
                m->shader = j.value("shader", std::string());
                m->renderQueue = ReadInt(j, "renderQueue", -1);
                return Asset::From(std::move(m));
            }
            case AssetClass::AnimController: {
                auto c = std::make_shared<AnimController>();
                c->name = j.value("name", name);
                c->states = j.value("states", std::vector<std::string>{});
                return Asset::From(std::move(c));
            }
            case AssetClass::DataAsset: return Asset::From(std::make_shared<DataAsset>(DataAsset{name, j}));
            default: return {};
        }
    } catch (const std::exception& ex) {
        LogUtil::LogErrorFormat("[AssetStore]Malformed Asset: {0} Error: {1}", path, ex.what());
        return {};
    }
}

class UnloadUnusedOperation : public engine::AsyncOperation {
    void Tick() override {
        auto& loaded = State().loaded;
        std::erase_if(loaded, [](const auto& entry) { return entry.second.useCount() <= 1; });
        Complete();
    }
};
}  // namespace

void AssetLoadOperation::Tick() {
    asset_ = AssetStore::Load(path_, type_);
    Complete();
}

Asset AssetStore::Load(std::string_view path, AssetClass type) {
    StoreState& state = State();
    if (auto it = state.loaded.find(path); it != state.loaded.end()) {
        if (it->second.valid()) return type == AssetClass::None || it->second.type() == type ? it->second : Asset{};
        state.loaded.erase(it);  // a template destroyed by someone else is read again
    }
    auto file = engine::Resources::FindFile(path);
    if (!file) return {};
    const AssetClass cls = ClassOfFile(*file);
    if (type != AssetClass::None && type != cls) return {};
    Asset asset = ReadFile(path, *file, cls, state);
    if (asset) state.loaded.emplace(std::string(path), asset);
    return asset;
}

std::shared_ptr<AssetLoadOperation> AssetStore::LoadAsync(std::string_view path, AssetClass type) {
    auto op = std::make_shared<AssetLoadOperation>();
    op->path_ = std::string(path);
    op->type_ = type;
    engine::AsyncOperation::Track(op);
    return op;
}

void AssetStore::Unload(const Asset& asset) {
    if (!asset) return;
    std::erase_if(State().loaded, [&](const auto& entry) { return entry.second == asset; });
}

std::shared_ptr<engine::AsyncOperation> AssetStore::UnloadUnused() {
    auto op = std::make_shared<UnloadUnusedOperation>();
    engine::AsyncOperation::Track(op);
    return op;
}

std::vector<Asset> AssetStore::AllLoaded() {
    std::vector<Asset> out;
    for (const auto& [path, asset] : State().loaded)
        if (asset) out.push_back(asset);
    return out;
}

void AssetStore::Clear() { State().loaded.clear(); }

void AssetStore::ClearWebCaches() { ++State().webCacheClears; }
void AssetStore::CollectGarbage() { ++State().garbageCollections; }
int AssetStore::webCacheClears() { return State().webCacheClears; }
int AssetStore::garbageCollections() { return State().garbageCollections; }

void AssetStore::RegisterComponent(std::string typeName, ComponentReader reader) {
    State().readers[std::move(typeName)] = std::move(reader);
}

}  // namespace tovrane
