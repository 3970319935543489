/*
 * Implements the Asset handle by looking at which variant alternative is stored. Templates are
 * shared through TemplateRef, whose end destroys the scene object, while plain scene objects are
 * held by a non-owning handle. Validity, use count and identity therefore treat these two apart.
 */
#include "services/asset/AssetObjects.h"

namespace tovrane {

std::string_view AssetKindName(AssetKind kind) {
    // Indexed by the enum's numeric value, so the order must follow AssetKind. Aliases print the
    // main name: Instance is 3 and gives "Clone".
    static constexpr std::string_view names[] = {"Generic", "Object", "Template", "Clone",  "Sprite",
                                                 "Texture", "Audio",  "TextData", "Material", "Shader",
                                                 "Font",    "Video",  "AnimController", "DataAsset"};
    return IsAssetKind(kind) ? names[static_cast<int>(kind)] : std::string_view("None");
}

TemplateRef::~TemplateRef() {
    // The handle yields null if the scene object has already been destroyed, and then nothing is
    // left to do.
    if (engine::GameObject* obj = object.Get()) engine::Object::DestroyImmediate(obj);
}

Asset Asset::FromTemplate(std::shared_ptr<TemplateRef> ref) {
    Asset a;
    if (ref) a.value_ = std::move(ref);
    return a;
}

Asset Asset::FromObject(engine::GameObject* obj) {
    Asset a;
    if (obj) a.value_ = engine::Handle<engine::GameObject>(obj);
    return a;
}

AssetClass Asset::type() const {
    // Must stay in the order of the variant's alternatives. Index 1 (template) and index 11 (plain
    // scene object) both give GameObject, and index 12 gives Sprite.
    static constexpr AssetClass byIndex[] = {
        AssetClass::None,     AssetClass::GameObject, AssetClass::Texture,   AssetClass::AudioClip,
        AssetClass::TextAsset, AssetClass::Material,  AssetClass::Shader,    AssetClass::Font,
        AssetClass::VideoClip, AssetClass::AnimController, AssetClass::DataAsset, AssetClass::GameObject,
        AssetClass::Sprite};
    return byIndex[value_.index()];
}

bool Asset::valid() const {
    if (value_.index() == 0) return false;
    if (auto* ref = std::get_if<std::shared_ptr<TemplateRef>>(&value_)) return *ref && (*ref)->object.Alive();
    if (auto* obj = std::get_if<engine::Handle<engine::GameObject>>(&value_)) return obj->Alive();
    // The other alternatives are stored only when non-null, so holding one is enough.
    return true;
}

long Asset::useCount() const {
    return std::visit(
        [](const auto& v) -> long {
            using V = std::decay_t<decltype(v)>;
            // A scene object handle shares no ownership, so it counts 0 like an empty asset.
            if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, engine::Handle<engine::GameObject>>)
                return 0;
            else
                return v.use_count();
        },
        value_);
}

const void* Asset::identity() const {
    return std::visit(
        [](const auto& v) -> const void* {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<V, engine::Handle<engine::GameObject>>)
                return static_cast<const void*>(v.Get());
            else
                return static_cast<const void*>(v.get());
        },
        value_);
}

}  // namespace tovrane
