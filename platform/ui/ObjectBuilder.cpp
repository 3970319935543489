/*
 * Turns a package item's descriptor into a live object tree. BuildItem picks by item type,
 * BuildComponent makes one component with its children, and BuildChild goes back into BuildItem
 * when a child is itself a component, passing a depth that grows by one per nesting. Within a
 * component the order is fixed: children, group links, controllers, gears and relations,
 * transitions, scrolling, and last the widget settings and the placement given by the parent. A
 * bad child, group or relation is logged and building goes on, so the rest of the tree still
 * appears.
 */
#include "platform/ui/ObjectBuilder.h"

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGroup.h"
#include "platform/ui/GImage.h"
#include "platform/ui/Gear.h"
#include "platform/ui/Relations.h"
#include "platform/ui/PackageItem.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UILog.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/WidgetRegistry.h"

namespace tovrane::ui {

namespace {

constexpr std::string_view kTag = "[UIPackage]";
// Packages may hold each other's components; a chain this deep can only be a loop across packages.
constexpr int kMaxDepth = 32;

// Sets just the properties the descriptor gives; an absent one leaves the object's present value.
// A nested component therefore keeps the size from its own descriptor unless the parent's node
// overrides it.
void ApplyCommon(GObject& object, const ObjectProps& p) {
    if (p.position) object.SetXY(p.position->x, p.position->y);
    if (p.size) object.SetSize(p.size->x, p.size->y);
    if (p.pivot) object.SetPivot(p.pivot->x, p.pivot->y, p.pivotAsAnchor);
    if (p.scale) object.SetScale(p.scale->x, p.scale->y);
    if (p.alpha) object.SetAlpha(*p.alpha);
    if (p.visible) object.SetVisible(*p.visible);
    if (p.touchable) object.SetTouchable(*p.touchable);
    if (p.routing) object.SetInputRouting(*p.routing);
    if (p.sortingOrder) object.SetSortingOrder(*p.sortingOrder);
}

// Puts one placement's settings on an object that already exists. For a nested component this runs
// after its own defaults, so the name given in the parent replaces the item's name. Widget
// settings come last, and only if the kind has an apply function.
void ApplyNode(GObject& object, const NodeDesc& node) {
    object.SetName(node.name);
    ApplyCommon(object, node.props);
    if (node.widget && node.kind->apply) node.kind->apply(object, *node.widget);
}

GObjectPtr BuildItem(const std::shared_ptr<const PackageItem>& item, const NodeDesc* node, int depth);

// Gears, relations and user data, once all children and controllers exist.
void BindChildParts(const PackageItem& item, const ComponentDesc& desc, GComponent& component,
                    const std::vector<GObjectPtr>& built,
                    const std::vector<std::shared_ptr<Controller>>& controllers) {
    // built runs parallel to the descriptor's children: entry i was made from desc.children[i],
    // placeholders included.
    for (std::size_t i = 0; i < desc.children.size() && i < built.size(); ++i) {
        const NodeDesc& node = desc.children[i];
        GObject& child = *built[i];
        if (node.data) child.SetData(*node.data);
        if (node.gears) child.EnsureGears().Bind(node.gears, controllers);
        for (const auto& [targetName, types] : node.relations) {
            GObject* target = nullptr;
            // An empty target name means the parent component itself, so an unnamed sibling can't
            // be related to by name.
            if (targetName.empty()) {
                target = &component;
            } else {
                for (const GObjectPtr& other : built) {
                    // The search runs on after a match, so among siblings of the same name the
                    // last one wins. The child itself is left out, since it can't follow its own
                    // changes.
                    if (other->name() == targetName && other.get() != &child) target = other.get();
                }
            }
            if (target == nullptr) {
                LogError(kTag, item.packageName + "/" + item.name + ": child '" + node.name + "' has no sibling '" +
                                   targetName + "' to relate to");
                continue;
            }
            for (RelationType type : types) child.AddRelation(target, type);
        }
    }
}

// Makes one child and never returns null, which lets BuildComponent add the result and read its
// name unchecked. Simple kinds are created directly; kinds that come from a component are looked
// up by URL and built recursively.
GObjectPtr BuildChild(const PackageItem& owner, const NodeDesc& node, int depth) {
    if (!node.kind->fromComponent) {
        GObjectPtr object = node.kind->create();
        ApplyNode(*object, node);
        // A picture without a size of its own shows at its item's.
        if (auto* image = dynamic_cast<GImage*>(object.get()); image != nullptr && !node.props.size) {
            if (auto source = UIPackage::GetItemByURL(image->url()); source && source->type == PackageItemType::Image)
                image->SetSize(source->size.x, source->size.y);
        }
        return object;
    }
    auto source = UIPackage::GetItemByURL(node.src);
    GObjectPtr object;
    if (!source || source->type != PackageItemType::Component) {
        LogError(kTag, owner.packageName + "/" + owner.name + ": child '" + node.name + "' names '" +
                           node.src + "', which is no loaded component");
    } else if (source->component->kind != node.kind &&
               source->component->kind->typeName != node.kind->typeName) {
        LogError(kTag, owner.packageName + "/" + owner.name + ": child of the wrong kind: '" + node.name +
                           "' is a '" + node.kind->typeName + "' but '" + node.src + "' is made as a '" +
                           source->component->kind->typeName + "'");
    } else {
        object = BuildItem(source, &node, depth + 1);
    }
    if (!object) {
        // Keep the child's place so the children after it stay at their indices.
        object = std::make_shared<GObject>();
        // The placeholder keeps the name and common properties, so groups, gears and relations
        // still find a child here. Widget settings are left out because they belong to the kind
        // that could not be made.
        object->SetName(node.name);
        ApplyCommon(*object, node.props);
    }
    return object;
}

// Builds the component from its own descriptor, then lays the parent's node over it; node is null
// for a root.
GObjectPtr BuildComponent(const std::shared_ptr<const PackageItem>& item, const NodeDesc* node, int depth) {
    const ComponentDesc& desc = *item->component;
    const WidgetKind& kind = *desc.kind;
    GObjectPtr made;
    if (const auto* creator = UIObjectFactory::Find(item->url)) {
        made = (*creator)();
        // The result is cast to GComponent unchecked further down, so a registered class must pass
        // the kind's own test first. A null or unaccepted object falls back to the plain kind.
        if (!made || !kind.accepts(*made)) {
            LogError("[UIObjectFactory]", "the class registered for " + item->url + " (" + item->packageName +
                                              "/" + item->name + ") is not a '" + kind.typeName +
                                              "'; made the plain kind instead");
            made.reset();
        }
    }
    if (!made) made = kind.create();
    auto component = std::static_pointer_cast<GComponent>(made);
    component->SetPackageItem(item);
    component->SetName(item->name);
    component->SetSize(desc.size.x, desc.size.y);
    component->SetOpaque(desc.opaque);

    // Children with a sorting order do not keep their descriptor index, so groups are bound through
    // the objects as built, never through the component's child positions.
    std::vector<GObjectPtr> built;
    built.reserve(desc.children.size());
    for (const NodeDesc& child : desc.children) {
        built.push_back(BuildChild(*item, child, depth));
        component->AddChild(built.back());
    }
    // Groups are bound in a second pass because a child may name a group that comes later in the
    // list. The first GGroup of that name is taken, and objects of other types with the same name
    // are passed over.
    for (std::size_t i = 0; i < desc.children.size(); ++i) {
        const NodeDesc& child = desc.children[i];
        if (child.group.empty()) continue;
        for (const GObjectPtr& other : built) {
            if (other->name() != child.group) continue;
            auto group = other->As<GGroup>();
            if (!group) continue;
            // A group that ends up inside itself would make every visibility question endless.
            bool loops = false;
            // Walks up from the wanted group through its parents, looking for the child. If A is
            // already in B and B now asks for A, the walk goes A, then B, and stops with the link
            // refused. As each link is tested before it is made, the chain always ends. A group
            // naming itself is caught at the first step.
            for (auto g = group; g && !loops; g = g->group()) loops = g == built[i];
            if (loops) {
                LogError(kTag, item->packageName + "/" + item->name + ": child '" + child.name +
                                   "' cannot be in group '" + child.group + "', which is in it");
            } else {
                built[i]->SetGroup(group);
            }
            break;
        }
    }
    std::vector<std::shared_ptr<Controller>> controllers;
    controllers.reserve(desc.controllers.size());
    for (const ControllerDesc& c : desc.controllers) {
        controllers.push_back(std::make_shared<Controller>(c.name, c.pages, c.selected));
        component->AddController(controllers.back());
    }
    // Gears need the controllers and relations may point at any sibling, so this waits until both
    // lists are full.
    BindChildParts(*item, desc, *component, built, controllers);
    for (const TransitionDesc& t : desc.transitions) {
        auto transition = std::make_shared<Transition>(t.name, t.duration);
        component->AddTransition(transition);
        transition->Setup(t, *component);
    }
    if (desc.scroll) component->SetupScroll(*desc.scroll);
    component->SetBatching(desc.batching);

    // The component's own widget settings go first so that the parent's, applied next, win.
    // ConstructFromResource comes last and sees the finished component, but for a nested one it
    // runs before the parent has added it.
    if (desc.widget && kind.apply) kind.apply(*component, *desc.widget);
    if (node != nullptr) ApplyNode(*component, *node);
    component->ConstructFromResource();
    return component;
}

// Returns null for a chain that is too deep or an item that isn't visual. BuildChild turns that
// null into a placeholder.
GObjectPtr BuildItem(const std::shared_ptr<const PackageItem>& item, const NodeDesc* node, int depth) {
    // The root is at depth 0, so depth 32 is still built and 33 is refused. Without this stop,
    // components holding each other would recurse until the stack ran out.
    if (depth > kMaxDepth) {
        LogError(kTag, item->packageName + "/" + item->name + ": components hold each other more than " +
                           std::to_string(kMaxDepth) + " deep; a loop across packages?");
        return nullptr;
    }
    switch (item->type) {
        case PackageItemType::Component:
            return BuildComponent(item, node, depth);
        case PackageItemType::Image: {
            auto image = std::make_shared<GImage>();
            image->SetPackageItem(item);
            image->SetName(item->name);
            image->SetSize(item->size.x, item->size.y);
            image->SetURL(item->url);
            return image;
        }
        case PackageItemType::Sound:
        case PackageItemType::Font:
            break;
    }
    LogError(kTag, item->packageName + "/" + item->name + " is a " +
                       (item->type == PackageItemType::Font ? "font" : "sound") + "; no object can be made of it");
    return nullptr;
}

}  // namespace

// The entry point: a null item gives null without an error line, and a root has no node, so it
// keeps its item's name and size.
GObjectPtr ObjectBuilder::Build(const std::shared_ptr<const PackageItem>& item) {
    if (!item) return nullptr;
    return BuildItem(item, nullptr, 0);
}

}  // namespace tovrane::ui
