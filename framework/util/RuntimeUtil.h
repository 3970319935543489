#pragma once
// A handful of runtime queries: the main thread, processors, frame rate, whether real time runs
// ahead of the frame clock.
#include <string>
#include <thread>
#include <type_traits>

namespace tovrane {

class RuntimeUtil {
public:
    // The thread that ran the program's static initialisation.
    static std::thread::id mainThreadId();
    static int GetProcessorCount();
    // Real time since start-up more than 0.05 s past the frame clock (frames clamped or slowed).
    static bool IsRealTimeAhead();
    // 1 / the smoothed real frame duration; 0 before the first frame. Main thread only.
    static float GetFps();
    static std::string GetFpsText();

    // Identity, not equality; pointers to different bases of one object are the same object.
    template <class A, class B>
    static bool IsSameObject(const A* a, const B* b) {
        return MostDerived(a) == MostDerived(b);
    }

private:
    template <class T>
    static const void* MostDerived(const T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return p ? dynamic_cast<const void*>(p) : nullptr;
        else
            return p;
    }
};

}  // namespace tovrane
