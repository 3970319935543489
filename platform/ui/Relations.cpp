/*
 * Keeps objects placed and sized relative to others. A tie is stored on both sides: the follower
 * holds the target with its tied sides, and the target holds a weak reference to the follower.
 * When an object's geometry changes, GeometryChanged passes the old values to NotifyFollowers, and
 * each live follower applies the difference in Follow. Removing a tie clears only the follower's
 * side; the target drops its entry at a later notification.
 */
#include "platform/ui/Relations.h"

#include <algorithm>

#include "platform/ui/GComponent.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

const std::vector<std::pair<std::string_view, RelationType>>& RelationTypeNames() {
    static const std::vector<std::pair<std::string_view, RelationType>> names = {
        {"left", RelationType::Left},     {"right", RelationType::Right},   {"center", RelationType::Center},
        {"top", RelationType::Top},       {"bottom", RelationType::Bottom}, {"middle", RelationType::Middle},
        {"width", RelationType::Width},   {"height", RelationType::Height},
    };
    return names;
}

Relations::~Relations() = default;

// Keeps at most one live tie per target and each type once in it, as a type listed twice would be
// applied twice. Both objects must already be owned by a shared_ptr, or weak_from_this() gives an
// empty reference.
void Relations::Add(GObject& target, RelationType type) {
    for (auto& tie : ties_) {
        // An expired tie with the same address belonged to an object that is gone and whose memory
        // was reused, so it doesn't count as a match.
        if (tie.targetRaw != &target || tie.target.expired()) continue;
        if (std::find(tie.types.begin(), tie.types.end(), type) == tie.types.end()) tie.types.push_back(type);
        return;
    }
    ties_.push_back(Tie{target.weak_from_this(), &target, {type}});
    // The target needs a Relations of its own to hold its followers, even if it follows nothing
    // itself.
    Relations& theirs = target.relations_ ? *target.relations_
                                          : *(target.relations_ = std::make_unique<Relations>(target));
    // Once: a tie that went and came back must not make this object follow twice per change.
    const GObject* self = &owner_;
    if (!theirs.followers_.AnyOf([self](const std::weak_ptr<GObject>& w) { return w.lock().get() == self; }))
        theirs.followers_.Add(owner_.weak_from_this());
}

// Other types stay: removing Left from a tie of Left and Width leaves Width, and the tie goes only
// with its last type.
void Relations::Remove(GObject& target, RelationType type) {
    for (auto& tie : ties_) {
        if (tie.targetRaw == &target) std::erase(tie.types, type);
    }
    // The target's follower entry goes lazily: it is skipped once this object follows it no more.
    std::erase_if(ties_, [](const Tie& tie) { return tie.types.empty(); });
}

void Relations::ClearFor(const GObject& target) {
    std::erase_if(ties_, [&](const Tie& tie) { return tie.targetRaw == &target; });
}

bool Relations::Has(const GObject& target, RelationType type) const {
    for (const auto& tie : ties_) {
        if (tie.targetRaw == &target && !tie.target.expired() &&
            std::find(tie.types.begin(), tie.types.end(), type) != tie.types.end())
            return true;
    }
    return false;
}

void Relations::Follow(const GObject& target, Vector2 oldPosition, Vector2 oldSize) {
    // Ties that lead back here (a to b, b to a) would chase each other for ever; one step is enough.
    if (following_ || notifying_) return;
    // Add leaves at most one live tie per target, so there is no choice to make between several.
    const Tie* tie = nullptr;
    for (const auto& t : ties_) {
        if (t.targetRaw == &target && !t.target.expired()) tie = &t;
    }
    if (tie == nullptr) return;
    // Inside its parent an object is placed in the parent's own space, so only the parent's size counts.
    const bool parent = owner_.parent() == &target;
    const float dx = parent ? 0.0f : target.x() - oldPosition.x;
    const float dy = parent ? 0.0f : target.y() - oldPosition.y;
    // The target already has its new geometry here, so new minus old is the change. If it goes
    // from x 100, width 200 to x 130, width 260, then dx is 30 and dw 60: Left moves by 30, Right
    // by 90, Center by 60, and Width adds 60. For a parent growing from 800 to 1000, Left moves by
    // 0, Right by 200 and Center by 100.
    const float dw = target.width() - oldSize.x;
    const float dh = target.height() - oldSize.y;
    Vector2 position = owner_.xy();
    Vector2 size = owner_.size();
    for (RelationType type : tie->types) {
        switch (type) {
            case RelationType::Left:
                position.x += dx;
                break;
            case RelationType::Right:
                position.x += dx + dw;
                break;
            case RelationType::Center:
                position.x += dx + dw * 0.5f;
                break;
            case RelationType::Top:
                position.y += dy;
                break;
            case RelationType::Bottom:
                position.y += dy + dh;
                break;
            case RelationType::Middle:
                position.y += dy + dh * 0.5f;
                break;
            case RelationType::Width:
                // Stops at zero: a width of 50 with a change of -80 gives 0, not -30.
                size.x = std::max(0.0f, size.x + dw);
                break;
            case RelationType::Height:
                size.y = std::max(0.0f, size.y + dh);
                break;
        }
    }
    // While this is set, a change that comes back through the two setters is ignored.
    following_ = true;
    owner_.SetSize(size.x, size.y);
    // Worked out before SetSize ran and set after it, so this position is the one that stands.
    owner_.SetXY(position.x, position.y);
    following_ = false;
}

// Runs with notifying_ set, so this object ignores targets that change in answer to its own
// change.
void Relations::NotifyFollowers(Vector2 oldPosition, Vector2 oldSize) {
    if (followers_.Empty()) return;
    notifying_ = true;
    // A follower that went, or follows this one no more, is dropped on the way.
    followers_.ForEach([&](std::weak_ptr<GObject>& weak) {
        // The lock also keeps the follower alive while it is being moved.
        auto follower = weak.lock();
        if (!follower || !follower->relations_ || !follower->relations_->Follows(owner_)) return false;
        follower->relations_->Follow(owner_, oldPosition, oldSize);
        return true;
    });
    notifying_ = false;
}

bool Relations::Follows(const GObject& target) const {
    return std::any_of(ties_.begin(), ties_.end(),
                       [&](const Tie& t) { return t.targetRaw == &target && !t.target.expired(); });
}

void GObject::AddRelation(GObject* target, RelationType type) {
    if (target == nullptr || target == this) {
        LogError("[Relations]", "'" + name_ + "': a relation needs another object as its target");
        return;
    }
    // Made on first use, so an object without ties or followers carries none.
    if (!relations_) relations_ = std::make_unique<Relations>(*this);
    relations_->Add(*target, type);
}

void GObject::RemoveRelation(GObject* target, RelationType type) {
    if (relations_ && target != nullptr) relations_->Remove(*target, type);
}

// Takes the root's size once; it sets no tie and leaves the position alone.
void GObject::MakeFullScreen() {
    auto root = GRoot::Instance();
    SetSize(root->width(), root->height());
}

// Call it after the new geometry is stored, with the values from before, since Follow subtracts
// these from the current ones. Without relations_ there can be no followers, as Add creates it on
// the target.
void GObject::GeometryChanged(Vector2 oldPosition, Vector2 oldSize) {
    if (relations_) relations_->NotifyFollowers(oldPosition, oldSize);
}

}  // namespace tovrane::ui
