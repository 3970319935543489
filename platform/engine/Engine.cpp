#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/RoutineState.h"

namespace tovrane::engine {

namespace detail {
struct PendingDestroy {
    Handle<Object> target;
    double due;  // scaled time; negative means the end of the frame it was asked in
};
}  // namespace detail

namespace {
Engine* gCurrent = nullptr;
std::uint64_t gEngineSerial = 0;

enum Phase { kPhaseFixed, kPhaseFrame, kPhaseEndOfFrame };

// Runaway guard for notices that keep scheduling more destruction or making objects while the
// scene is torn down.
constexpr int kMaxPasses = 16;

std::string EnvOr(const char* name, std::string fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::move(fallback);
}

std::string DefaultDataFolder() {
    if (const char* v = std::getenv("TOVRANE_DATA_DIR"); v && *v) return v;
    if (const char* v = std::getenv("XDG_DATA_HOME"); v && *v) return std::string(v) + "/tovrane";
    if (const char* v = std::getenv("HOME"); v && *v) return std::string(v) + "/.local/share/tovrane";
    return "data";
}

void Guarded(const char* what, const Component* c, auto&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        LogSink::Error(std::string("[Engine]") + what + " of a component on " +
                       (c->gameObject() ? c->gameObject()->name() : std::string("?")) + " threw: " + ex.what());
    } catch (...) {
        LogSink::Error(std::string("[Engine]") + what + " threw a non-standard exception");
    }
}
}  // namespace

Engine::Engine() : previous_(gCurrent), serial_(++gEngineSerial), random_(std::random_device{}()), prefs_(std::make_unique<PrefsStore>()) {
    gCurrent = this;
    app_.dataPath = EnvOr("TOVRANE_ASSETS", "assets");
    app_.streamingAssetsPath = app_.dataPath + "/StreamingAssets";
    app_.persistentDataPath = DefaultDataFolder();
    prefsHook_ = AddEndOfFrameHook([this] {
        if (prefs_->dirty()) prefs_->Commit();
    });
}

Engine::~Engine() {
    // Teardown notices act on this engine even when a newer one is current, so nothing of this
    // scene ends up in another engine's lists.
    Engine* const outer = gCurrent;
    gCurrent = this;
    for (int pass = 0; pass < kMaxPasses && !roots_.empty(); ++pass) {
        std::vector<Handle<GameObject>> top(roots_.size());
        std::transform(roots_.begin(), roots_.end(), top.begin(), [](auto& r) { return Handle<GameObject>(r.get()); });
        for (auto& h : top)
            if (GameObject* o = h.Get()) DestroyObjectNow(o);
    }
    // Routine frames go while their owners still exist: a frame's locals may touch them, and one
    // may start another routine as it goes.
    for (int pass = 0; pass < kMaxPasses && !routines_.empty(); ++pass) {
        auto doomed = std::move(routines_);
        routines_.clear();
        for (auto& r : doomed) r->routine = Routine();
    }
    routines_.clear();
    // Anything a teardown notice made after the last pass goes without notices. Moved out first, as
    // a destructor may still destroy a top-level object.
    {
        auto leftovers = std::move(roots_);
        roots_.clear();
    }
    prefs_->Commit();
    prefs_->Close();
    FreeGraveyard();
    // Out of the chain of engines to fall back on, whatever order engines go in.
    gCurrent = outer == this ? previous_ : outer;
    for (Engine* e = gCurrent; e; e = e->previous_)
        if (e->previous_ == this) {
            e->previous_ = previous_;
            break;
        }
}

Engine* Engine::Current() { return gCurrent; }

PrefsStore& Engine::prefs() {
    prefs_->EnsureOpen(std::string_view(app_.persistentDataPath));
    return *prefs_;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    CollectRoots(out);
    return out;
}

void Engine::CollectRoots(std::vector<GameObject*>& out) const {
    out.clear();
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
}

// ---- frame -----------------------------------------------------------------------------------

void Engine::Step(float dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime += dt;
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    // Operations started by a tick join the next frame; finished ones leave after the walk.
    if (!async_.Empty()) async_.ForEach([](std::shared_ptr<AsyncOperation>& op) {
        if (op->done_) return false;
        try {
            op->Tick();
        } catch (const std::exception& ex) {
            LogSink::Error(std::string("[Engine]an async operation threw: ") + ex.what());
            op->Complete();
        }
        return !op->done_;
    });

    t.fixedAccumulator += t.deltaTime;
    // The small slack absorbs float sums such as 0.01f + 0.01f landing a hair under 0.02f.
    while (t.fixedDeltaTime > 0 && t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
        t.fixedAccumulator = std::max(0.0, t.fixedAccumulator - t.fixedDeltaTime);
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunList(kFixed);
        ResumeRoutines(kPhaseFixed);
        t.inFixedStep = false;
    }

    RunStarts();
    RunList(kUpdate);
    ResumeRoutines(kPhaseFrame);
    RunList(kLate);
    ResumeRoutines(kPhaseEndOfFrame);
    RunDestroys();
    RunHooks();
    SweepRoutines();
    FreeGraveyard();
}

template <int L>
void Engine::RunListOf() {
    auto& list = lists_[L];
    // Entries added during the pass sit past n and wait for the next frame; removed ones are null.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        try {
            if constexpr (L == kUpdate)
                c->Update();
            else if constexpr (L == kLate)
                c->LateUpdate();
            else
                c->FixedUpdate();
        } catch (const std::exception& ex) {
            LogSink::Error("[Engine]a frame notice on " + c->gameObject_->name_ + " threw: " + ex.what());
        }
    }
}

void Engine::RunList(List list) {
    ++passDepth_;
    if (list == kUpdate)
        RunListOf<kUpdate>();
    else if (list == kLate)
        RunListOf<kLate>();
    else
        RunListOf<kFixed>();
    if (--passDepth_ == 0)
        for (int l = 0; l < 3; ++l)
            if (holes_[l]) Compact(static_cast<List>(l));
}

void Engine::Compact(List list) {
    auto& v = lists_[list];
    std::erase(v, nullptr);
    for (size_t i = 0; i < v.size(); ++i) v[i]->slot_[list] = static_cast<int>(i);
    holes_[list] = 0;
}

void Engine::Register(Component* c, List list) {
    if ((c->noHook_ & (1u << list)) || c->slot_[list] >= 0) return;
    c->slot_[list] = static_cast<int>(lists_[list].size());
    lists_[list].push_back(c);
}

void Engine::Unregister(Component* c, List list) {
    const int slot = c->slot_[list];
    if (slot < 0) return;
    lists_[list][static_cast<size_t>(slot)] = nullptr;
    c->slot_[list] = -1;
    ++holes_[list];
}

void Engine::DropHook(Component* c, List list) {
    c->noHook_ |= static_cast<unsigned char>(1u << list);
    Unregister(c, list);
}

void Engine::Refresh(Component* c) {
    GameObject* go = c->gameObject_;
    const bool want = c->awake_ && !c->destroying_ && c->enabled_ && go->activeInHierarchy_ && !go->destroying_;
    if (want == c->live_) return;
    c->live_ = want;
    if (want) {
        Guarded("OnEnable", c, [&] { c->OnEnable(); });
        // OnEnable may have switched it off again; that nested call already did the bookkeeping.
        if (!c->live_) return;
        if (c->started_) {
            for (int l = 0; l < 3; ++l) Register(c, static_cast<List>(l));
        } else if (!c->queuedStart_) {
            c->queuedStart_ = true;
            startQueue_.push_back(c);
        }
    } else {
        for (int l = 0; l < 3; ++l) Unregister(c, static_cast<List>(l));
        Guarded("OnDisable", c, [&] { c->OnDisable(); });
    }
}

void Engine::RefreshSubtree(GameObject* obj) {
    // The new active state of the whole subtree is settled before any notice runs.
    // One list per nesting depth (a notice may switch objects again), kept across calls so a pooled
    // object shown and hidden every frame allocates nothing. Main thread only, as every engine is.
    static std::vector<std::vector<Handle<Component>>> lists;
    static std::size_t depth = 0;
    if (lists.size() <= depth) lists.resize(depth + 1);
    std::vector<Handle<Component>> changed = std::move(lists[depth]);
    changed.clear();
    ++depth;
    struct Done {
        std::vector<Handle<Component>>& list;
        ~Done() {
            list.clear();
            lists[--depth] = std::move(list);
        }
    } done{changed};
    auto walk = [&](auto& self, GameObject* o) -> void {
        const bool active = o->activeSelf_ && (o->parent_ ? o->parent_->activeInHierarchy_ : true);
        if (active == o->activeInHierarchy_) return;
        o->activeInHierarchy_ = active;
        for (auto& c : o->components_) changed.emplace_back(c.get());
        for (auto& child : o->children_) self(self, child.get());
    };
    walk(walk, obj);
    for (auto& h : changed) {
        Component* c = h.Get();
        if (!c) continue;
        // Deactivation ends routines even of disabled components.
        if (!c->gameObject_->activeInHierarchy_) StopRoutines(c);
        Refresh(c);
    }
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // Components queued while these start wait for the next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (Component* c : queue) {
        if (!c) continue;
        c->queuedStart_ = false;
        // One switched off before its turn is queued again when it comes back.
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        Guarded("Start", c, [&] { c->Start(); });
        if (c->live_)
            for (int l = 0; l < 3; ++l) Register(c, static_cast<List>(l));
    }
}

template <class Fn>
void Engine::Broadcast(Fn&& fn) {
    std::vector<Handle<Component>> targets;
    auto walk = [&](auto& self, GameObject* o) -> void {
        if (!o->activeInHierarchy_) return;
        for (auto& c : o->components_)
            if (c->awake_ && c->enabled_ && !c->destroying_) targets.emplace_back(c.get());
        for (auto& child : o->children_) self(self, child.get());
    };
    for (auto& r : roots_) walk(walk, r.get());
    for (auto& h : targets)
        if (Component* c = h.Get()) Guarded("application notice", c, [&] { fn(c); });
}

void Engine::SendFocus(bool hasFocus) {
    app_.isFocused = hasFocus;
    Broadcast([&](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Engine::SendPause(bool paused) {
    app_.isPaused = paused;
    Broadcast([&](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::Quit() {
    app_.isQuitting = true;
    Broadcast([](Component* c) { c->OnApplicationQuit(); });
    if (prefs_->dirty()) prefs_->Commit();
}

void Engine::SendLowMemory() {
    Broadcast([](Component* c) { c->OnLowMemory(); });
}

int Engine::AddEndOfFrameHook(std::function<void()> hook) {
    const int id = nextHookId_++;
    hooks_.Add({id, std::move(hook)});
    return id;
}

void Engine::RemoveEndOfFrameHook(int id) {
    hooks_.RemoveIf([id](const HookEntry& h) { return h.id == id; });
}

void Engine::RunHooks() {
    // Called in place: the list keeps a hook that removes itself until the walk ends.
    hooks_.ForEach([](HookEntry& h) {
        if (!h.fn) return;
        try {
            h.fn();
        } catch (const std::exception& ex) {
            LogSink::Error(std::string("[Engine]an end-of-frame hook threw: ") + ex.what());
        }
    });
}

void Engine::TrackAsync(std::shared_ptr<AsyncOperation> op) {
    if (op && !op->isDone()) async_.Add(std::move(op));
}

// ---- scene membership and destruction ---------------------------------------------------------

void Engine::AddRoot(std::unique_ptr<GameObject> obj) {
    obj->parent_ = nullptr;
    roots_.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Engine::TakeFromParent(GameObject* obj) {
    auto& siblings = obj->parent_ ? obj->parent_->children_ : roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != obj) continue;
        auto owned = std::move(*it);
        siblings.erase(it);
        return owned;
    }
    return nullptr;
}

void Engine::ScheduleDestroy(Object* obj, float delay) {
    pendingDestroy_.push_back({Handle<Object>(obj), delay > 0 ? time_.time + delay : -1.0});
}

void Engine::RunDestroys() {
    // The three lists trade their storage and keep it across frames, so a destroy that waits for
    // its delay costs no allocation per frame.
    for (int pass = 0; pass < kMaxPasses && !pendingDestroy_.empty(); ++pass) {
        std::vector<detail::PendingDestroy>& batch = destroyBatch_;
        std::vector<detail::PendingDestroy>& later = destroyLater_;
        batch.clear();
        later.clear();
        batch.swap(pendingDestroy_);
        bool ran = false;
        for (auto& p : batch) {
            Object* o = p.target.Get();
            if (!o) continue;
            if (p.due >= 0 && p.due > time_.time) {
                later.push_back(std::move(p));
                continue;
            }
            DestroyNow(o);
            ran = true;
        }
        // Destroys asked by OnDestroy notices were appended meanwhile; they get the next pass.
        later.insert(later.end(), std::make_move_iterator(pendingDestroy_.begin()),
                     std::make_move_iterator(pendingDestroy_.end()));
        pendingDestroy_.swap(later);
        batch.clear();
        later.clear();
        if (!ran) break;
    }
}

void Engine::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        DestroyComponentNow(c);
}

void Engine::DestroyObjectNow(GameObject* obj) {
    if (!obj->IsAlive() || obj->destroying_) return;
    std::vector<GameObject*> subtree;
    auto collect = [&](auto& self, GameObject* o) -> void {
        subtree.push_back(o);
        o->destroying_ = true;
        for (auto& child : o->children_) self(self, child.get());
    };
    collect(collect, obj);

    // Disable top-down, then destroy bottom-up. Objects marked as going refuse new components,
    // parents and children, so the lists gathered here stay whole.
    std::vector<Handle<Component>> comps;
    for (GameObject* o : subtree)
        for (auto& c : o->components_) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (Component* c = h.Get()) {
            StopRoutines(c);
            Refresh(c);
        }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        std::vector<Handle<Component>> own;
        for (auto& c : (*it)->components_) own.emplace_back(c.get());
        for (auto& h : own) {
            Component* c = h.Get();
            if (!c || c->destroying_) continue;
            c->destroying_ = true;
            if (c->awake_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
            StopRoutines(c);
            for (int l = 0; l < 3; ++l) Unregister(c, static_cast<List>(l));
            if (c->queuedStart_) std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
            c->life_->alive = false;
        }
    }
    for (GameObject* o : subtree) o->life_->alive = false;
    if (auto owned = TakeFromParent(obj)) graveyard_.push_back(std::move(owned));
}

void Engine::DestroyComponentNow(Component* c) {
    if (!c->IsAlive() || c->destroying_) return;
    c->destroying_ = true;
    StopRoutines(c);
    Refresh(c);
    if (c->awake_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
    StopRoutines(c);
    for (int l = 0; l < 3; ++l) Unregister(c, static_cast<List>(l));
    if (c->queuedStart_) std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
    c->life_->alive = false;
    auto& comps = c->gameObject_->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() != c) continue;
        graveyard_.push_back(std::move(*it));
        comps.erase(it);
        break;
    }
}

void Engine::DestroyAllExceptKept() {
    std::vector<Handle<GameObject>> doomed;
    for (auto& r : roots_)
        if (!r->keep_) doomed.emplace_back(r.get());
    for (auto& h : doomed)
        if (GameObject* o = h.Get()) DestroyObjectNow(o);
}

void Engine::FreeGraveyard() {
    // A destructor may destroy more (a held template going with its holder): that lands in the
    // list afresh and goes in the next round, never into the list being freed.
    for (int pass = 0; pass < kMaxPasses && !graveyard_.empty(); ++pass) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

// ---- routines ---------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine) return {};
    GameObject* go = owner->gameObject_;
    if (!owner->IsAlive() || owner->destroying_ || !go || !go->activeInHierarchy_ || go->destroying_) {
        LogSink::Error("[Component]StartCoroutine refused: object " + (go ? go->name_ : std::string("?")) +
                       " is inactive or destroyed");
        return {};
    }
    auto state = std::make_unique<detail::RoutineState>();
    detail::RoutineState* s = state.get();
    s->id = nextRoutineId_++;
    s->owner = owner;
    s->routine = std::move(routine);
    s->routine.h_.promise().state = s;
    s->current = s->routine.h_;
    ++owner->routineCount_;
    routines_.push_back(std::move(state));
    Resume(s);
    return {s->id};
}

void Engine::Finish(detail::RoutineState* s) {
    if (s->finished) return;
    s->finished = true;
    --s->owner->routineCount_;
    // A running frame cannot be destroyed under itself; Resume does it when control comes back.
    if (!s->running) s->routine = Routine();
}

void Engine::Resume(detail::RoutineState* s) {
    s->wait = detail::WaitKind::None;
    s->predicate = nullptr;
    s->operation.reset();
    s->running = true;
    ++routineDepth_;
    s->current.resume();
    --routineDepth_;
    s->running = false;
    auto root = s->routine.h_;
    if (!s->finished && root.done()) {
        if (auto error = root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& ex) {
                LogSink::Error("[Component]a routine on " + s->owner->gameObject_->name_ + " threw: " + ex.what());
            } catch (...) {
                LogSink::Error("[Component]a routine on " + s->owner->gameObject_->name_ + " threw");
            }
        }
        Finish(s);
    }
    if (s->finished) s->routine = Routine();
}

// By index: a finished frame's locals may start another routine, which grows the list.
void Engine::StopRoutine(Component* owner, std::uint64_t id) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->id == id && routines_[i]->owner == owner) Finish(routines_[i].get());
}

void Engine::StopRoutines(Component* owner) {
    if (owner->routineCount_ == 0) return;
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner) Finish(routines_[i].get());
}

void Engine::ResumeRoutines(int phase) {
    // Routines started during this walk ran their first part already; they sit past n.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::RoutineState* s = routines_[i].get();
        if (s->finished || s->running) continue;
        bool ready = false;
        using detail::WaitKind;
        if (phase == kPhaseFixed) {
            ready = s->wait == WaitKind::Fixed;
        } else if (phase == kPhaseEndOfFrame) {
            ready = s->wait == WaitKind::EndOfFrame;
        } else if (s->waitFrame < time_.frameCount) {
            switch (s->wait) {
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Seconds: ready = time_.time >= s->deadline; break;
                case WaitKind::Realtime: ready = time_.realtime >= s->deadline; break;
                case WaitKind::Operation: ready = !s->operation || s->operation->isDone(); break;
                case WaitKind::Until:
                case WaitKind::While: {
                    bool value = false;
                    try {
                        value = s->predicate && s->predicate();
                    } catch (const std::exception& ex) {
                        LogSink::Error("[Component]a routine condition on " + s->owner->gameObject_->name_ +
                                       " threw: " + ex.what());
                        Finish(s);
                        continue;
                    }
                    ready = s->wait == WaitKind::Until ? value : !value;
                    break;
                }
                default: break;
            }
        }
        // The condition may have stopped this very routine.
        if (ready && !s->finished) Resume(s);
    }
}

void Engine::SweepRoutines() {
    if (routineDepth_ == 0) std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

}  // namespace tovrane::engine
