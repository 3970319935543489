#include "platform/ui/Gear.h"

#include <algorithm>

#include "platform/ui/Controller.h"
#include "platform/ui/GObject.h"
#include "platform/ui/ObjectValues.h"

namespace tovrane::ui {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Gear::Gear(GObject& owner, const GearDesc& desc, const std::shared_ptr<Controller>& controller)
    : owner_(owner), desc_(desc), controller_(controller) {
    default_ = desc_.defaultValue ? *desc_.defaultValue : Current();
    controller->AddGear(this);
}

Gear::~Gear() {
    UITicker::Instance().Remove(tickId_);
    if (auto c = controller_.lock()) c->RemoveGear(this);
}

GearValue Gear::Current() const {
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

void Gear::Set(const GearValue& value) {
    switch (desc_.kind) {
        case GearKind::Visible:
            owner_.SetVisible(std::get<bool>(value));
            break;
        case GearKind::XY: {
            const Vector2 v = std::get<Vector2>(value);
            owner_.SetXY(v.x, v.y);
            break;
        }
        case GearKind::Size: {
            const Vector2 v = std::get<Vector2>(value);
            owner_.SetSize(v.x, v.y);
            break;
        }
        case GearKind::Look: {
            const GearLook& look = std::get<GearLook>(value);
            owner_.SetAlpha(look.alpha);
            owner_.SetRotation(look.rotation);
            owner_.SetGrayed(look.grayed);
            break;
        }
        case GearKind::Text:
            SetObjectText(owner_, std::get<std::string>(value));
            break;
        case GearKind::Icon:
            SetObjectIcon(owner_, std::get<std::string>(value));
            break;
        case GearKind::Color:
            SetObjectColor(owner_, std::get<Color>(value));
            break;
    }
}

void Gear::Apply(int page, bool animate) {
    const GearValue& target =
        page >= 0 && page < static_cast<int>(desc_.pages.size()) && desc_.pages[page] ? *desc_.pages[page]
                                                                                       : default_;
    UITicker::Instance().Remove(std::exchange(tickId_, 0));
    const bool tweenable = desc_.kind == GearKind::XY || desc_.kind == GearKind::Size ||
                           desc_.kind == GearKind::Look || desc_.kind == GearKind::Color;
    if (!animate || !desc_.tween || !tweenable || desc_.tween->duration + desc_.tween->delay <= 0.0f) {
        Set(target);
        return;
    }
    from_ = Current();
    to_ = target;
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
    if (t < 0.0f) return true;
    const bool done = t >= tw.duration;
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
    if (done) tickId_ = 0;
    return !done;
}

void GearSet::Bind(std::shared_ptr<const GearDescs> descs,
                   const std::vector<std::shared_ptr<Controller>>& controllers) {
    gears_.clear();
    descs_ = std::move(descs);
    if (!descs_) return;
    for (const GearDesc& desc : *descs_) {
        if (desc.controller < 0 || desc.controller >= static_cast<int>(controllers.size())) continue;
        const auto& controller = controllers[desc.controller];
        gears_.push_back(std::make_unique<Gear>(owner_, desc, controller));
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
