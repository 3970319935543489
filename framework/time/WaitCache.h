/*
 * Holds ready-made wait objects for routines to share, with their lengths exposed as named
 * constants.
 */
#pragma once
// Shared wait objects, so a routine pauses without making one. co_await WaitCache::Wait0_1;
#include "platform/engine/Routine.h"

namespace tovrane {

class WaitCache {
public:
    // Compile-time constants, so they have their values before any wait object below is
    // constructed.
    static constexpr float Seconds0_01 = 0.01f;
    static constexpr float Seconds0_1 = 0.1f;
    static constexpr float Seconds0_3 = 0.3f;
    static constexpr float Seconds0_5 = 0.5f;
    static constexpr float Seconds1 = 1.0f;
    static constexpr float Seconds3 = 3.0f;
    static constexpr float Seconds5 = 5.0f;

    // Inline gives the program one instance of each, however many files include this header.
    static inline const engine::WaitForEndOfFrame EndOfFrame{};
    static inline const engine::WaitForFixedUpdate FixedStep{};
    static inline const engine::WaitForSeconds Wait0_01{Seconds0_01};
    static inline const engine::WaitForSeconds Wait0_1{Seconds0_1};
    static inline const engine::WaitForSeconds Wait0_3{Seconds0_3};
    static inline const engine::WaitForSeconds Wait0_5{Seconds0_5};
    static inline const engine::WaitForSeconds Wait1{Seconds1};
    static inline const engine::WaitForSeconds Wait3{Seconds3};
    static inline const engine::WaitForSeconds Wait5{Seconds5};
    // Same length as Wait1; only the type differs.
    static inline const engine::WaitForSecondsRealtime Realtime1{Seconds1};
};

}  // namespace tovrane
