#pragma once
// The per-frame delivery of the cross-thread queues. The queues themselves are process-wide (worker
// threads post into them at any time); these components, under "[Dispatcher]" and "[MonoManager]",
// are what drains them once a frame on the main thread.
#include <exception>
#include <string>

#include "framework/log/LogUtil.h"
#include "framework/singleton/SingletonMono.h"

namespace tovrane {

template <class Dispatcher>
class QueuedDispatcherPump : public SingletonMono<QueuedDispatcherPump<Dispatcher>> {
public:
    static std::string SingletonObjectName() { return detail::ShortTypeName(typeid(Dispatcher)); }
    std::optional<std::string> GroupName() const override { return std::string("[Dispatcher]"); }

protected:
    void Update() override {
        // The only listener of a table throwing ends the delivery; the rest waits for next frame.
        try {
            Dispatcher::Instance().OnUpdate();
        } catch (const std::exception& e) {
            LogUtil::LogErrorFormat("[{0}]Dispatch Exception: {1}", SingletonObjectName(), e.what());
        } catch (...) {
            LogUtil::LogErrorFormat("[{0}]Dispatch Exception", SingletonObjectName());
        }
    }
};

class ThreadMgrPump : public BaseMonoMgr<ThreadMgrPump> {
public:
    static std::string SingletonObjectName() { return "ThreadMgr"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

struct FramePumps {
    // Makes the pumps of the main-thread, channel and server-message dispatchers and of the thread
    // manager (once).
    static void Ensure();
};

}  // namespace tovrane
