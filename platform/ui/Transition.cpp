#include "platform/ui/Transition.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Controller.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/ObjectValues.h"
#include "platform/ui/PackageItem.h"
#include "platform/ui/UILog.h"
#include "platform/ui/UISound.h"

namespace tovrane::ui {

namespace {
constexpr std::string_view kTag = "[Transition]";

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

TrackValue Interpolate(const TrackValue& a, const TrackValue& b, float k) {
    if (const auto* fa = std::get_if<float>(&a)) {
        if (const auto* fb = std::get_if<float>(&b)) return Lerp(*fa, *fb, k);
    }
    if (const auto* va = std::get_if<Vector2>(&a)) {
        if (const auto* vb = std::get_if<Vector2>(&b)) return Vector2{Lerp(va->x, vb->x, k), Lerp(va->y, vb->y, k)};
    }
    if (const auto* ca = std::get_if<Color>(&a)) {
        if (const auto* cb = std::get_if<Color>(&b))
            return Color{Lerp(ca->r, cb->r, k), Lerp(ca->g, cb->g, k), Lerp(ca->b, cb->b, k), Lerp(ca->a, cb->a, k)};
    }
    return k >= 1.0f ? b : a;
}
}  // namespace

const std::vector<std::pair<std::string_view, TrackKind>>& TrackKindNames() {
    static const std::vector<std::pair<std::string_view, TrackKind>> names = {
        {"xy", TrackKind::XY},
        {"size", TrackKind::Size},
        {"scale", TrackKind::Scale},
        {"rotation", TrackKind::Rotation},
        {"alpha", TrackKind::Alpha},
        {"color", TrackKind::Color},
        {"visible", TrackKind::Visible},
        {"controller", TrackKind::Controller},
        {"sound", TrackKind::Sound},
        {"transition", TrackKind::Transition},
        {"label", TrackKind::Label},
    };
    return names;
}

bool IsTweenTrack(TrackKind kind) {
    switch (kind) {
        case TrackKind::XY:
        case TrackKind::Size:
        case TrackKind::Scale:
        case TrackKind::Rotation:
        case TrackKind::Alpha:
        case TrackKind::Color:
            return true;
        default:
            return false;
    }
}

Transition::Transition(std::string name, float duration)
    : name_(std::move(name)), duration_(duration), givenDuration_(duration) {}

Transition::~Transition() { UITicker::Instance().Remove(tickId_); }

void Transition::Setup(const TransitionDesc& desc, GComponent& owner) {
    items_.clear();
    duration_ = givenDuration_ = desc.duration;
    for (const TransitionItemDesc& d : desc.items) {
        Item item;
        item.desc = d;
        GObjectPtr target = d.target.empty() ? owner.weak_from_this().lock() : owner.GetChild(d.target);
        if (!target) {
            LogError(kTag, "'" + name_ + "': no child '" + d.target + "' to animate in " + owner.name());
            continue;
        }
        item.target = target.get();
        item.targetRef = target;
        duration_ = std::max(duration_, d.time + (IsTweenTrack(d.kind) ? d.duration : 0.0f));
        items_.push_back(std::move(item));
    }
    // Items that share a time run in descriptor order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.desc.time < b.desc.time; });
    autoPlay_ = desc.autoPlay;
    autoPlayTimes_ = desc.autoPlayTimes;
    autoPlayDelay_ = desc.autoPlayDelay;
}

void Transition::SetAutoPlay(bool value, int times, float delay) {
    autoPlay_ = value;
    autoPlayTimes_ = times;
    autoPlayDelay_ = std::max(0.0f, delay);
    if (autoPlay_ && owner_ != nullptr && owner_->onStage() && !playing_) Play(autoPlayTimes_, autoPlayDelay_);
}

void Transition::Play(std::function<void()> onComplete) { Play(1, 0.0f, std::move(onComplete)); }

void Transition::Play(int times, float delay, std::function<void()> onComplete) {
    if (owner_ != nullptr && owner_->isDisposed()) {
        LogError(kTag, "'" + name_ + "' cannot play on a disposed component");
        return;
    }
    if (playing_) Stop(true);
    // The completion just run may have started a play of its own; this one replaces it, and its tick
    // must go too, or it would run on with nobody able to remove it.
    UITicker::Instance().Remove(std::exchange(tickId_, 0));
    ++playId_;
    playing_ = true;
    elapsed_ = 0.0f;
    delayLeft_ = std::max(0.0f, delay);
    timesLeft_ = times == 0 ? 1 : (times < 0 ? kEndless : times);
    onComplete_ = std::move(onComplete);
    ResetItems();
    tickId_ = UITicker::Instance().Add([this](float dt) { return Tick(dt); });
}

void Transition::Stop(bool complete) { Stop(complete, complete); }

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    playing_ = false;
    ++playId_;
    UITicker::Instance().Remove(std::exchange(tickId_, 0));
    if (setToComplete) {
        // Values only: hooks, sounds and nested plays belong to a play that runs, not one cut short.
        // A page switch runs the controller's listeners, which may drop this transition.
        const std::weak_ptr<bool> alive = alive_;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.done || Target(item) == nullptr) continue;
            item.started = item.done = true;
            if (IsTweenTrack(item.desc.kind) || item.desc.kind == TrackKind::Visible ||
                item.desc.kind == TrackKind::Controller)
                SetItemValue(item, item.desc.to);
            if (alive.expired()) return;
        }
        elapsed_ = duration_;
    }
    Finish(processCallback);
}

void Transition::Finish(bool processCallback) {
    playing_ = false;
    tickId_ = 0;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    // The completion may dispose the owner and with it this transition; touch nothing afterwards.
    if (processCallback && done) done();
}

void Transition::ResetItems() {
    for (Item& item : items_) item.started = item.done = false;
}

GObject* Transition::Target(Item& item) const {
    return item.targetRef.expired() ? nullptr : item.target;
}

TrackValue Transition::ReadItemValue(const Item& item) const {
    const GObject& o = *item.target;
    switch (item.desc.kind) {
        case TrackKind::XY:
            return o.xy();
        case TrackKind::Size:
            return o.size();
        case TrackKind::Scale:
            return o.scale();
        case TrackKind::Rotation:
            return o.rotation();
        case TrackKind::Alpha:
            return o.alpha();
        case TrackKind::Color:
            return GetObjectColor(o).value_or(Color{});
        default:
            return {};
    }
}

void Transition::SetItemValue(Item& item, const TrackValue& value) {
    GObject& o = *item.target;
    switch (item.desc.kind) {
        case TrackKind::XY:
            if (const auto* v = std::get_if<Vector2>(&value)) o.SetXY(v->x, v->y);
            break;
        case TrackKind::Size:
            if (const auto* v = std::get_if<Vector2>(&value)) o.SetSize(v->x, v->y);
            break;
        case TrackKind::Scale:
            if (const auto* v = std::get_if<Vector2>(&value)) o.SetScale(v->x, v->y);
            break;
        case TrackKind::Rotation:
            if (const auto* v = std::get_if<float>(&value)) o.SetRotation(*v);
            break;
        case TrackKind::Alpha:
            if (const auto* v = std::get_if<float>(&value)) o.SetAlpha(*v);
            break;
        case TrackKind::Color:
            if (const auto* v = std::get_if<Color>(&value)) SetObjectColor(o, *v);
            break;
        case TrackKind::Visible:
            if (const auto* v = std::get_if<bool>(&value)) o.SetVisible(*v);
            break;
        case TrackKind::Controller: {
            auto* component = dynamic_cast<GComponent*>(&o);
            const auto* page = std::get_if<std::string>(&value);
            auto controller = component != nullptr ? component->GetController(item.desc.controller) : nullptr;
            if (!controller || page == nullptr) {
                LogError(kTag, "'" + name_ + "': '" + o.name() + "' has no controller '" + item.desc.controller + "'");
            } else {
                controller->SetSelectedPage(*page);
            }
            break;
        }
        default:
            break;
    }
}

void Transition::RunInstant(Item& item) {
    GObject& o = *item.target;
    switch (item.desc.kind) {
        case TrackKind::Sound:
            if (const auto* url = std::get_if<std::string>(&item.desc.to)) UISound::Play(*url, item.desc.volume);
            break;
        case TrackKind::Transition: {
            auto* component = dynamic_cast<GComponent*>(&o);
            const auto* nested = std::get_if<std::string>(&item.desc.to);
            auto t = component != nullptr && nested != nullptr ? component->GetTransition(*nested) : nullptr;
            if (!t || t.get() == this) {
                LogError(kTag, "'" + name_ + "': '" + o.name() + "' has no other transition '" +
                                   (nested ? *nested : std::string()) + "' to play");
            } else {
                t->Play(item.desc.times, 0.0f);
            }
            break;
        }
        case TrackKind::Label:
            break;
        default:
            SetItemValue(item, item.desc.to);
            break;
    }
}

bool Transition::Advance(float t, const std::weak_ptr<bool>& alive, unsigned play) {
    // Hooks, page switches and nested plays run outside code, which may stop, replay or destroy this
    // transition; after each, the walk goes on only if the same play is still running.
    auto still = [&] { return !alive.expired() && playId_ == play; };
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.done) continue;
        if (t < item.desc.time) break;
        if (Target(item) == nullptr) {
            item.started = item.done = true;
            continue;
        }
        const bool tween = IsTweenTrack(item.desc.kind) && item.desc.duration > 0.0f;
        if (!item.started) {
            item.started = true;
            if (tween) {
                item.start = item.desc.from ? *item.desc.from : ReadItemValue(item);
            } else {
                item.done = true;
                RunInstant(item);
                if (!still()) return false;
            }
            if (item.hook) {
                auto hook = item.hook;
                hook();
                if (!still()) return false;
            }
            if (!tween) continue;
        }
        const float into = t - item.desc.time;
        if (into >= item.desc.duration) {
            SetItemValue(item, item.desc.to);
            item.done = true;
            if (item.endHook) {
                auto hook = item.endHook;
                hook();
                if (!still()) return false;
            }
        } else {
            const float k = tween::EvaluateEase(item.desc.ease, into, item.desc.duration, 1.70158f, 0.0f);
            SetItemValue(item, Interpolate(item.start, item.desc.to, k));
        }
    }
    return true;
}

bool Transition::Tick(float dt) {
    const std::weak_ptr<bool> alive = alive_;
    const unsigned play = playId_;
    dt *= timeScale_;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return true;
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    elapsed_ += dt;
    for (;;) {
        if (!Advance(std::min(elapsed_, duration_), alive, play)) return false;
        if (elapsed_ < duration_) return true;
        if (timesLeft_ != kEndless && --timesLeft_ <= 0) break;
        // The next loop starts with what is left of this frame; an empty loop takes one frame each.
        elapsed_ = duration_ > 0.0f ? elapsed_ - duration_ : 0.0f;
        ResetItems();
        if (duration_ <= 0.0f) return true;
    }
    elapsed_ = duration_;
    Finish(true);
    return false;
}

Transition::Item* Transition::FindLabel(std::string_view label, bool* end) {
    for (Item& item : items_) {
        if (item.desc.label == label) {
            *end = false;
            return &item;
        }
        if (!item.desc.endLabel.empty() && item.desc.endLabel == label) {
            *end = true;
            return &item;
        }
    }
    return nullptr;
}

bool Transition::SetValue(std::string_view label, const TrackValue& value) {
    bool end = false;
    Item* item = FindLabel(label, &end);
    if (item == nullptr) {
        LogError(kTag, "'" + name_ + "': no label '" + std::string(label) + "'");
        return false;
    }
    const bool start = IsTweenTrack(item->desc.kind) && item->desc.duration > 0.0f && !end;
    // A tween's start has the form of its end, whether or not the descriptor gave one.
    if (item->desc.to.index() != value.index()) {
        LogError(kTag, "'" + name_ + "': label '" + std::string(label) + "' takes another kind of value");
        return false;
    }
    (start ? item->desc.from.emplace() : item->desc.to) = value;
    return true;
}

bool Transition::SetTarget(std::string_view label, GObject* target) {
    bool end = false;
    Item* item = FindLabel(label, &end);
    if (item == nullptr || target == nullptr) {
        LogError(kTag, "'" + name_ + "': no label '" + std::string(label) + "' or no target");
        return false;
    }
    item->target = target;
    item->targetRef = target->weak_from_this();
    return true;
}

bool Transition::SetHook(std::string_view label, std::function<void()> hook) {
    bool end = false;
    Item* item = FindLabel(label, &end);
    if (item == nullptr) {
        LogError(kTag, "'" + name_ + "': no label '" + std::string(label) + "' to hook");
        return false;
    }
    (end ? item->endHook : item->hook) = std::move(hook);
    return true;
}

void Transition::ClearHooks() {
    for (Item& item : items_) item.hook = item.endHook = nullptr;
}

float Transition::GetLabelTime(std::string_view label) const {
    for (const Item& item : items_) {
        if (item.desc.label == label) return item.desc.time;
        if (!item.desc.endLabel.empty() && item.desc.endLabel == label) return item.desc.time + item.desc.duration;
    }
    return -1.0f;
}

}  // namespace tovrane::ui
