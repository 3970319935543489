#pragma once
// The objects a load hands over, and `Asset`, the one handle that holds any of them.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"
#include "services/asset/AssetKind.h"

namespace tovrane {

// A text file of the packaged resources: its text and the same content as raw bytes.
struct TextAsset {
    std::string name;
    std::string text;
    std::vector<std::uint8_t> bytes() const { return {text.begin(), text.end()}; }
};

struct Font {
    std::string name;
};

struct VideoClip {
    std::string name;
};

struct AnimController {
    std::string name;
    std::vector<std::string> states;
};

// A data object: a named JSON record.
struct DataAsset {
    std::string name;
    nlohmann::json data;
};

// The engine type of a loaded object; None stands for "any type" when a load names it.
enum class AssetClass { None, GameObject, Sprite, Texture, AudioClip, TextAsset, Material, Shader, Font, VideoClip, AnimController, DataAsset };

template <class T>
struct AssetTraits;  // what a load of T hands over: Ptr, and its class
#define TOVRANE_ASSET_TRAITS(Type, Class)                      \
    template <>                                                \
    struct AssetTraits<Type> {                                 \
        using Ptr = std::shared_ptr<Type>;                     \
        static constexpr AssetClass kClass = AssetClass::Class; \
    };
TOVRANE_ASSET_TRAITS(engine::Sprite, Sprite)
TOVRANE_ASSET_TRAITS(engine::Texture, Texture)
TOVRANE_ASSET_TRAITS(engine::AudioClip, AudioClip)
TOVRANE_ASSET_TRAITS(TextAsset, TextAsset)
TOVRANE_ASSET_TRAITS(engine::Material, Material)
TOVRANE_ASSET_TRAITS(engine::Shader, Shader)
TOVRANE_ASSET_TRAITS(Font, Font)
TOVRANE_ASSET_TRAITS(VideoClip, VideoClip)
TOVRANE_ASSET_TRAITS(AnimController, AnimController)
TOVRANE_ASSET_TRAITS(DataAsset, DataAsset)
#undef TOVRANE_ASSET_TRAITS
template <>
struct AssetTraits<engine::GameObject> {
    using Ptr = engine::GameObject*;
    static constexpr AssetClass kClass = AssetClass::GameObject;
};

template <class T>
using AssetPtr = typename AssetTraits<T>::Ptr;

// Holds a template scene object for as long as some Asset refers to it; the last one destroys it.
struct TemplateRef {
    engine::Handle<engine::GameObject> object;
    explicit TemplateRef(engine::GameObject* obj) : object(obj) {}
    TemplateRef(const TemplateRef&) = delete;
    TemplateRef& operator=(const TemplateRef&) = delete;
    ~TemplateRef();
};

// A loaded object of any class, or none. Copies share the object.
class Asset {
public:
    Asset() = default;
    template <class T>
    static Asset From(std::shared_ptr<T> obj) {
        Asset a;
        if (obj) a.value_ = std::move(obj);
        return a;
    }
    static Asset FromTemplate(std::shared_ptr<TemplateRef> ref);
    // A scene object the asset does not own (a copy made for the caller).
    static Asset FromObject(engine::GameObject* obj);

    AssetClass type() const;
    // False for none, and for a template whose scene object is gone.
    bool valid() const;
    explicit operator bool() const { return valid(); }
    bool Is(AssetClass c) const { return valid() && type() == c; }

    // The object as T; none when absent or of another class.
    template <class T>
    AssetPtr<T> As() const {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            if (auto* ref = std::get_if<std::shared_ptr<TemplateRef>>(&value_)) return *ref ? (*ref)->object.Get() : nullptr;
            auto* obj = std::get_if<engine::Handle<engine::GameObject>>(&value_);
            return obj ? obj->Get() : nullptr;
        } else {
            auto* p = std::get_if<std::shared_ptr<T>>(&value_);
            return p ? *p : nullptr;
        }
    }
    // How many holders share the object (0 for none).
    long useCount() const;
    // Same object.
    bool operator==(const Asset& o) const { return identity() == o.identity() && identity() != nullptr; }

private:
    const void* identity() const;

    std::variant<std::monostate, std::shared_ptr<TemplateRef>, std::shared_ptr<engine::Texture>,
                 std::shared_ptr<engine::AudioClip>, std::shared_ptr<TextAsset>, std::shared_ptr<engine::Material>,
                 std::shared_ptr<engine::Shader>, std::shared_ptr<Font>, std::shared_ptr<VideoClip>,
                 std::shared_ptr<AnimController>, std::shared_ptr<DataAsset>, engine::Handle<engine::GameObject>,
                 std::shared_ptr<engine::Sprite>>
        value_;
};

}  // namespace tovrane
