/*
 * Builds a package from its JSON descriptor in two passes. The first reads each item's head and
 * indexes it by id; the second parses the bodies, so an item can refer to one that stands later in
 * the list. Parsing a component records which local components its children use, and the cycle
 * check then walks these records. Most faults add an error line and let the work go on, so that
 * one run reports many of them. A package comes out only if the error list is empty at the end.
 */
#include "platform/ui/PackageLoader.h"

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/ui/LoaderParts.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/WidgetRegistry.h"

namespace tovrane::ui {

namespace {

using nlohmann::json;

// Compares plain ASCII ranges, so the result doesn't depend on the locale, and the bytes of a
// non-ASCII UTF-8 letter are refused.
bool IsIdChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

bool ValidId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id) {
        if (!IsIdChar(c)) return false;
    }
    return true;
}

std::string_view WithArticle(PackageItemType type) {
    switch (type) {
        case PackageItemType::Component:
            return "a component";
        case PackageItemType::Image:
            return "an image";
        case PackageItemType::Sound:
            return "a sound";
        case PackageItemType::Font:
            return "a font";
    }
    return "?";
}

// What the first pass learns of an item, enough to resolve references to it before its body is
// parsed. `source` points into the descriptor, which must outlive the loader's run. `path` is the
// place that leads the item's error lines.
struct ItemHead {
    PackageItemType type = PackageItemType::Component;
    std::string id;
    std::string name;
    std::string extension;
    const json* source = nullptr;
    std::string path;
};

// Holds the state of a single load. The ids, heads and uses add up during Run, so each descriptor
// needs a new Loader.
class Loader {
public:
    Loader(std::vector<std::string>& errors) : errors_(errors) {}

    std::shared_ptr<UIPackage> Run(const json& root, const std::string& path);

private:
    void Error(const std::string& where, const std::string& message) {
        errors_.push_back(where + ": " + message);
    }
    std::optional<std::string> Resolve(std::string_view ref, PackageItemType type, std::string& error,
                                       const ItemHead** local);
    ObjectProps ParseCommon(PropReader& reader);
    std::shared_ptr<const ComponentDesc> ParseComponent(const ItemHead& head);
    void ParseChild(const json& node, const std::string& where, const ItemHead& owner, ComponentDesc& desc);
    void CheckCycles();

    // The caller's own list, which must outlive the loader.
    std::vector<std::string>& errors_;
    std::string packageId_;
    // Complete before any component is parsed and unchanged after that, so the ItemHead pointers
    // that Resolve hands out stay valid.
    std::vector<ItemHead> heads_;
    // Item id to its index in heads_. An index still holds when the vector grows during the first
    // pass; a pointer would not.
    std::unordered_map<std::string, std::size_t> byId_;
    std::unordered_map<std::string, std::vector<std::string>> uses_;  // component id → component ids it holds
    // Readers are given the address of this member, so it must be set before the second pass
    // creates them.
    PropReader::ItemResolver resolver_;
};

// Turns a reference into a full item URL. A bare id and the full URL of the same item in this
// package both come out as the same URL. `local` is set only when the item was found here and has
// the wanted type; for another package's URL it keeps the caller's value, which is how ParseChild
// tells the two apart.
std::optional<std::string> Loader::Resolve(std::string_view ref, PackageItemType type, std::string& error,
                                           const ItemHead** local) {
    std::string_view itemId = ref;
    if (ref.starts_with(UIPackage::kURLPrefix)) {
        const std::string_view rest = ref.substr(UIPackage::kURLPrefix.size());
        if (rest.size() <= UIPackage::kIdLength || rest.substr(0, UIPackage::kIdLength) != packageId_) {
            // Another package's item: it is checked when the object is made, as that package may load later.
            return std::string(ref);
        }
        // A URL has no separator between package id and item id; the fixed length of the package
        // id is what splits them.
        itemId = rest.substr(UIPackage::kIdLength);
    }
    auto it = byId_.find(std::string(itemId));
    if (it == byId_.end()) {
        error = "no item '" + std::string(itemId) + "' in this package";
        return std::nullopt;
    }
    const ItemHead& head = heads_[it->second];
    if (head.type != type) {
        error = "item '" + head.id + "' (" + head.name + ") is " + std::string(WithArticle(head.type)) +
                ", not " + std::string(WithArticle(type));
        return std::nullopt;
    }
    if (local != nullptr) *local = &head;
    return std::string(UIPackage::kURLPrefix) + packageId_ + head.id;
}

// An absent grid is fine and gives none without an error. A present one must be an array of
// exactly four numbers from 0 to 1e6: [4, 4, 24, 24] is taken, while [4, 4, 24] or [4, -1, 24, 24]
// gives an error line and none.
std::optional<std::array<float, 4>> ParseScale9Grid(const nlohmann::json& item, PropReader& r) {
    auto it = item.find("scale9Grid");
    if (it == item.end()) return std::nullopt;
    std::array<float, 4> grid{};
    bool ok = it->is_array() && it->size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) {
        const auto& v = (*it)[i];
        // The number test comes first because get<double>() throws on a value such as a string.
        // Once ok is false the loop ends, so later entries aren't read.
        ok = v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1e6;
        if (ok) grid[i] = v.get<float>();
    }
    if (!ok) {
        r.Error("scale9Grid", "expected four numbers [x, y, width, height], none negative");
        return std::nullopt;
    }
    return grid;
}

// Absent properties stay empty, so the object keeps its defaults. A value out of range is reported
// but still stored, which does no harm as any error line stops the package from being made.
ObjectProps Loader::ParseCommon(PropReader& r) {
    ObjectProps p;
    p.position = r.Vec2("xy");
    p.size = r.Vec2("size");
    if (p.size && (p.size->x < 0.0f || p.size->y < 0.0f)) r.Error("size", "must not be negative");
    p.pivot = r.Vec2("pivot");
    p.pivotAsAnchor = r.Bool("pivotAsAnchor").value_or(false);
    p.scale = r.Vec2("scale");
    p.alpha = r.Float("alpha");
    if (p.alpha && (*p.alpha < 0.0f || *p.alpha > 1.0f)) r.Error("alpha", "must be within 0..1");
    p.visible = r.Bool("visible");
    p.touchable = r.Bool("touchable");
    p.routing = r.Enum<InputRouting>(
        "inputRouting",
        {{"pass", InputRouting::Pass}, {"stop", InputRouting::Stop}, {"ignore", InputRouting::Ignore}});
    p.sortingOrder = r.Int("sortingOrder");
    if (p.sortingOrder && *p.sortingOrder < 0) r.Error("sortingOrder", "must not be negative");
    return p;
}

// Adds one node to desc.children, or none when the entry is not an object or its type is missing
// or unknown. Those cases return early because everything after them needs the kind. A bad src
// doesn't return, so the rest of the child is still checked.
void Loader::ParseChild(const json& node, const std::string& where, const ItemHead& owner,
                        ComponentDesc& desc) {
    if (!node.is_object()) {
        Error(where, "expected an object");
        return;
    }
    // This reader serves only to fetch the name. The second one carries the name in its place, so
    // later errors read like "children[0](btn_ok)" and not just "children[0]".
    PropReader r(node, where, errors_, &resolver_);
    NodeDesc out;
    out.name = r.String("name").value_or("");
    const std::string at = out.name.empty() ? where : where + "(" + out.name + ")";
    PropReader reader(node, at, errors_, &resolver_);
    auto type = reader.String("type");
    if (!type) {
        // This line is for an absent key only; a type that is there but gave no string ends the
        // child without a "missing type" line.
        if (!reader.Has("type")) Error(at, "missing type");
        return;
    }
    out.kind = WidgetRegistry::Instance().Find(*type);
    if (!out.kind) {
        std::string known;
        for (const auto& name : WidgetRegistry::Instance().TypeNames())
            known.append(known.empty() ? "" : ", ").append(name);
        Error(at + ".type", "unknown type '" + *type + "' (known: " + known + ")");
        return;
    }
    out.props = ParseCommon(reader);
    if (out.kind->fromComponent) {
        auto src = reader.String("src");
        if (!src || src->empty()) {
            Error(at + ".src", "a '" + *type + "' child needs the component item it is made from");
        } else {
            std::string error;
            const ItemHead* local = nullptr;
            auto url = Resolve(*src, PackageItemType::Component, error, &local);
            if (!url) {
                // A local item's extension must equal the child's type: an item made as a "button"
                // can't stand under a child of type "component". For an item of another package
                // `local` is still null, so this test is passed over.
                Error(at + ".src", error);
            } else if (local != nullptr && local->extension != *type) {
                Error(at + ".src", "child of the wrong kind: item '" + local->id + "' (" + local->name +
                                       ") is made as a '" + local->extension + "', not a '" + *type + "'");
            } else {
                out.src = *url;
                // Records an edge for CheckCycles. Only items of this package give one, since only
                // they have a head here.
                if (local != nullptr) uses_[owner.id].push_back(local->id);
            }
        }
    }
    out.group = reader.String("group").value_or("");
    if (out.kind->parse) out.widget = out.kind->parse(reader);
    desc.children.push_back(std::move(out));
}

// The result is never null, even after an error, because Run reads the size through it straight
// away.
std::shared_ptr<const ComponentDesc> Loader::ParseComponent(const ItemHead& head) {
    const json& item = *head.source;
    PropReader r(item, head.path, errors_, &resolver_);
    auto desc = std::make_shared<ComponentDesc>();
    auto size = r.Vec2("size");
    if (size && (size->x < 0.0f || size->y < 0.0f)) r.Error("size", "must not be negative");
    desc->size = size.value_or(Vector2{});
    desc->opaque = r.Bool("opaque").value_or(true);
    desc->kind = WidgetRegistry::Instance().Find(head.extension);
    // An image or text kind, say, may be registered and still not be one a component can be made
    // as. Without a usable kind the rest is skipped, and the description returned holds little
    // more than its size.
    if (!desc->kind || !desc->kind->fromComponent) {
        Error(head.path + ".extension", "'" + head.extension + "' is not a kind a component can be made as");
        return desc;
    }
    if (desc->kind->parse) desc->widget = desc->kind->parse(r);

    // The const operator[] of this JSON library requires the key to exist, so contains() has to
    // come first here and in the blocks below.
    if (item.contains("children")) {
        const json& children = item["children"];
        if (!children.is_array()) {
            Error(head.path + ".children", "expected an array");
        } else {
            for (std::size_t i = 0; i < children.size(); ++i) {
                // ParseChild may add nothing, so the count before it tells whether back() is this
                // child. If children[0] is dropped, children[1] is stored at index 0 with
                // sourceIndex 1.
                const std::size_t before = desc->children.size();
                ParseChild(children[i], head.path + ".children[" + std::to_string(i) + "]", head, *desc);
                if (desc->children.size() > before) desc->children.back().sourceIndex = static_cast<int>(i);
            }
        }
    }
    // Runs after all children are in, as a group may stand later in the list than its members.
    // Every stored node has a kind, so other.kind can be read without a test.
    for (std::size_t i = 0; i < desc->children.size(); ++i) {
        const NodeDesc& node = desc->children[i];
        if (node.group.empty()) continue;
        bool found = false;
        for (const NodeDesc& other : desc->children) {
            found = found || (other.name == node.group && other.kind->typeName == "group");
        }
        if (!found) {
            Error(head.path + ".children[" + std::to_string(i) + "](" + node.name + ").group",
                  "child of the wrong kind: no group child named '" + node.group + "'");
        }
    }

    if (item.contains("controllers")) {
        const json& list = item["controllers"];
        // A value that isn't an array gives one error, and the loop condition then keeps the body
        // from running. The transitions below work the same way.
        if (!list.is_array()) Error(head.path + ".controllers", "expected an array");
        for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
            const std::string where = head.path + ".controllers[" + std::to_string(i) + "]";
            PropReader c(list[i], where, errors_);
            ControllerDesc out;
            out.name = c.String("name").value_or("");
            if (!list[i].is_object() || out.name.empty()) {
                Error(where, "a controller needs a name");
                continue;
            }
            if (list[i].contains("pages")) {
                const json& pages = list[i]["pages"];
                bool ok = pages.is_array();
                // All pages are checked before any is stored, because get<std::string>() throws on
                // a value that isn't a string.
                for (std::size_t p = 0; ok && p < pages.size(); ++p) ok = pages[p].is_string();
                if (!ok) {
                    Error(where + ".pages", "expected an array of page names");
                } else {
                    for (const auto& page : pages) out.pages.push_back(page.get<std::string>());
                }
            }
            desc->controllers.push_back(std::move(out));
        }
    }
    if (item.contains("transitions")) {
        const json& list = item["transitions"];
        if (!list.is_array()) Error(head.path + ".transitions", "expected an array");
        for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
            const std::string where = head.path + ".transitions[" + std::to_string(i) + "]";
            PropReader t(list[i], where, errors_);
            TransitionDesc out;
            out.name = t.String("name").value_or("");
            out.duration = t.Float("duration").value_or(0.0f);
            if (!list[i].is_object() || out.name.empty()) {
                Error(where, "a transition needs a name");
                continue;
            }
            if (out.duration < 0.0f) t.Error("duration", "must not be negative");
            desc->transitions.push_back(std::move(out));
        }
    }
    // Comes last, so it is handed a description whose children, controllers and transitions are
    // already in place.
    ParseComponentParts(item, head.path, *desc, errors_, resolver_);
    return desc;
}

// A depth-first walk over uses_. Open marks the components on the current path, Done those
// finished. Meeting an Open one again means a loop: visit returns false, and the component that
// led there reports it. With a holding b and b holding a, the walk goes a, b, a, so b gets the
// line "holds itself through 'a'". It then returns true, so a doesn't report the same loop again.
void Loader::CheckCycles() {
    // A component that holds itself, directly or through others, could never be made.
    enum class Mark { None, Open, Done };
    std::unordered_map<std::string, Mark> marks;
    std::function<bool(const std::string&)> visit = [&](const std::string& id) {
        Mark& mark = marks[id];
        if (mark == Mark::Open) return false;
        if (mark == Mark::Done) return true;
        mark = Mark::Open;
        // The inner calls may insert into uses_ while this list is being walked. That is fine for
        // an unordered_map, whose elements stay where they are when it grows.
        for (const auto& used : uses_[id]) {
            if (!visit(used)) {
                marks[id] = Mark::Done;
                Error(heads_[byId_[id]].path, "holds itself through '" + used + "'");
                return true;
            }
        }
        marks[id] = Mark::Done;
        return true;
    };
    // Starts from each component, since one that no other holds would otherwise not be reached.
    for (const auto& head : heads_) {
        if (head.type == PackageItemType::Component) visit(head.id);
    }
}

// Returns none at once if the root isn't an object or has no item array, as nothing more can be
// read then. Other faults are collected and decide the result at the end.
std::shared_ptr<UIPackage> Loader::Run(const json& root, const std::string& path) {
    if (!root.is_object()) {
        Error("(descriptor)", "expected a JSON object");
        return nullptr;
    }
    PropReader top(root, "(descriptor)", errors_);
    packageId_ = top.String("id").value_or("");
    const std::string name = top.String("name").value_or("");
    // The exact length matters beyond this check, because Resolve cuts the package id out of URLs
    // by it.
    if (packageId_.size() != UIPackage::kIdLength || !ValidId(packageId_)) {
        Error("id", "'" + packageId_ + "' is not a package id of " + std::to_string(UIPackage::kIdLength) +
                        " letters and digits");
    }
    if (name.empty()) Error("name", "missing package name");

    std::vector<UIPackage::Dependency> dependencies;
    if (root.contains("dependencies")) {
        const json& list = root["dependencies"];
        for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
            UIPackage::Dependency dependency;
            bool ok = list[i].is_object();
            for (auto it = list[i].begin(); ok && it != list[i].end(); ++it) {
                ok = it->is_string();
                if (ok) dependency[it.key()] = it->get<std::string>();
            }
            if (!ok) Error("dependencies[" + std::to_string(i) + "]", "expected an object of strings");
            dependencies.push_back(std::move(dependency));
        }
        if (!list.is_array()) Error("dependencies", "expected an array");
    }

    if (!root.contains("items") || !root["items"].is_array()) {
        Error("items", "expected an array of items");
        return nullptr;
    }
    const json& items = root["items"];
    std::unordered_set<std::string> names;
    // First pass, heads only. An item with an unknown type, a bad id or an id already taken is
    // left out of heads_, so the first holder of an id keeps it. An item with a missing or
    // repeated name is reported but kept, so references to it still resolve.
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemHead head;
        head.path = "items[" + std::to_string(i) + "]";
        head.source = &items[i];
        if (!items[i].is_object()) {
            Error(head.path, "expected an object");
            continue;
        }
        PropReader r(items[i], head.path, errors_);
        head.id = r.String("id").value_or("");
        head.name = r.String("name").value_or("");
        // Done before the checks below, so that their errors name the item.
        if (!head.name.empty()) head.path += "(" + head.name + ")";
        const std::string type = r.String("type").value_or("");
        head.extension = r.String("extension").value_or("component");
        if (type == "component") {
            head.type = PackageItemType::Component;
        } else if (type == "image") {
            head.type = PackageItemType::Image;
        } else if (type == "sound") {
            head.type = PackageItemType::Sound;
        } else if (type == "font") {
            head.type = PackageItemType::Font;
        } else {
            Error(head.path + ".type", "'" + type + "' is not an item type (component, image, sound, font)");
            continue;
        }
        if (!ValidId(head.id)) {
            Error(head.path + ".id", "'" + head.id + "' is not an item id (letters, digits, '_' and '-')");
            continue;
        }
        if (head.name.empty()) Error(head.path + ".name", "missing item name");
        if (byId_.contains(head.id)) {
            Error(head.path + ".id", "item id '" + head.id + "' is used twice");
            continue;
        }
        if (!head.name.empty() && !names.insert(head.name).second) {
            Error(head.path + ".name", "item name '" + head.name + "' is used twice");
        }
        // The size before the push is the index this head is about to get.
        byId_[head.id] = heads_.size();
        heads_.push_back(std::move(head));
    }

    // Gives property readers the same lookup that ParseChild uses, but without the head. It
    // captures this loader, so it must not be used after the loader is gone.
    resolver_ = [this](std::string_view ref, PackageItemType type, std::string& error) {
        return Resolve(ref, type, error, nullptr);
    };
    std::vector<std::shared_ptr<const PackageItem>> built;
    // Second pass. Every head is indexed by now, so items[0] may refer to items[3].
    for (const ItemHead& head : heads_) {
        auto item = std::make_shared<PackageItem>();
        item->type = head.type;
        item->id = head.id;
        item->name = head.name;
        item->url = std::string(UIPackage::kURLPrefix) + packageId_ + head.id;
        item->packageId = packageId_;
        item->packageName = name;
        PropReader r(*head.source, head.path, errors_);
        item->file = r.String("file").value_or("");
        if (head.type == PackageItemType::Component) {
            item->component = ParseComponent(head);
            item->size = item->component->size;
        } else if (head.type == PackageItemType::Font) {
            item->fontSize = ParseFontItem(r);
        } else {
            item->size = r.Vec2("size").value_or(Vector2{});
            if (head.type == PackageItemType::Image) item->scale9Grid = ParseScale9Grid(*head.source, r);
        }
        built.push_back(std::move(item));
    }
    // Must follow the loop, which fills uses_ as the components are parsed.
    CheckCycles();
    // Tests the caller's whole list, not just lines added by this run.
    if (!errors_.empty()) return nullptr;
    return std::make_shared<UIPackage>(packageId_, name, path, std::move(built), std::move(dependencies));
}

}  // namespace

// `errors` must be empty on entry: lines are appended, and any line already in the list makes the
// load return none.
std::shared_ptr<UIPackage> PackageLoader::Load(const nlohmann::json& descriptor, const std::string& path,
                                               std::vector<std::string>& errors) {
    Loader loader(errors);
    return loader.Run(descriptor, path);
}

}  // namespace tovrane::ui
