#pragma once
// Gears: per-page values of a child's properties under one of its parent's controllers. Selecting a
// page sets each geared property to that page's value (or the gear's default for pages without one),
// at once or tweened on the toolkit's frame clock.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UITicker.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

enum class GearKind { Visible, XY, Size, Look, Text, Icon, Color };

struct GearLook {
    float alpha = 1.0f;
    float rotation = 0.0f;
    bool grayed = false;
    friend bool operator==(const GearLook&, const GearLook&) = default;
};

using GearValue = std::variant<bool, Vector2, GearLook, std::string, Color>;

struct GearTweenDesc {
    float duration = 0.3f;
    tween::Ease ease = tween::Ease::OutQuad;
    float delay = 0.0f;
};

// Immutable, from the descriptor.
struct GearDesc {
    GearKind kind = GearKind::Visible;
    int controller = 0;                           // index among the parent's controllers
    std::vector<std::optional<GearValue>> pages;  // by page index
    std::optional<GearValue> defaultValue;        // none: the value the object had when it was made
    std::optional<GearTweenDesc> tween;           // xy, size, look (alpha, rotation) and colour only
};
using GearDescs = std::vector<GearDesc>;

class Gear {
public:
    Gear(GObject& owner, const GearDesc& desc, const std::shared_ptr<Controller>& controller);
    ~Gear();
    Gear(const Gear&) = delete;
    Gear& operator=(const Gear&) = delete;

    GearKind kind() const { return desc_.kind; }
    std::shared_ptr<Controller> controller() const { return controller_.lock(); }
    bool isTweening() const { return tickId_ != 0; }
    // Sets the page's value; `animate` lets a tweened gear move there over its duration. Inline: a page
    // switch runs this for every gear of the controller.
    void Apply(int page, bool animate) {
        const GearValue& target =
            static_cast<std::size_t>(page) < targets_.size() ? *targets_[static_cast<std::size_t>(page)] : default_;
        if (tickId_ == 0 && (!animate || !tweens_)) {
            setter_(owner_, target);
            return;
        }
        ApplyTweened(target, animate);
    }

private:
    using Setter = void (*)(GObject& owner, const GearValue& value);
    static Setter PickSetter(GearKind kind, GObject& owner);

    void ApplyTweened(const GearValue& target, bool animate);
    GearValue Current() const;
    void Set(const GearValue& value) { setter_(owner_, value); }
    bool Tick(float dt);

    GObject& owner_;
    const GearDesc& desc_;
    std::weak_ptr<Controller> controller_;
    Setter setter_;
    bool tweens_;
    GearValue default_;
    std::vector<const GearValue*> targets_;  // by page: its value, or the default
    GearValue from_;
    GearValue to_;
    float elapsed_ = 0.0f;
    UITicker::Id tickId_ = 0;
};

// An object's gears, at most one of each kind.
class GearSet {
public:
    explicit GearSet(GObject& owner) : owner_(owner) {}

    // The descriptors stay alive with the set, whatever happens to their package.
    void Bind(std::shared_ptr<const GearDescs> descs, const std::vector<std::shared_ptr<Controller>>& controllers);
    Gear* Get(GearKind kind) const;
    std::size_t size() const { return gears_.size(); }

private:
    GObject& owner_;
    std::shared_ptr<const GearDescs> descs_;
    std::vector<std::unique_ptr<Gear>> gears_;
};

}  // namespace tovrane::ui
