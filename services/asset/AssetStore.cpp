/*
 * Turns a resource path into a typed asset, reading its file once and answering later loads from a
 * map keyed by path. Load looks in the map, then finds the file, takes the class from the
 * extension and calls ReadFile, which builds simple kinds itself and passes JSON kinds to
 * ReadJsonAsset. JSON faults gather in one list, and a single fault rejects the whole asset.
 * Templates are built as real scene objects under one inactive root. The loaded assets, that root
 * and the component readers sit in one StoreState, reached through State(), which drops the assets
 * when the current engine changes.
 */
#include "services/asset/AssetStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "framework/log/LogUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Resources.h"

namespace tovrane {

namespace {
namespace fs = std::filesystem;

constexpr const char* kTemplateRootName = "[AssetTemplates]";
// Far deeper than any real template; a file nested past it would exhaust the stack while read.
constexpr int kMaxTemplateDepth = 64;

// The readers are not reset with the rest when the engine changes, so a component type registered
// once stays known to later engines. The transparent comparator lets a string_view be looked up
// without building a string.
struct StoreState {
    std::uint64_t engineSerial = 0;
    std::map<std::string, Asset, std::less<>> loaded;
    // A handle and not a pointer, since the root can be destroyed while the store lives on;
    // TemplateRoot makes a new one when Get answers null.
    engine::Handle<engine::GameObject> templateRoot;
    std::map<std::string, AssetStore::ComponentReader, std::less<>> readers;
    int webCacheClears = 0;
    int garbageCollections = 0;
};

StoreState& State() {
    static StoreState state;
    // Objects of an engine that is gone cannot be handed out again, even to a new engine made at
    // the old one's address.
    const engine::Engine* current = engine::Engine::Current();
    // Having no engine counts as serial 0, so the loss of an engine is a change too and drops what
    // was loaded under it.
    const std::uint64_t serial = current ? current->serial() : 0;
    if (state.engineSerial != serial) {
        // Stored before the clearing, so that a call of State() made while the assets are being
        // destroyed would not begin a second clearing.
        state.engineSerial = serial;
        state.loaded.clear();
        state.templateRoot.Reset();
        state.webCacheClears = 0;
        state.garbageCollections = 0;
    }
    return state;
}

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Only the last extension counts, in any letter case: "Icon.PNG" is a texture and "a.b.prefab" a
// template. Whatever matches nothing, a name without an extension included, is a text asset, so
// the answer is never None.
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

// Up to this many faults of one file are logged, each with its path inside the file.
constexpr std::size_t kMaxReportedFaults = 10;

// The fallback stands when Floats gives no value. Callers mostly pass the field's present value,
// so an entry needs to name just the fields that differ from it.
engine::Vector3 ReadVector3(engine::JsonReader& r, const char* key, engine::Vector3 fallback) {
    auto v = r.Floats(key, 3, "[x, y, z]");
    return v ? engine::Vector3{(*v)[0], (*v)[1], (*v)[2]} : fallback;
}

engine::Vector2 ReadVector2(engine::JsonReader& r, const char* key, engine::Vector2 fallback) {
    auto v = r.Floats(key, 2, "[x, y]");
    return v ? engine::Vector2{(*v)[0], (*v)[1]} : fallback;
}

engine::Color ReadColor(engine::JsonReader& r, engine::Color fallback) {
    auto v = r.Floats("color", 4, "[r, g, b, a]");
    return v ? engine::Color{(*v)[0], (*v)[1], (*v)[2], (*v)[3]} : fallback;
}

// Serves the sprite, text and mesh renderers alike. An entry without a material leaves the one the
// component was made with.
void ReadRenderer(engine::Renderer& renderer, engine::JsonReader& r) {
    renderer.sortingOrder = r.Int("sortingOrder").value_or(renderer.sortingOrder);
    renderer.sortingLayerName = r.String("sortingLayer").value_or(renderer.sortingLayerName);
    if (r.Has("material")) {
        engine::JsonReader m = r.Member("material");
        auto material = std::make_shared<engine::Material>();
        auto name = m.String("name");
        // The name can be missing in two ways: the key is absent, or it is there but String gives
        // no value. Only the first is reported here; ReadComponent treats its type the same way.
        if (!name && !m.Has("name")) m.Fail("a material needs a name");
        material->name = name.value_or("");
        material->shader = m.String("shader").value_or("");
        material->renderQueue = m.Int("renderQueue").value_or(-1);
        renderer.material = std::move(material);
    }
}

// Adds the component first and fills it afterwards, so a fault can leave a half-filled one on the
// object. ReadTemplate then drops the whole object, so no caller gets to see it.
void ReadComponent(engine::GameObject& obj, engine::JsonReader r, StoreState& state) {
    if (!r.node().is_object()) return r.Fail("a component is not an object");
    auto type = r.String("type");
    if (!type) {
        if (!r.Has("type")) r.Fail("a component needs a type");
        return;
    }
    if (*type == "SpriteRenderer") {
        auto* renderer = obj.AddComponent<engine::SpriteRenderer>();
        ReadRenderer(*renderer, r);
        renderer->color = ReadColor(r, renderer->color);
        // The size belongs to the sprite, so an entry that gives a size but no sprite name has its
        // size ignored.
        if (auto name = r.String("sprite")) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::move(*name);
            sprite->size = ReadVector2(r, "size", sprite->size);
            renderer->sprite = std::move(sprite);
        }
    } else if (*type == "TextMesh") {
        auto* text = obj.AddComponent<engine::TextMesh>();
        ReadRenderer(*text, r);
        text->color = ReadColor(r, text->color);
        text->text = r.String("text").value_or("");
        text->characterSize = r.Float("characterSize").value_or(text->characterSize);
    } else if (*type == "MeshRenderer") {
        ReadRenderer(*obj.AddComponent<engine::MeshRenderer>(), r);
    } else if (*type == "BoxCollider") {
        auto* box = obj.AddComponent<engine::BoxCollider>();
        box->center = ReadVector3(r, "center", box->center);
        box->size = ReadVector3(r, "size", box->size);
    } else if (*type == "BoxCollider2D") {
        auto* box = obj.AddComponent<engine::BoxCollider2D>();
        box->offset = ReadVector2(r, "offset", box->offset);
        box->size = ReadVector2(r, "size", box->size);
    } else if (*type == "SortingGroup") {
        auto* group = obj.AddComponent<engine::SortingGroup>();
        group->sortingOrder = r.Int("sortingOrder").value_or(0);
        group->sortingLayerName = r.String("sortingLayer").value_or(group->sortingLayerName);
    } else if (auto it = state.readers.find(*type); it != state.readers.end()) {
        // Reached after the built-in names, so a reader registered as "BoxCollider" is not called.
        // A reader that answers false adds a fault, which rejects the whole template, unlike an
        // unknown type, which is only logged.
        if (!it->second(obj, r.node())) r.Fail("component \"" + *type + "\" was refused");
    } else {
        // An unknown component leaves the rest of the template usable.
        LogUtil::LogWarningFormat("[AssetStore]Unknown Component: {0} On {1}", *type, obj.name());
    }
}

// Fills an object that already exists and calls itself for each child. The template's own object
// is depth 0, so children down to depth 64 are read and one at depth 65 is a fault.
void ReadObject(engine::GameObject& obj, engine::JsonReader r, StoreState& state, int depth = 0) {
    if (!r.node().is_object()) return r.Fail("an object entry is not a JSON object");
    if (depth > kMaxTemplateDepth) return r.Fail("children nested too deep");
    // Set before the components are read, because the warning about an unknown component prints
    // the object's name.
    if (auto name = r.String("name")) obj.SetName(*name);
    obj.SetTag(r.String("tag").value_or(obj.tag()));
    obj.SetLayer(r.Int("layer", 0, 31).value_or(obj.layer()));
    auto& t = obj.transform();
    t.SetLocalPosition(ReadVector3(r, "position", t.localPosition()));
    t.SetLocalEulerAngles(ReadVector3(r, "rotation", engine::Vector3::zero()));
    t.SetLocalScale(ReadVector3(r, "scale", t.localScale()));
    if (r.Has("components")) {
        engine::JsonReader list = r.Member("components");
        if (!list.node().is_array()) {
            r.Error("components", "expected an array");
        } else {
            for (std::size_t i = 0; i < list.node().size(); ++i) ReadComponent(obj, list.Item(i), state);
        }
    }
    if (r.Has("children")) {
        engine::JsonReader list = r.Member("children");
        if (!list.node().is_array()) {
            r.Error("children", "expected an array");
        } else {
            // Each child is created under its parent before its entry is read, so it is destroyed
            // with the template if the entry fails. It keeps the name "GameObject" when the entry
            // gives none.
            for (std::size_t i = 0; i < list.node().size(); ++i)
                ReadObject(*engine::GameObject::Create("GameObject", &obj), list.Item(i), state, depth + 1);
        }
    }
    // Left to the end, when components and children are in place. An entry without the key is set
    // active.
    obj.SetActive(r.Bool("active").value_or(true));
}

// Makes the root on first use, and again if the earlier one has been destroyed. It is set inactive
// before a template is put under it.
engine::GameObject* TemplateRoot(StoreState& state) {
    if (auto* root = state.templateRoot.Get()) return root;
    // Inactive and kept across loads: templates get no frame notices and outlive scene switches.
    auto* root = engine::GameObject::Create(kTemplateRootName);
    root->SetActive(false);
    engine::Object::DontDestroyOnLoad(root);
    state.templateRoot = root;
    return root;
}

// ReadObject works on a copy of r, but copies add to the same list of errors, so the check after
// it sees faults from any depth. The object starts with the file's name, which a name in the JSON
// replaces.
Asset ReadTemplate(const std::string& name, engine::JsonReader r, StoreState& state) {
    auto* obj = engine::GameObject::Create(name, TemplateRoot(state));
    auto ref = std::make_shared<TemplateRef>(obj);
    ReadObject(*obj, r, state);
    // A template with a fault is not handed out; dropping ref destroys what was built of it.
    if (!r.errors().empty()) return {};
    return Asset::FromTemplate(std::move(ref));
}

// Reading goes on past a fault with default values, so one run can report several. The asset built
// that way is thrown away: a material with a faulty renderQueue is not handed out with -1 in its
// place.
Asset ReadJsonAsset(std::string_view path, const std::string& name, const std::string& text, AssetClass cls,
                    StoreState& state) {
    std::vector<std::string> errors;
    std::string error;
    // Depth is checked before the tree exists: the tree's copies and walks recurse once per level.
    auto parsed = engine::ParseJson(text, error);
    if (!parsed) errors.push_back(error);
    Asset asset;
    if (parsed) {
        engine::JsonReader r(*parsed, "", errors);
        switch (cls) {
            case AssetClass::GameObject: asset = ReadTemplate(name, r, state); break;
            case AssetClass::Material: {
                auto m = std::make_shared<engine::Material>();
                m->name = r.String("name").value_or(name);
                m->shader = r.String("shader").value_or("");
                m->renderQueue = r.Int("renderQueue").value_or(-1);
                asset = Asset::From(std::move(m));
                break;
            }
            case AssetClass::AnimController: {
                auto c = std::make_shared<AnimController>();
                c->name = r.String("name").value_or(name);
                if (r.Has("states")) {
                    const nlohmann::json& states = *r.Find("states");
                    bool ok = states.is_array();
                    // Every entry is checked before one is taken, as get<std::string>() throws on
                    // a value that is not a string. The loop ends at the first bad entry, so the
                    // array gives one error however many entries are wrong.
                    for (std::size_t i = 0; ok && i < states.size(); ++i) ok = states[i].is_string();
                    if (ok) {
                        for (const auto& s : states) c->states.push_back(s.get<std::string>());
                    } else {
                        r.Error("states", "expected an array of state names");
                    }
                }
                asset = Asset::From(std::move(c));
                break;
            }
            // Moved, not copied: the document can be large.
            case AssetClass::DataAsset:
                // Accepts any document that parses, whatever its shape. The move takes the content
                // out of *parsed, so nothing after this may read the document.
                asset = Asset::From(std::make_shared<DataAsset>(DataAsset{name, std::move(*parsed)}));
                break;
            default: break;
        }
    }
    if (errors.empty()) return asset;
    for (std::size_t i = 0; i < errors.size() && i < kMaxReportedFaults; ++i)
        LogUtil::LogErrorFormat("[AssetStore]Malformed Asset: {0} Error: {1}", path, errors[i]);
    // With 12 faults, the first 10 get a line each and this one reports 2 more.
    if (errors.size() > kMaxReportedFaults)
        LogUtil::LogErrorFormat("[AssetStore]Malformed Asset: {0} Error: {1} more faults", path,
                                errors.size() - kMaxReportedFaults);
    return {};
}

// Textures, fonts, videos and shaders take only their name from the file, without its content
// being read here. Audio is decoded, text is kept as it stands, and the remaining classes are
// parsed as JSON.
Asset ReadFile(std::string_view path, const fs::path& file, AssetClass cls, StoreState& state) {
    const std::string name = file.stem().string();
    switch (cls) {
        case AssetClass::Texture: {
            auto t = std::make_shared<engine::Texture>();
            t->name = name;
            return Asset::From(std::move(t));
        }
        case AssetClass::AudioClip: {
            auto text = engine::Files::ReadFile(file);
            // This reason is logged when the file cannot be read; otherwise Decode is given the
            // same variable for its own.
            std::string error = "unreadable";
            std::shared_ptr<engine::AudioClip> clip;
            if (text) clip = engine::AudioClip::Decode(name, std::vector<std::uint8_t>(text->begin(), text->end()), error);
            if (!clip) {
                // A warning: the loader's missing-asset error is the one error line of this path.
                LogUtil::LogWarningFormat("[AssetStore]Malformed Asset: {0} Error: {1}", path, error);
                return {};
            }
            clip->file = file.string();
            return Asset::From(std::move(clip));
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
    auto text = engine::Files::ReadFile(file);
    if (!text) {
        LogUtil::LogErrorFormat("[AssetStore]Read Asset Failed: {0}", path);
        return {};
    }
    if (cls == AssetClass::TextAsset) return Asset::From(std::make_shared<TextAsset>(TextAsset{name, std::move(*text)}));
    return ReadJsonAsset(path, name, *text, cls, state);
}

class UnloadUnusedOperation : public engine::AsyncOperation {
    void Tick() override {
        auto& loaded = State().loaded;
        // The map's entry is itself one reference, so a count of 2 means someone outside still
        // holds the asset. Counting happens in the tick, so an asset let go after UnloadUnused was
        // called is dropped as well.
        std::erase_if(loaded, [](const auto& entry) { return entry.second.useCount() <= 1; });
        Complete();
    }
};
}  // namespace

// The whole load runs inside this one tick. The result is stored before Complete, so whoever is
// told of the completion finds it in place.
void AssetLoadOperation::Tick() {
    asset_ = AssetStore::Load(path_, type_);
    Complete();
}

Asset AssetStore::Load(std::string_view path, AssetClass type) {
    StoreState& state = State();
    if (auto it = state.loaded.find(path); it != state.loaded.end()) {
        // An entry of another class gives nothing but stays in the map: asking for a loaded
        // texture as a material answers empty, and the next texture load still finds it.
        if (it->second.valid()) return type == AssetClass::None || it->second.type() == type ? it->second : Asset{};
        state.loaded.erase(it);  // a template destroyed by someone else is read again
    }
    auto file = engine::Resources::FindFile(path);
    if (!file) return {};
    const AssetClass cls = ClassOfFile(*file);
    // Compared before the file is read, so asking for the wrong class costs no read and writes no
    // log line here.
    if (type != AssetClass::None && type != cls) return {};
    Asset asset = ReadFile(path, *file, cls, state);
    // A failed read is not stored, so the next load of the path tries the file again.
    if (asset) state.loaded.emplace(std::string(path), asset);
    return asset;
}

// The path is copied because the caller's view may be gone by the tick. Even a path already loaded
// has its asset only after that tick.
std::shared_ptr<AssetLoadOperation> AssetStore::LoadAsync(std::string_view path, AssetClass type) {
    auto op = std::make_shared<AssetLoadOperation>();
    op->path_ = std::string(path);
    op->type_ = type;
    engine::AsyncOperation::Track(op);
    return op;
}

void AssetStore::Unload(const Asset& asset) {
    if (!asset) return;
    // Searches by asset and not by path, so it walks the whole map and removes the entry under
    // whichever path it stands.
    std::erase_if(State().loaded, [&](const auto& entry) { return entry.second == asset; });
}

std::shared_ptr<engine::AsyncOperation> AssetStore::UnloadUnused() {
    auto op = std::make_shared<UnloadUnusedOperation>();
    engine::AsyncOperation::Track(op);
    return op;
}

// The order is that of the paths, since the map is sorted. The copies count as holders, so
// UnloadUnused keeps these assets while the vector lives.
std::vector<Asset> AssetStore::AllLoaded() {
    std::vector<Asset> out;
    for (const auto& [path, asset] : State().loaded)
        if (asset) out.push_back(asset);
    return out;
}

// The template root, the registered readers and the counters stay.
void AssetStore::Clear() { State().loaded.clear(); }

// This and the next function only count their calls; the counts return to 0 when State() meets
// another engine.
void AssetStore::ClearWebCaches() { ++State().webCacheClears; }
void AssetStore::CollectGarbage() { ++State().garbageCollections; }
int AssetStore::webCacheClears() { return State().webCacheClears; }
int AssetStore::garbageCollections() { return State().garbageCollections; }

// A second reader for the same name replaces the first. Templates already loaded keep what the
// earlier one built.
void AssetStore::RegisterComponent(std::string typeName, ComponentReader reader) {
    State().readers[std::move(typeName)] = std::move(reader);
}

}  // namespace tovrane
