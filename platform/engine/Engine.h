#pragma once
// The engine: owns the scene and every service state, and runs frames. One engine is current at a
// time (the newest made); the static facades (Time, PlayerPrefs, SceneManager …) act on it.
//
// Step(dt) order:
//   1. tick pending async operations        5. routines (next frame, seconds, conditions, operations)
//   2. fixed steps: FixedUpdate, then       6. LateUpdate
//      WaitForFixedUpdate routines          7. WaitForEndOfFrame routines
//   3. Start of components new since last   8. deferred and due delayed destructions
//   4. Update                               9. end-of-frame hooks (preferences commit)
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/PassList.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace tovrane::engine {

class AsyncOperation;
class Component;
class GameObject;
class Object;
class PrefsStore;
class Routine;
struct RoutineHandle;
namespace detail {
struct RoutineState;
struct PendingDestroy;
}  // namespace detail

class Engine {
public:
    Engine();
    ~Engine();  // destroys every object, commits preferences
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // Never the same for two engines of one process, unlike an address the allocator may hand out
    // again; what keeps state per engine compares this.
    std::uint64_t serial() const { return serial_; }

    // dt is the real time since the previous frame, in seconds.
    void Step(float dt);

    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    // OnApplicationQuit to every component, then the preferences commit.
    void Quit();
    void SendLowMemory();

    // Run at the end of every frame, in order of addition; one added during the hooks runs next frame.
    int AddEndOfFrameHook(std::function<void()> hook);
    void RemoveEndOfFrameHook(int id);

    void TrackAsync(std::shared_ptr<AsyncOperation> op);

    std::vector<GameObject*> roots() const;
    // The same into `out` (replaced), for a caller that keeps its list.
    void CollectRoots(std::vector<GameObject*>& out) const;

    TimeState& time() { return time_; }
    ClockState& clock() { return clock_; }
    AppState& app() { return app_; }
    SceneState& scenes() { return scenes_; }
    RandomSource& random() { return random_; }
    InputState& input() { return input_; }
    // Opened on first use in Application::persistentDataPath().
    PrefsStore& prefs();

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    enum List { kUpdate, kLate, kFixed };

    // Scene membership.
    void AddRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> TakeFromParent(GameObject* obj);
    void DestroyNow(Object* obj);
    void DestroyObjectNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void ScheduleDestroy(Object* obj, float delay);
    void DestroyAllExceptKept();

    // Component state. Refresh delivers OnEnable/OnDisable for the current state and keeps the frame
    // lists and start queue in line with it; it is idempotent, so re-entrant changes are harmless.
    void Refresh(Component* c);
    void RefreshSubtree(GameObject* obj);
    void Register(Component* c, List list);
    void Unregister(Component* c, List list);
    void DropHook(Component* c, List list);
    void RunList(List list);
    template <int L>
    void RunListOf();
    void Compact(List list);
    void RunStarts();
    void RunDestroys();
    void RunHooks();
    template <class Fn>
    void Broadcast(Fn&& fn);

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, std::uint64_t id);
    void StopRoutines(Component* owner);
    void Resume(detail::RoutineState* s);
    void Finish(detail::RoutineState* s);
    void ResumeRoutines(int phase);
    void SweepRoutines();

    void FreeGraveyard();

    Engine* previous_;
    std::uint64_t serial_;
    TimeState time_;
    ClockState clock_;
    AppState app_;
    SceneState scenes_;
    RandomSource random_;
    InputState input_;
    std::unique_ptr<PrefsStore> prefs_;
    int prefsHook_ = 0;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> lists_[3];
    int holes_[3] = {0, 0, 0};
    int passDepth_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<detail::PendingDestroy> pendingDestroy_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    int routineDepth_ = 0;
    PassList<std::shared_ptr<AsyncOperation>> async_;
    struct HookEntry {
        int id;
        std::function<void()> fn;
    };
    PassList<HookEntry> hooks_;
    // Scratch of RunDestroys, kept across frames.
    std::vector<detail::PendingDestroy> destroyBatch_;
    std::vector<detail::PendingDestroy> destroyLater_;
    int nextHookId_ = 1;
};

}  // namespace tovrane::engine
