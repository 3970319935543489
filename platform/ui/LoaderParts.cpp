/*
 * Turns the JSON of a component's gears, relations, scrolling, transitions and selected pages into
 * descriptors. ParseComponentParts drives the work on a ComponentDesc that already holds its
 * children, its controllers with their pages, and its transitions by name, because names are
 * checked against those lists. Faults are added to a shared error list with the path of the faulty
 * value, and reading goes on, so one pass can report many. The helpers return an empty result for
 * a value they could not read, and their callers then keep a default or skip the entry.
 */
#include "platform/ui/LoaderParts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ui/UIPackage.h"

namespace tovrane::ui {

namespace {

using nlohmann::json;

// An explicit JSON null counts as absent, as does any key looked up in something that is not an
// object. So "tween": null means the same as no tween at all.
const json* Member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Gives the position in desc.controllers, which gears store as their controller index, or -1 for
// an unknown name.
int FindController(const ComponentDesc& desc, std::string_view name) {
    for (std::size_t i = 0; i < desc.controllers.size(); ++i) {
        if (desc.controllers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Page indexes found here address GearDesc::pages and a controller's selected page, so both follow
// the order of controller.pages.
int FindPage(const ControllerDesc& controller, std::string_view page) {
    for (std::size_t i = 0; i < controller.pages.size(); ++i) {
        if (controller.pages[i] == page) return static_cast<int>(i);
    }
    return -1;
}

bool HasChild(const ComponentDesc& desc, std::string_view name) {
    return std::any_of(desc.children.begin(), desc.children.end(), [&](const NodeDesc& n) { return n.name == name; });
}

// Needs node.kind to be set; it is read without a check.
bool KindIn(const NodeDesc& node, std::initializer_list<std::string_view> kinds) {
    return std::find(kinds.begin(), kinds.end(), node.kind->typeName) != kinds.end();
}

// --- gears ---

std::optional<GearValue> ReadGearValue(GearKind kind, PropReader& r, std::string_view key) {
    // An empty result stands for an absent value as well as a rejected one; range faults are
    // reported here through the reader. Visible has no value of its own, since ParseGears builds
    // it from a list of pages.
    switch (kind) {
        case GearKind::Visible:
            return std::nullopt;
        case GearKind::XY:
            if (auto v = r.Vec2(key)) return *v;
            return std::nullopt;
        case GearKind::Size:
            if (auto v = r.Vec2(key)) {
                // Zero is accepted: a size of 0 by 20 passes, -1 by 20 is reported and dropped.
                if (v->x < 0.0f || v->y < 0.0f) {
                    r.Error(key, "must not be negative");
                    return std::nullopt;
                }
                return *v;
            }
            return std::nullopt;
        case GearKind::Look:  // an object of its own, read by ReadLook
            return std::nullopt;
        case GearKind::Text:
        case GearKind::Icon:
            if (auto v = r.String(key)) return *v;
            return std::nullopt;
        case GearKind::Color:
            if (auto v = r.ColorValue(key)) return *v;
            return std::nullopt;
    }
    return std::nullopt;
}

// Settings left out take fixed defaults, not the object's present state: a look with just alpha
// 0.5 also sets rotation 0 and not grayed.
std::optional<GearLook> ReadLook(const json& owner, const std::string& path, std::string_view key,
                                 std::vector<std::string>& errors) {
    const json* v = Member(owner, key);
    if (v == nullptr) return std::nullopt;
    const std::string where = path + "." + std::string(key);
    if (!v->is_object()) {
        errors.push_back(where + ": expected an object of alpha, rotation and grayed");
        return std::nullopt;
    }
    // The nested reader gets the longer path, so a fault inside the look is reported under the
    // look's own key.
    PropReader r(*v, where, errors);
    GearLook look;
    look.alpha = r.Float("alpha").value_or(1.0f);
    if (look.alpha < 0.0f || look.alpha > 1.0f) r.Error("alpha", "must be within 0..1");
    look.rotation = r.Float("rotation").value_or(0.0f);
    look.grayed = r.Bool("grayed").value_or(false);
    return look;
}

std::optional<GearValue> ReadGearValueAt(GearKind kind, const json& owner, const std::string& path,
                                         std::string_view key, std::vector<std::string>& errors) {
    // A look is a nested object and needs the raw JSON to build its own reader; the other kinds
    // are read as a single property of the owner.
    if (kind == GearKind::Look) {
        if (auto look = ReadLook(owner, path, key, errors)) return *look;
        return std::nullopt;
    }
    PropReader r(owner, path, errors);
    return ReadGearValue(kind, r, key);
}

// Builds the gears of one child. A gear with a faulty type, controller or page list is reported
// and skipped while the rest are still read.
std::shared_ptr<const GearDescs> ParseGears(const json& list, const std::string& where, const NodeDesc& node,
                                            const ComponentDesc& desc, std::vector<std::string>& errors) {
    if (!list.is_array()) {
        errors.push_back(where + ": expected an array of gears");
        return nullptr;
    }
    auto gears = std::make_shared<GearDescs>();
    std::set<GearKind> seen;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::string at = where + "[" + std::to_string(k) + "]";
        if (!list[k].is_object()) {
            errors.push_back(at + ": expected an object");
            continue;
        }
        PropReader r(list[k], at, errors);
        auto kind = r.Enum<GearKind>("type", {{"visible", GearKind::Visible},
                                              {"xy", GearKind::XY},
                                              {"size", GearKind::Size},
                                              {"look", GearKind::Look},
                                              {"text", GearKind::Text},
                                              {"icon", GearKind::Icon},
                                              {"color", GearKind::Color}});
        if (!kind) {
            // Only a missing type is reported here; a type that is present but not accepted is
            // left to the Enum call.
            if (!r.Has("type")) errors.push_back(at + ".type: missing gear type");
            continue;
        }
        const std::string typeName = r.String("type").value_or("");
        // A kind counts as taken as soon as it is named, even if that gear is rejected further
        // down. GearSet::Get finds gears by kind, so a second one could not be reached.
        if (!seen.insert(*kind).second) {
            errors.push_back(at + ".type: a second '" + typeName + "' gear on one child");
            continue;
        }
        // These lists go with Gear::PickSetter, which picks a setter by the object's class and
        // does nothing for a class without the property. Position, size, look and visibility apply
        // to any child.
        if ((*kind == GearKind::Text && !KindIn(node, {"text", "richText", "input", "button"})) ||
            (*kind == GearKind::Icon && !KindIn(node, {"button", "loader"})) ||
            (*kind == GearKind::Color && !KindIn(node, {"text", "richText", "input", "image", "loader", "graph"}))) {
            errors.push_back(at + ".type: child of the wrong kind: a '" + node.kind->typeName + "' child takes no '" +
                             typeName + "' gear");
            continue;
        }
        GearDesc gear;
        gear.kind = *kind;
        const std::string controllerName = r.String("controller").value_or("");
        gear.controller = FindController(desc, controllerName);
        if (gear.controller < 0) {
            errors.push_back(at + ".controller: no controller '" + controllerName + "' in this component");
            continue;
        }
        const ControllerDesc& controller = desc.controllers[gear.controller];
        // One slot per page of the controller, empty at first. A slot left empty makes the gear
        // use its default on that page.
        gear.pages.resize(controller.pages.size());
        if (*kind == GearKind::Visible) {
            // Shown on the listed pages, hidden on the others.
            gear.defaultValue = false;
            const json* pages = Member(list[k], "pages");
            bool ok = pages != nullptr && pages->is_array();
            // The loop stops at the first entry that is not a string. One such entry drops the
            // whole gear, so the get<std::string>() calls below cannot throw.
            for (std::size_t p = 0; ok && p < pages->size(); ++p) ok = (*pages)[p].is_string();
            if (!ok) {
                errors.push_back(at + ".pages: expected an array of page names");
                continue;
            }
            for (const auto& page : *pages) {
                const int index = FindPage(controller, page.get<std::string>());
                if (index < 0) {
                    errors.push_back(at + ".pages: no page '" + page.get<std::string>() + "' in controller '" +
                                     controller.name + "'");
                } else {
                    // With pages a, b and c and only b listed, the slots become none, true, none.
                    // With the default of false the child shows on b alone.
                    gear.pages[index] = true;
                }
            }
        } else {
            const json* values = Member(list[k], "values");
            if (values == nullptr || !values->is_object()) {
                errors.push_back(at + ".values: expected an object of page name to value");
                continue;
            }
            for (auto it = values->begin(); it != values->end(); ++it) {
                // An unknown page name is reported and passed over; the values for the other pages
                // are kept.
                const int index = FindPage(controller, it.key());
                if (index < 0) {
                    errors.push_back(at + ".values." + it.key() + ": no page '" + it.key() + "' in controller '" +
                                     controller.name + "'");
                    continue;
                }
                // A value that could not be read leaves the slot empty, so that page falls back to
                // the default.
                gear.pages[index] = ReadGearValueAt(*kind, *values, at + ".values", it.key(), errors);
            }
            // The default sits beside "values", not inside it, so a page may itself be called
            // "default". When it is absent, the Gear captures the object's own value as it is
            // made.
            gear.defaultValue = ReadGearValueAt(*kind, list[k], at, "default", errors);
        }
        if (const json* tw = Member(list[k], "tween")) {
            const std::string tat = at + ".tween";
            // The fault costs the gear just its tween; the gear itself is still added and switches
            // at once.
            if (*kind == GearKind::Visible || *kind == GearKind::Text || *kind == GearKind::Icon) {
                errors.push_back(tat + ": a '" + typeName + "' gear cannot tween");
            } else if (!tw->is_object()) {
                errors.push_back(tat + ": expected an object of duration, ease and delay");
            } else {
                PropReader t(*tw, tat, errors);
                GearTweenDesc tween;
                // Settings left out keep the values of GearTweenDesc, so an empty tween object
                // means 0.3 seconds, OutQuad and no delay.
                tween.duration = t.Float("duration").value_or(tween.duration);
                if (tween.duration < 0.0f) t.Error("duration", "must not be negative");
                tween.delay = t.Float("delay").value_or(0.0f);
                if (tween.delay < 0.0f) t.Error("delay", "must not be negative");
                tween.ease = ParseEase(t, "ease").value_or(tween.ease);
                gear.tween = tween;
            }
        }
        gears->push_back(std::move(gear));
    }
    // Null rather than an empty list when no gear is left; GearSet::Bind takes null as no gears.
    return gears->empty() ? nullptr : gears;
}

// --- relations ---

void ParseRelations(const json& list, const std::string& where, NodeDesc& node, const ComponentDesc& desc,
                    std::vector<std::string>& errors) {
    // Appends to node.relations. The siblings are looked up in desc, so its list of children must
    // be complete, and a target may come later in the file than the child that names it.
    if (!list.is_array()) {
        errors.push_back(where + ": expected an array of relations");
        return;
    }
    for (std::size_t k = 0; k < list.size(); ++k) {
        const std::string at = where + "[" + std::to_string(k) + "]";
        if (!list[k].is_object()) {
            errors.push_back(at + ": expected an object of target and sides");
            continue;
        }
        PropReader r(list[k], at, errors);
        const std::string target = r.String("target").value_or("");
        // The empty name is the parent and skips the lookup. A child cannot be related to itself,
        // so its own name is refused like an unknown one.
        if (!target.empty() && (target == node.name || !HasChild(desc, target))) {
            errors.push_back(at + ".target: no sibling '" + target + "' (\"\" is the parent)");
            continue;
        }
        const json* sides = Member(list[k], "sides");
        if (sides == nullptr || !sides->is_array() || sides->empty()) {
            errors.push_back(at + ".sides: expected an array of sides (left, right, center, top, bottom, middle, "
                                  "width, height)");
            continue;
        }
        std::vector<RelationType> types;
        for (std::size_t s = 0; s < sides->size(); ++s) {
            const json& side = (*sides)[s];
            bool found = false;
            // Sides are judged one by one. "left" followed by an unknown name keeps left and
            // reports the second entry as sides[1].
            for (const auto& [name, type] : RelationTypeNames()) {
                if (side.is_string() && side.get<std::string>() == name) {
                    types.push_back(type);
                    found = true;
                }
            }
            if (!found) {
                std::string line = at + ".sides[" + std::to_string(s) + "]: ";
                if (side.is_string()) {
                    line.append("'").append(side.get<std::string>()).append("' is not a side");
                } else {
                    line.append("expected a side name");
                }
                errors.push_back(std::move(line));
            }
        }
        node.relations.emplace_back(target, std::move(types));
    }
}

// --- transitions ---

std::optional<TrackValue> ReadTrackValue(TrackKind kind, PropReader& r, std::string_view key) {
    // The track kind decides which type is read and which range applies. The result is empty for
    // an absent value and for a rejected one, so callers ask Has() before reporting that a value
    // is missing.
    switch (kind) {
        case TrackKind::XY:
        case TrackKind::Scale:
            if (auto v = r.Vec2(key)) return TrackValue(*v);
            break;
        case TrackKind::Size:
            if (auto v = r.Vec2(key)) {
                if (v->x >= 0.0f && v->y >= 0.0f) return TrackValue(*v);
                r.Error(key, "must not be negative");
            }
            break;
        case TrackKind::Rotation:
            if (auto v = r.Float(key)) return TrackValue(*v);
            break;
        case TrackKind::Alpha:
            if (auto v = r.Float(key)) {
                if (*v >= 0.0f && *v <= 1.0f) return TrackValue(*v);
                r.Error(key, "must be within 0..1");
            }
            break;
        case TrackKind::Color:
            if (auto v = r.ColorValue(key)) return TrackValue(*v);
            break;
        case TrackKind::Visible:
            if (auto v = r.Bool(key)) return TrackValue(*v);
            break;
        case TrackKind::Controller:
        case TrackKind::Transition:
            // For a controller track the text is a page name, for a transition track the name of
            // the transition to play. Whether that name exists is checked by ParseTransitionParts,
            // which knows the component.
            if (auto v = r.String(key)) {
                if (!v->empty()) return TrackValue(*v);
                r.Error(key, "must not be empty");
            }
            break;
        case TrackKind::Sound:
            // The sound is named by a package item, which is why the readers for transitions are
            // made with the item resolver.
            if (auto v = r.ItemURL(key, PackageItemType::Sound)) {
                if (!v->empty()) return TrackValue(*v);
                r.Error(key, "must not be empty");
            }
            break;
        // A label marks a time and carries no value.
        case TrackKind::Label:
            break;
    }
    return std::nullopt;
}

// Fills one transition that so far has its name. Play settings are read even when there are no
// items, and desc is needed to check the children, controllers and transitions that items name.
void ParseTransitionParts(const json& source, const std::string& where, TransitionDesc& t, const ComponentDesc& desc,
                          std::vector<std::string>& errors, const PropReader::ItemResolver& resolver) {
    PropReader r(source, where, errors, &resolver);
    t.autoPlay = r.Bool("autoPlay").value_or(false);
    t.autoPlayTimes = r.Int("autoPlayTimes").value_or(1);
    // Accepted counts are 1 and up, or -1; 0 and -2 are both reported.
    if (t.autoPlayTimes == 0 || t.autoPlayTimes < -1) r.Error("autoPlayTimes", "must be a count above 0, or -1 for endless");
    t.autoPlayDelay = r.Float("autoPlayDelay").value_or(0.0f);
    if (t.autoPlayDelay < 0.0f) r.Error("autoPlayDelay", "must not be negative");
    const json* items = Member(source, "items");
    if (items == nullptr) return;
    if (!items->is_array()) {
        errors.push_back(where + ".items: expected an array of items");
        return;
    }
    // Shared by start and end labels across the whole transition, so a label stands for one moment
    // in it.
    std::set<std::string> labels;
    for (std::size_t k = 0; k < items->size(); ++k) {
        const std::string at = where + ".items[" + std::to_string(k) + "]";
        const json& node = (*items)[k];
        if (!node.is_object()) {
            errors.push_back(at + ": expected an object");
            continue;
        }
        PropReader ir(node, at, errors, &resolver);
        TransitionItemDesc item;
        auto type = ir.String("type");
        if (!type) {
            // Without a known type the other fields cannot be judged, so the item is dropped here
            // or after the name lookup below.
            if (!ir.Has("type")) errors.push_back(at + ".type: missing item type");
            continue;
        }
        bool known = false;
        for (const auto& [name, kind] : TrackKindNames()) {
            if (name == *type) {
                item.kind = kind;
                known = true;
            }
        }
        if (!known) {
            std::string names;
            // The list of allowed names comes from the same table as the lookup, so the message
            // follows when a kind is added.
            for (const auto& [name, kind] : TrackKindNames()) names.append(names.empty() ? "" : ", ").append(name);
            errors.push_back(at + ".type: '" + *type + "' is not one of " + names);
            continue;
        }
        item.time = ir.Float("time").value_or(0.0f);
        if (item.time < 0.0f) ir.Error("time", "must not be negative");
        // An empty target means the component itself. An unknown child is reported, but the item
        // is read on so that its other faults show up in the same pass.
        item.target = ir.String("target").value_or("");
        if (!item.target.empty() && !HasChild(desc, item.target))
            errors.push_back(at + ".target: no child '" + item.target + "' in this component");
        const bool tweenKind = IsTweenTrack(item.kind);
        item.duration = ir.Float("duration").value_or(0.0f);
        if (item.duration < 0.0f) ir.Error("duration", "must not be negative");
        // Tested by presence, so even a duration of 0 is reported on a kind that cannot tween.
        if (!tweenKind && ir.Has("duration")) ir.Error("duration", "'" + *type + "' items happen at one time");
        item.ease = ParseEase(ir, "ease").value_or(tween::Ease::Linear);
        // This choice decides which keys are valid. An alpha item with duration 0.5 takes from and
        // to; the same item with no duration, or 0, is a plain change and takes value.
        const bool tween = tweenKind && item.duration > 0.0f;
        if (tween) {
            if (ir.Has("value")) ir.Error("value", "a tween takes from and to");
            // The start is optional and its absence is no fault; the end is required.
            if (auto from = ReadTrackValue(item.kind, ir, "from")) item.from = *from;
            // The missing-value message is kept for an absent key, so a value that is present but
            // faulty does not get a second, misleading report.
            if (auto to = ReadTrackValue(item.kind, ir, "to")) {
                item.to = *to;
            } else if (!ir.Has("to")) {
                errors.push_back(at + ".to: a tween needs the value it ends at");
            }
        } else if (item.kind != TrackKind::Label) {
            // One message even when both keys are present, naming from first.
            if (ir.Has("from") || ir.Has("to")) ir.Error(ir.Has("from") ? "from" : "to", "only tweens (a duration above 0) take from and to");
            if (auto value = ReadTrackValue(item.kind, ir, "value")) {
                // A plain change stores its value in the same field as a tween's end, so item.to
                // is what the target ends up with in either case.
                item.to = *value;
            } else if (!ir.Has("value")) {
                errors.push_back(at + ".value: '" + *type + "' items need their value");
            }
        }
        item.label = ir.String("label").value_or("");
        item.endLabel = ir.String("endLabel").value_or("");
        if (!item.endLabel.empty() && !tween) ir.Error("endLabel", "only a tween has an end");
        if (item.kind == TrackKind::Label && item.label.empty()) errors.push_back(at + ".label: a 'label' item needs its label");
        // Both labels go through the same set, so an item whose label and endLabel are equal is
        // reported too. Empty labels are no labels and may repeat.
        for (const std::string* label : {&item.label, &item.endLabel}) {
            if (!label->empty() && !labels.insert(*label).second)
                errors.push_back(at + ": label '" + *label + "' is used twice in this transition");
        }
        if (item.kind == TrackKind::Controller) {
            item.controller = ir.String("controller").value_or("");
            if (item.controller.empty()) {
                // Names can be checked only when the item acts on this component. With a child as
                // target, the controller belongs to that child, whose controllers are not in desc.
                errors.push_back(at + ".controller: a 'controller' item names its controller");
            } else if (item.target.empty()) {
                const int c = FindController(desc, item.controller);
                // Null when item.to holds no string, as after a value that failed to read; the
                // page check is then skipped.
                const auto* page = std::get_if<std::string>(&item.to);
                if (c < 0) {
                    errors.push_back(at + ".controller: no controller '" + item.controller + "' in this component");
                } else if (page != nullptr && FindPage(desc.controllers[c], *page) < 0) {
                    errors.push_back(at + ".value: no page '" + *page + "' in controller '" + item.controller + "'");
                }
            }
        }
        if (item.kind == TrackKind::Transition) {
            item.times = ir.Int("times").value_or(1);
            if (item.times == 0 || item.times < -1) ir.Error("times", "must be a count above 0, or -1 for endless");
            const auto* nested = std::get_if<std::string>(&item.to);
            // As with controllers, the name is checked just for this component's own transitions.
            // The full list is searched, so an item may name a transition that comes later in the
            // file.
            if (item.target.empty() && nested != nullptr) {
                const bool other = std::any_of(desc.transitions.begin(), desc.transitions.end(),
                                               [&](const TransitionDesc& d) { return d.name == *nested; });
                // A transition may not play itself, so its own name is refused like an unknown
                // one.
                if (*nested == t.name || !other)
                    errors.push_back(at + ".value: no other transition '" + *nested + "' in this component");
            }
        }
        if (item.kind == TrackKind::Sound) {
            // Full volume unless the item says otherwise; both ends of 0..1 are accepted.
            item.volume = ir.Float("volume").value_or(1.0f);
            if (item.volume < 0.0f || item.volume > 1.0f) ir.Error("volume", "must be within 0..1");
        }
        // Items with a known type are kept even when other fields were reported; fields that could
        // not be read hold their defaults.
        t.items.push_back(std::move(item));
    }
}

}  // namespace

// Returns nothing when no ease could be read, and leaves the default to the caller: gear tweens
// keep the one from GearTweenDesc, transition items fall back to Linear.
std::optional<tween::Ease> ParseEase(PropReader& r, std::string_view key) {
    using tween::Ease;
    return r.Enum<Ease>(key, {{"linear", Ease::Linear},         {"inSine", Ease::InSine},
                              {"outSine", Ease::OutSine},       {"inOutSine", Ease::InOutSine},
                              {"inQuad", Ease::InQuad},         {"outQuad", Ease::OutQuad},
                              {"inOutQuad", Ease::InOutQuad},   {"inCubic", Ease::InCubic},
                              {"outCubic", Ease::OutCubic},     {"inOutCubic", Ease::InOutCubic},
                              {"inExpo", Ease::InExpo},         {"outExpo", Ease::OutExpo},
                              {"inOutExpo", Ease::InOutExpo},   {"inCirc", Ease::InCirc},
                              {"outCirc", Ease::OutCirc},       {"inOutCirc", Ease::InOutCirc},
                              {"inElastic", Ease::InElastic},   {"outElastic", Ease::OutElastic},
                              {"inOutElastic", Ease::InOutElastic}, {"inBack", Ease::InBack},
                              {"outBack", Ease::OutBack},       {"inOutBack", Ease::InOutBack},
                              {"inBounce", Ease::InBounce},     {"outBounce", Ease::OutBounce},
                              {"inOutBounce", Ease::InOutBounce}});
}

// Absent and empty differ: without the key the result is none, while an empty object gives a
// ScrollDesc with its default settings.
std::optional<ScrollDesc> ParseScroll(const json& owner, const std::string& path, std::string_view key,
                                      std::vector<std::string>& errors) {
    const json* v = Member(owner, key);
    if (v == nullptr) return std::nullopt;
    const std::string where = path + "." + std::string(key);
    if (!v->is_object()) {
        errors.push_back(where + ": expected an object of scroll settings");
        return std::nullopt;
    }
    PropReader r(*v, where, errors);
    ScrollDesc s;
    // Each setting falls back to the value ScrollDesc starts with, so a setting that is left out
    // or unreadable does not affect the others.
    s.direction = r.Enum<ScrollDirection>("direction", {{"vertical", ScrollDirection::Vertical},
                                                        {"horizontal", ScrollDirection::Horizontal},
                                                        {"both", ScrollDirection::Both}})
                      .value_or(s.direction);
    s.drag = r.Bool("drag").value_or(s.drag);
    s.bounce = r.Bool("bounce").value_or(s.bounce);
    s.pageMode = r.Bool("pageMode").value_or(s.pageMode);
    s.scrollBar = r.Enum<ScrollBarDisplay>("scrollBar", {{"visible", ScrollBarDisplay::Visible},
                                                         {"auto", ScrollBarDisplay::Auto},
                                                         {"hidden", ScrollBarDisplay::Hidden}})
                      .value_or(s.scrollBar);
    return s;
}

// Returns the font size, 0 when none is given. The file name is only checked for being there; the
// caller gets no copy of it.
int ParseFontItem(PropReader& r) {
    const int size = r.Int("fontSize").value_or(0);
    if (size < 0) r.Error("fontSize", "must not be negative");
    if (r.String("file").value_or("").empty()) r.Error("file", "a font needs the file of its glyphs");
    return size;
}

// Runs after the basic lists of desc are filled, and adds to those entries without creating new
// children, controllers or transitions.
void ParseComponentParts(const json& item, const std::string& path, ComponentDesc& desc,
                         std::vector<std::string>& errors, const PropReader::ItemResolver& resolver) {
    PropReader r(item, path, errors, &resolver);
    desc.batching = r.Bool("batching").value_or(false);
    desc.scroll = ParseScroll(item, path, "scroll", errors);

    if (const json* children = Member(item, "children"); children != nullptr && children->is_array()) {
        for (NodeDesc& node : desc.children) {
            // sourceIndex leads from a child back to its JSON entry, so the two lists need not
            // line up. A child with an index outside the array is passed over.
            if (node.sourceIndex < 0 || node.sourceIndex >= static_cast<int>(children->size())) continue;
            const json& source = (*children)[node.sourceIndex];
            // The name helps to find the child in a long list: the third child, called title, is
            // reported as children[2](title).
            const std::string at = path + ".children[" + std::to_string(node.sourceIndex) + "]" +
                                   (node.name.empty() ? "" : "(" + node.name + ")");
            PropReader cr(source, at, errors);
            node.data = cr.String("data");
            // node.gears is assigned only when the key is there, and ends up null when no gear
            // could be read.
            if (const json* gears = Member(source, "gears")) node.gears = ParseGears(*gears, at + ".gears", node, desc, errors);
            if (const json* relations = Member(source, "relations"))
                ParseRelations(*relations, at + ".relations", node, desc, errors);
        }
    }
    if (const json* controllers = Member(item, "controllers"); controllers != nullptr && controllers->is_array()) {
        for (std::size_t i = 0; i < controllers->size(); ++i) {
            const json& source = (*controllers)[i];
            const json* selected = Member(source, "selected");
            if (selected == nullptr) continue;
            const std::string at = path + ".controllers[" + std::to_string(i) + "].selected";
            // Matched by name instead of position, because the index in the JSON need not be the
            // index in desc.controllers. The type tests come first, so reading the name cannot
            // throw.
            const int c = source.is_object() && source.contains("name") && source["name"].is_string()
                              ? FindController(desc, source["name"].get<std::string>())
                              : -1;
            if (c < 0) continue;  // the controller itself is faulty and reported already
            // A value that is not a string and an unknown page both give -1 and share one message;
            // the controller then keeps the selection it had.
            const int page = selected->is_string() ? FindPage(desc.controllers[c], selected->get<std::string>()) : -1;
            if (page < 0) {
                errors.push_back(at + ": expected the name of one of the controller's pages");
            } else {
                desc.controllers[c].selected = page;
            }
        }
    }
    if (const json* transitions = Member(item, "transitions"); transitions != nullptr && transitions->is_array()) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const json& source = (*transitions)[i];
            // Without a name there is no transition in desc to match, so the entry is passed over.
            if (!source.is_object() || !source.contains("name") || !source["name"].is_string()) continue;
            for (TransitionDesc& t : desc.transitions) {
                // Only a transition without items is filled. Once it has some, a later entry of
                // the same name neither adds to them nor changes its play settings.
                if (t.name == source["name"].get<std::string>() && t.items.empty())
                    ParseTransitionParts(source, path + ".transitions[" + std::to_string(i) + "]", t, desc, errors,
                                         resolver);
            }
        }
    }
}

}  // namespace tovrane::ui
