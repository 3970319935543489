/*
 * Builds, rearranges, searches and copies the tree of game objects. Each parent owns its children
 * through unique pointers and the current Engine owns the top-level ones, so creating, reparenting
 * or cloning an object ends by handing its owning pointer to one or the other. Changes to activity
 * or parentage then go through the engine's RefreshSubtree, and a new component's through Refresh
 * once its Awake has run. Lookups by path split the text at slashes and walk the children with
 * backtracking.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace {
// Gives at least one part, even for empty text, so callers may read parts[0]. Empty pieces are
// kept: "a//b" becomes "a", "", "b", and the middle one matches only a child with an empty name.
// The parts are views into path, whose text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Each step takes every child of the right name in order, so an earlier same-named sibling without
// the rest of the path does not hide a later one that has it.
GameObject* Walk(const GameObject* from, const std::vector<std::string_view>& parts, size_t i) {
    // All parts are matched, so the object reached is the answer. With no match deeper down, the
    // null return sends the caller on to its next sibling.
    if (i == parts.size()) return const_cast<GameObject*>(from);
    for (int c = 0; c < from->childCount(); ++c) {
        GameObject* child = from->GetChild(c);
        if (child->name() != parts[i]) continue;
        if (GameObject* found = Walk(child, parts, i + 1)) return found;
    }
    return nullptr;
}

// Parents come before their children and inactive objects are included; Find checks activity on
// the final match instead.
void PreOrder(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (int i = 0; i < obj->childCount(); ++i) PreOrder(obj->GetChild(i), out);
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine* e = Engine::Current();
    if (!e) {
        LogSink::Error("[GameObject]Create without an engine: " + name);
        return nullptr;
    }
    // A parent that is already being destroyed would take the new child down with it, so the
    // object goes to the top level and the caller still gets a usable pointer.
    if (parent && (!parent->IsAlive() || parent->destroying_)) {
        LogSink::Error("[GameObject]Create under a destroyed parent, made at the top level: " + name);
        parent = nullptr;
    }
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        e->AddRoot(std::move(obj));
    }
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (auto* e = Engine::Current()) e->RefreshSubtree(this);
}

// Only the flag of the topmost object counts; a child's own keep_ is never consulted while it has
// a parent.
bool GameObject::keepAcrossLoads() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->keep_;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || !IsAlive() || destroying_) return;
    Engine* e = Engine::Current();
    if (!e) return;
    if (parent && (!parent->IsAlive() || parent->destroying_)) {
        LogSink::Error("[GameObject]SetParent to a destroyed object refused: " + name_);
        return;
    }
    // IsChildOf counts an object as its own child, so this also refuses making an object its own
    // parent. Either case would form an ownership cycle cut off from the roots.
    if (parent && parent->IsChildOf(this)) {
        LogSink::Error("[GameObject]SetParent would put " + name_ + " inside its own subtree, refused");
        return;
    }
    // The world values and the keep state are read while the old parent chain is still in place;
    // once parent_ changes they would be worked out through the new one.
    const Vector3 worldPos = transform_.position();
    const Quaternion worldRot = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();
    const bool wasKept = keepAcrossLoads();

    // The owning pointer is held here between the two owners, so the object survives leaving the
    // old list. It has to be moved into a new list before this function returns.
    auto self = e->TakeFromParent(this);
    parent_ = parent;
    if (parent) {
        // From here the new topmost object decides whether the subtree is kept.
        keep_ = false;
        parent->children_.push_back(std::move(self));
    } else {
        // Back at the top level it stays in the scene it was part of.
        keep_ = wasKept;
        e->AddRoot(std::move(self));
    }
    // Without this the local values stay as they were, so the object shifts with its new parent.
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const Transform* p = transform_.parent();
        transform_.SetLocalScale(p ? Vector3::InverseScale(worldScale, p->lossyScale()) : worldScale);
    }
    e->RefreshSubtree(this);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

namespace {
template <class Vec>
int IndexIn(const Vec& siblings, const GameObject* obj) {
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == obj) return static_cast<int>(i);
    return -1;
}

// The target is the final index, counted after the removal: moving A from 0 to 2 in A B C D gives
// B C A D. Clamping to size - 1 keeps the insert position valid in the list that is one shorter by
// then.
template <class Vec>
void MoveTo(Vec& siblings, int from, int to) {
    if (from < 0 || siblings.empty()) return;
    to = std::clamp(to, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto item = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(item));
}
}  // namespace

int GameObject::GetSiblingIndex() const {
    if (parent_) return IndexIn(parent_->children_, this);
    auto* e = Engine::Current();
    return e ? IndexIn(e->roots_, this) : -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, IndexIn(parent_->children_, this), index);
    } else if (auto* e = Engine::Current()) {
        MoveTo(e->roots_, IndexIn(e->roots_, this), index);
    }
}

// Any index past the end is clamped to the last place by MoveTo.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

GameObject* GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    return Walk(this, SplitPath(path), 0);
}

// A leading slash ties the first name to top-level objects; without it the path may start at any
// object in the tree. A candidate whose match is inactive is passed over and the search goes on
// with the next.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine* e = Engine::Current();
    if (!e || nameOrPath.empty()) return nullptr;
    const bool fromTop = nameOrPath.front() == '/';
    if (fromTop) nameOrPath.remove_prefix(1);
    const auto parts = SplitPath(nameOrPath);

    std::vector<GameObject*> candidates;
    if (fromTop) {
        candidates = e->roots();
    } else {
        for (GameObject* r : e->roots()) PreOrder(r, candidates);
    }
    for (GameObject* c : candidates) {
        if (c->name() != parts[0]) continue;
        GameObject* found = Walk(c, parts, 1);
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

// Ownership is taken and gameObject_ set before Awake, so Awake can already use its object. A
// throwing Awake is logged and the component stays attached; the handle tells afterwards whether
// it still exists.
Component* GameObject::Attach(std::unique_ptr<Component> component, Component::MakeFresh fresh) {
    Engine* e = Engine::Current();
    if (!e || !IsAlive() || destroying_) {
        LogSink::Error("[GameObject]AddComponent on a destroyed object refused: " + name_);
        return nullptr;
    }
    Component* c = component.get();
    c->gameObject_ = this;
    c->makeFresh_ = fresh;
    components_.push_back(std::move(component));
    c->awake_ = true;
    const Handle<Component> keep(c);
    try {
        c->Awake();
    } catch (const std::exception& ex) {
        LogSink::Error("[GameObject]Awake of a component on " + name_ + " threw: " + ex.what());
    }
    // An Awake that destroyed the component (or its object) leaves nothing to hand back.
    if (!keep.Alive()) return nullptr;
    e->Refresh(c);
    return c;
}

GameObject* Object::Instantiate(const GameObject* original, GameObject* parent) {
    return GameObject::InstantiateTree(original, parent);
}

GameObject* GameObject::InstantiateTree(const GameObject* original, GameObject* parent) {
    Engine* e = Engine::Current();
    if (!e || !original || !original->IsAlive()) {
        LogSink::Error("[Object]Instantiate of a missing or destroyed template");
        return nullptr;
    }
    if (parent && (!parent->IsAlive() || parent->destroying_)) parent = nullptr;
    // The copy is built whole before any of its notices run, so a notice that changes the
    // template cannot disturb the copying.
    std::vector<Handle<Component>> toWake;
    auto copy = CloneTree(original, parent, toWake);
    // Only the top of the copy is renamed; its descendants keep their names, so paths below it
    // still match.
    copy->name_ += "(Clone)";
    GameObject* raw = copy.get();
    if (parent)
        parent->children_.push_back(std::move(copy));
    else
        e->AddRoot(std::move(copy));

    // An earlier Awake may destroy components still waiting, so each handle is looked up again
    // just before use. An object's own components wake before those of its children.
    for (auto& h : toWake) {
        Component* c = h.Get();
        if (!c || c->destroying_ || c->gameObject_->destroying_) continue;
        c->awake_ = true;
        try {
            c->Awake();
        } catch (const std::exception& ex) {
            LogSink::Error("[Object]Awake of a cloned component on " + c->gameObject_->name_ + " threw: " + ex.what());
        }
        if (c->IsAlive()) e->Refresh(c);
    }
    return raw;
}

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject* src, GameObject* parent,
                                                  std::vector<Handle<Component>>& toWake) {
    std::unique_ptr<GameObject> obj(new GameObject(src->name_));
    obj->tag_ = src->tag_;
    obj->layer_ = src->layer_;
    obj->activeSelf_ = src->activeSelf_;
    obj->parent_ = parent;
    // Worked out from the top down, which is why the recursion passes the copy as parent: a child
    // active in itself under an inactive copy starts inactive in the hierarchy.
    obj->activeInHierarchy_ = src->activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    obj->transform_.SetLocalPosition(src->transform_.localPosition());
    obj->transform_.SetLocalRotation(src->transform_.localRotation());
    obj->transform_.SetLocalScale(src->transform_.localScale());
    for (const auto& sc : src->components_) {
        // Clone is tried first. If it yields nothing, the factory remembered by Attach makes a new
        // component, which receives just the settings copied below and not the source's other
        // state.
        std::unique_ptr<Component> c = sc->Clone();
        if (!c && sc->makeFresh_) c = sc->makeFresh_();
        if (!c) {
            LogSink::Warning("[Object]Instantiate: a component of " + src->name_ + " cannot be copied, left out");
            continue;
        }
        c->gameObject_ = obj.get();
        c->makeFresh_ = sc->makeFresh_;
        c->enabled_ = sc->enabled_;
        c->noHook_ = sc->noHook_;
        toWake.emplace_back(c.get());
        obj->components_.push_back(std::move(c));
    }
    for (const auto& child : src->children_) obj->children_.push_back(CloneTree(child.get(), obj.get(), toWake));
    return obj;
}

}  // namespace tovrane::engine
