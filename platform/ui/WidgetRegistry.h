#pragma once
// Widget kinds by their descriptor type name. The package loader asks this registry for every child's
// type; a new kind registers here and the loader needs no change.
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/JsonReader.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/PackageItem.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

struct WidgetProps {
    virtual ~WidgetProps() = default;
};

// Reads typed properties of one descriptor object: the checked JSON reader (a value of the wrong
// type is recorded as an error with the descriptor path; an absent one is simply absent) plus the
// toolkit's own kinds.
class PropReader : public engine::JsonReader {
public:
    // Resolves an item reference ("ui://…" or an item id of the package) to its URL, checking its type
    // when it is in the package being loaded. Answers none and sets the error otherwise.
    using ItemResolver = std::function<std::optional<std::string>(std::string_view ref, PackageItemType type,
                                                                  std::string& error)>;

    PropReader(const nlohmann::json& object, std::string path, std::vector<std::string>& errors,
               const ItemResolver* resolver = nullptr);

    std::optional<Vector2> Vec2(std::string_view key);
    // "#RRGGBB" or "#RRGGBBAA".
    std::optional<Color> ColorValue(std::string_view key);
    std::optional<std::string> ItemURL(std::string_view key, PackageItemType type);

    template <class E>
    std::optional<E> Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names) {
        auto text = String(key);
        if (!text) return std::nullopt;
        for (const auto& [name, value] : names) {
            if (name == *text) return value;
        }
        std::string known;
        for (const auto& [name, value] : names) known.append(known.empty() ? "" : ", ").append(name);
        Error(key, "'" + *text + "' is not one of " + known);
        return std::nullopt;
    }

private:
    const ItemResolver* resolver_;
};

struct WidgetKind {
    std::string typeName;
    // Made from a component item of the package (children name it with "src"); the item's "extension"
    // must be this type name.
    bool fromComponent = false;
    std::function<GObjectPtr()> create;
    // Whether an object (a registered binding class, say) is of this kind.
    std::function<bool(const GObject&)> accepts;
    // Both may be empty: a kind without properties of its own.
    std::function<std::shared_ptr<const WidgetProps>(PropReader&)> parse;
    std::function<void(GObject&, const WidgetProps&)> apply;
};

class WidgetRegistry {
public:
    // Holds the built-in kinds from the start.
    static WidgetRegistry& Instance();

    // Replaces a kind of the same name.
    void Register(WidgetKind kind);
    std::shared_ptr<const WidgetKind> Find(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

private:
    WidgetRegistry();

    std::unordered_map<std::string, std::shared_ptr<const WidgetKind>> kinds_;
};

// A kind whose objects are T and whose properties are P, applied by a function for T or a base of T.
template <class T, class P, class A>
WidgetKind MakeWidgetKind(std::string typeName, bool fromComponent, P (*parse)(PropReader&),
                          void (*apply)(A&, const P&)) {
    static_assert(std::is_base_of_v<A, T>);
    WidgetKind kind;
    kind.typeName = std::move(typeName);
    kind.fromComponent = fromComponent;
    kind.create = [] { return std::make_shared<T>(); };
    kind.accepts = [](const GObject& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    kind.parse = [parse](PropReader& reader) -> std::shared_ptr<const WidgetProps> {
        return std::make_shared<P>(parse(reader));
    };
    // The loader applies a kind only to objects it accepts, so the cast is safe.
    kind.apply = [apply](GObject& object, const WidgetProps& props) {
        apply(static_cast<A&>(static_cast<T&>(object)), static_cast<const P&>(props));
    };
    return kind;
}

template <class T>
WidgetKind MakeWidgetKind(std::string typeName, bool fromComponent) {
    WidgetKind kind;
    kind.typeName = std::move(typeName);
    kind.fromComponent = fromComponent;
    kind.create = [] { return std::make_shared<T>(); };
    kind.accepts = [](const GObject& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    return kind;
}

void RegisterBuiltinWidgets(WidgetRegistry& registry);

}  // namespace tovrane::ui
