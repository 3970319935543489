#pragma once
// A seam between folders: an interface that a lower library calls and a higher one fills at
// start-up, so arrows still point down. `Port<I>::Get()` answers, in this order, a test's stand-in,
// what start-up installed, or `I` itself, whose bodies are the documented behaviour without the
// other side. A port `I` names itself (`kPortName`) and says whether start-up must fill it
// (`kRequired`), both through `TOVRANE_PORT`; `PortRegistry::ReportUnfilled` names every required
// one nothing filled.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/ResetRegistry.h"

// Opens a port's declaration: its name (the type's) and whether start-up must fill it.
//   struct InfoStorePort { TOVRANE_PORT(InfoStorePort, required); virtual std::int32_t AccCredit() { return 0; } };
#define TOVRANE_PORT_required true
#define TOVRANE_PORT_optional false
#define TOVRANE_PORT(Name, kind)                            \
    static constexpr std::string_view kPortName = #Name;    \
    static constexpr bool kRequired = TOVRANE_PORT_##kind;  \
    virtual ~Name() = default

namespace tovrane {

class PortRegistry {
public:
    struct Entry {
        std::string_view name;
        bool required = false;
        bool (*filled)() = nullptr;
    };

    // Every port the linked code uses declares itself before main, so one nothing installs is known.
    static bool Declare(const Entry& entry);
    // The required ports that nothing installed, by name.
    static std::vector<std::string> Unfilled();
    // One error line for each of them; answers how many there were.
    static std::size_t ReportUnfilled();
};

template <typename I>
class Port {
public:
    static I& Get() {
        (void)declared_;
        Slots& s = S();
        if (s.standIn != nullptr) return *s.standIn;
        if (s.installed) return *s.installed;
        // Made on first need and reset with the rest, so a default that keeps state starts afresh.
        if (!s.fallback) {
            RegisterReset();
            s.fallback = std::make_unique<I>();
        }
        return *s.fallback;
    }

    // Start-up's implementation; a second install replaces the first.
    static void Install(std::unique_ptr<I> impl) {
        (void)declared_;
        RegisterReset();
        S().installed = std::move(impl);
    }
    template <typename Impl, typename... Args>
    static void Install(Args&&... args) {
        Install(std::make_unique<Impl>(std::forward<Args>(args)...));
    }

    // A test's stand-in, kept by the test until the next reset; it wins over what start-up installs,
    // whichever comes first.
    static void StandIn(I& impl) {
        (void)declared_;
        RegisterReset();
        S().standIn = &impl;
    }

    static bool Filled() { return S().installed != nullptr || S().standIn != nullptr; }

    static void Reset() {
        S().installed.reset();
        S().fallback.reset();
        S().standIn = nullptr;
    }

private:
    struct Slots {
        std::unique_ptr<I> installed;
        std::unique_ptr<I> fallback;
        I* standIn = nullptr;
    };
    static Slots& S() {
        static Slots slots;
        return slots;
    }
    static void RegisterReset() { engine::ResetRegistry::Add(I::kPortName, &Reset); }

    static inline const bool declared_ = PortRegistry::Declare({I::kPortName, I::kRequired, &Filled});
};

}  // namespace tovrane
