#pragma once
// A named, keyframed animation of a component and its children. Its items set or tween properties at
// their times on the toolkit's frame clock, switch controller pages, play sounds and nested
// transitions, and call hooks at their labels; a play may repeat and is followed by its completion.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Fwd.h"
#include "platform/ui/TransitionTrack.h"
#include "platform/ui/UITicker.h"

namespace tovrane::ui {

struct TransitionDesc;

class Transition {
public:
    static constexpr int kEndless = -1;

    Transition(std::string name, float duration);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    // Takes the descriptor's items, aimed at the owner's children by name.
    void Setup(const TransitionDesc& desc, GComponent& owner);

    const std::string& name() const { return name_; }
    // One play: the given duration or the end of the last item, whichever is later.
    float duration() const { return duration_; }
    GComponent* owner() const { return owner_; }
    bool playing() const { return playing_; }
    // Time into the current play.
    float elapsed() const { return elapsed_; }

    // Completes on the first frame update at or past the duration (a zero duration: the next update).
    // Playing again while playing first completes the running play, so no completion is lost.
    void Play(std::function<void()> onComplete = {});
    // `times` plays one after another (kEndless: until stopped), after `delay` seconds.
    void Play(int times, float delay, std::function<void()> onComplete = {});
    // With complete, the items jump to their ends and the completion of the running play is called;
    // without, they stay where they are and the completion is dropped.
    void Stop(bool complete = true);
    void Stop(bool setToComplete, bool processCallback);

    // The value of a labelled item: a tween's start (its label) or end (its end label), or an instant
    // item's value. False, with an error line, when no item has the label or the value is of another form.
    bool SetValue(std::string_view label, const TrackValue& value);
    bool SetValue(std::string_view label, float x, float y) { return SetValue(label, TrackValue(Vector2{x, y})); }
    // Aims a labelled item at another object.
    bool SetTarget(std::string_view label, GObject* target);
    // Called each time a play passes the label; an empty function removes the hook.
    bool SetHook(std::string_view label, std::function<void()> hook);
    void ClearHooks();
    // The time of a label in a play, or -1.
    float GetLabelTime(std::string_view label) const;

    // Played whenever the owner comes onto the root's tree, stopped when it leaves it.
    bool autoPlay() const { return autoPlay_; }
    int autoPlayTimes() const { return autoPlayTimes_; }
    float autoPlayDelay() const { return autoPlayDelay_; }
    void SetAutoPlay(bool value, int times = 1, float delay = 0.0f);

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // The toolkit's clock runs on unscaled time already; the flag is kept for whoever asks.
    bool ignoreEngineTimeScale() const { return ignoreEngineTimeScale_; }
    void SetIgnoreEngineTimeScale(bool value) { ignoreEngineTimeScale_ = value; }

    std::size_t itemCount() const { return items_.size(); }

private:
    friend class GComponent;

    struct Item {
        TransitionItemDesc desc;
        GObject* target = nullptr;
        std::weak_ptr<GObject> targetRef;
        TrackValue start;  // a tween's start in the running play
        bool started = false;
        bool done = false;
        std::function<void()> hook;
        std::function<void()> endHook;
    };

    bool Tick(float dt);
    // Runs the items up to time t. False when the play ended or this transition went meanwhile.
    bool Advance(float t, const std::weak_ptr<bool>& alive, unsigned play);
    void ResetItems();
    void SetItemValue(Item& item, const TrackValue& value);
    TrackValue ReadItemValue(const Item& item) const;
    void RunInstant(Item& item);
    GObject* Target(Item& item) const;
    Item* FindLabel(std::string_view label, bool* end);
    void Finish(bool processCallback);

    std::string name_;
    float duration_;
    float givenDuration_;
    float elapsed_ = 0.0f;
    float delayLeft_ = 0.0f;
    float timeScale_ = 1.0f;
    int timesLeft_ = 0;
    bool playing_ = false;
    bool autoPlay_ = false;
    int autoPlayTimes_ = 1;
    float autoPlayDelay_ = 0.0f;
    bool ignoreEngineTimeScale_ = false;
    unsigned playId_ = 0;
    std::vector<Item> items_;
    std::function<void()> onComplete_;
    UITicker::Id tickId_ = 0;
    GComponent* owner_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovrane::ui
