#pragma once
// Ties of one object to its parent or a sibling: when that one moves or is resized, the tied sides of
// this object follow it by the same amount, so margins and proportions made in the editor hold at any
// screen size.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/PassList.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

enum class RelationType {
    Left,    // keeps its distance to the target's left edge
    Right,   // ... to the right edge
    Center,  // ... to the horizontal centre
    Top,
    Bottom,
    Middle,  // ... to the vertical centre
    Width,   // grows and shrinks with the target's width
    Height,
};

// The descriptor names ("left", "right", …), for the loader and its error lines.
const std::vector<std::pair<std::string_view, RelationType>>& RelationTypeNames();

// Held by the object that follows; the target keeps a weak list of its followers.
class Relations {
public:
    explicit Relations(GObject& owner) : owner_(owner) {}
    ~Relations();
    Relations(const Relations&) = delete;
    Relations& operator=(const Relations&) = delete;

    void Add(GObject& target, RelationType type);
    void Remove(GObject& target, RelationType type);
    void ClearFor(const GObject& target);
    bool Has(const GObject& target, RelationType type) const;
    bool empty() const { return ties_.empty(); }
    // Whether a live tie to the target is left.
    bool Follows(const GObject& target) const;

private:
    friend class GObject;

    struct Tie {
        std::weak_ptr<GObject> target;
        const GObject* targetRaw;
        std::vector<RelationType> types;
    };

    // The target moved or was resized from (oldPosition, oldSize).
    void Follow(const GObject& target, Vector2 oldPosition, Vector2 oldSize);
    // Tells this object's followers that it changed.
    void NotifyFollowers(Vector2 oldPosition, Vector2 oldSize);

    GObject& owner_;
    std::vector<Tie> ties_;
    engine::PassList<std::weak_ptr<GObject>> followers_;
    bool following_ = false;
    bool notifying_ = false;
};

}  // namespace tovrane::ui
