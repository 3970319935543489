/*
 * Sets one property of an object to the value belonging to a controller's page, at once or over
 * several ticker frames. The constructor prepares a setter function and a table of value pointers,
 * so a page switch is a lookup and a call. Tweened changes go through ApplyTweened, which records
 * both ends and registers Tick; tickId_ is nonzero while that runs. Gears refer to descriptors
 * owned by their GearSet, which must therefore outlive them.
 */
#include "platform/ui/Gear.h"

#include <algorithm>

#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/ObjectValues.h"

namespace tovrane::ui {

namespace {
// The factor is not clamped, so an ease that overshoots carries the value past b: from 10 to 20, a
// factor of 1.1 gives 21.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Gear::Gear(GObject& owner, const GearDesc& desc, const std::shared_ptr<Controller>& controller)
    : owner_(owner),
      desc_(desc),
      controller_(controller),
      setter_(PickSetter(desc.kind, owner)),
      tweens_(desc.tween && desc.tween->duration + desc.tween->delay > 0.0f &&
              (desc.kind == GearKind::XY || desc.kind == GearKind::Size || desc.kind == GearKind::Look ||
               desc.kind == GearKind::Color)) {
    // Must come before the table below, which points at default_. Without a default in the
    // descriptor, the object's value is captured here, before Bind applies the first page.
    default_ = desc_.defaultValue ? *desc_.defaultValue : Current();
    targets_.reserve(desc_.pages.size());
    // These pointers stay valid because the descriptor is immutable and a Gear cannot be copied.
    // Apply falls back to default_ for a page outside the table, -1 included.
    for (const auto& value : desc_.pages) targets_.push_back(value ? &*value : &default_);
    controller->AddGear(this);
}

Gear::~Gear() {
    // The tick callback captures this gear, so it has to leave the ticker before the gear goes.
    UITicker::Instance().Remove(tickId_);
    if (auto c = controller_.lock()) c->RemoveGear(this);
}

GearValue Gear::Current() const {
    // The alternative returned for a kind must be the one its setter reads, since the captured
    // value may be applied later as the default.
    switch (desc_.kind) {
        case GearKind::Visible:
            return owner_.visible();
        case GearKind::XY:
            return owner_.xy();
        case GearKind::Size:
            return owner_.size();
        case GearKind::Look:
            return GearLook{owner_.alpha(), owner_.rotation(), owner_.grayed()};
        case GearKind::Text:
            return GetObjectText(owner_).value_or("");
        case GearKind::Icon:
            return GetObjectIcon(owner_).value_or("");
        case GearKind::Color:
            return GetObjectColor(owner_).value_or(Color{});
    }
    return false;
}

// The object's kind never changes, so the setter is chosen once and page switches skip the kind tests.
Gear::Setter Gear::PickSetter(GearKind kind, GObject& owner) {
    // The lambdas capture nothing, so they convert to plain function pointers. std::get throws
    // when the value holds another type than the kind expects, so descriptors must match kind and
    // value.
    switch (kind) {
        case GearKind::Visible:
            return [](GObject& o, const GearValue& v) { o.SetVisible(std::get<bool>(v)); };
        case GearKind::XY:
            return [](GObject& o, const GearValue& v) {
                const Vector2 p = std::get<Vector2>(v);
                o.SetXY(p.x, p.y);
            };
        case GearKind::Size:
            return [](GObject& o, const GearValue& v) {
                const Vector2 p = std::get<Vector2>(v);
                o.SetSize(p.x, p.y);
            };
        case GearKind::Look:
            return [](GObject& o, const GearValue& v) {
                const GearLook& look = std::get<GearLook>(v);
                o.SetAlpha(look.alpha);
                o.SetRotation(look.rotation);
                o.SetGrayed(look.grayed);
            };
        case GearKind::Text:
            // Rich text and input fields pass this test too, and the virtual SetText lets an input
            // apply its restriction and length limit.
            if (dynamic_cast<GTextField*>(&owner) != nullptr)
                return [](GObject& o, const GearValue& v) { static_cast<GTextField&>(o).SetText(std::get<std::string>(v)); };
            if (dynamic_cast<GButton*>(&owner) != nullptr)
                return [](GObject& o, const GearValue& v) { static_cast<GButton&>(o).SetTitle(std::get<std::string>(v)); };
            break;
        case GearKind::Icon:
            if (dynamic_cast<GButton*>(&owner) != nullptr)
                return [](GObject& o, const GearValue& v) { static_cast<GButton&>(o).SetIcon(std::get<std::string>(v)); };
            if (dynamic_cast<GLoader*>(&owner) != nullptr)
                return [](GObject& o, const GearValue& v) { static_cast<GLoader&>(o).SetURL(std::get<std::string>(v)); };
            break;
        case GearKind::Color:
            if (dynamic_cast<GTextField*>(&owner) != nullptr)
                return [](GObject& o, const GearValue& v) { static_cast<GTextField&>(o).SetColor(std::get<Color>(v)); };
            if (HasObjectColor(owner))
                return [](GObject& o, const GearValue& v) { SetObjectColor(o, std::get<Color>(v)); };
            break;
    }
    // A kind without the property (a binding class, say): the gear does nothing.
    return [](GObject&, const GearValue&) {};
}

void Gear::ApplyTweened(const GearValue& target, bool animate) {
    // A new page ends the running tween where it stands. Switching back halfway from 0 to 100
    // starts the next tween at 50, not at 100.
    if (tickId_ != 0) UITicker::Instance().Remove(std::exchange(tickId_, 0));
    if (!animate || !tweens_) {
        setter_(owner_, target);
        return;
    }
    from_ = Current();
    to_ = target;
    // Nothing to move, so no tick is registered and isTweening() stays false.
    if (from_ == to_) return;
    // A grayed look is not something to fade; it flips at the start.
    if (desc_.kind == GearKind::Look) owner_.SetGrayed(std::get<GearLook>(to_).grayed);
    elapsed_ = 0.0f;
    tickId_ = UITicker::Instance().Add([this](float dt) { return Tick(dt); });
}

bool Gear::Tick(float dt) {
    elapsed_ += dt;
    const GearTweenDesc& tw = *desc_.tween;
    const float t = elapsed_ - tw.delay;
    // During the delay the tick stays registered without touching the object. With delay 0.1 and
    // duration 0.3, an elapsed time of 0.25 is 0.15 into the tween, half its time.
    if (t < 0.0f) return true;
    const bool done = t >= tw.duration;
    // Past the end the factor is fixed at 1, so a long frame cannot run beyond the target. A tween
    // with a delay but no duration is done at once and never reaches the ease with a zero
    // duration.
    const float k = done ? 1.0f : tween::EvaluateEase(tw.ease, t, tw.duration, 1.70158f, 0.0f);
    switch (desc_.kind) {
        case GearKind::XY:
        case GearKind::Size: {
            const Vector2 a = std::get<Vector2>(from_);
            const Vector2 b = std::get<Vector2>(to_);
            Set(Vector2{Lerp(a.x, b.x, k), Lerp(a.y, b.y, k)});
            break;
        }
        case GearKind::Look: {
            const GearLook& a = std::get<GearLook>(from_);
            const GearLook& b = std::get<GearLook>(to_);
            Set(GearLook{Lerp(a.alpha, b.alpha, k), Lerp(a.rotation, b.rotation, k), b.grayed});
            break;
        }
        case GearKind::Color: {
            const Color a = std::get<Color>(from_);
            const Color b = std::get<Color>(to_);
            Set(Color{Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)});
            break;
        }
        default:
            break;
    }
    // Clearing the id as the tick ends makes isTweening() false and lets Apply use its direct path
    // again.
    if (done) tickId_ = 0;
    return !done;
}

void GearSet::Bind(std::shared_ptr<const GearDescs> descs,
                   const std::vector<std::shared_ptr<Controller>>& controllers) {
    // The old gears refer to the old descriptors, so they go before descs_ is replaced.
    gears_.clear();
    descs_ = std::move(descs);
    if (!descs_) return;
    for (const GearDesc& desc : *descs_) {
        if (desc.controller < 0 || desc.controller >= static_cast<int>(controllers.size())) continue;
        const auto& controller = controllers[desc.controller];
        gears_.push_back(std::make_unique<Gear>(owner_, desc, controller));
        // The selected page takes effect without a tween, so the object starts out in its place.
        gears_.back()->Apply(controller->selectedIndex(), false);
    }
}

Gear* GearSet::Get(GearKind kind) const {
    for (const auto& gear : gears_) {
        if (gear->kind() == kind) return gear.get();
    }
    return nullptr;
}

}  // namespace tovrane::ui
