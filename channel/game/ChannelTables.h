#pragma once
// The channel's two configuration tables: "Insterstitial" (the pacing of interstitials; only its
// first row is read) and "ShareConfig" (the social-media entries). Their row classes and models
// (`InsterstitialVO`, `ShareConfigVO` and their `…VOModel`s) live in the source file, so naming the
// tables costs no more than this header; callers read the pacing row as plain numbers.
#include <cstdint>
#include <optional>

namespace tovrane {

class IVOModel;

// The first "Insterstitial" row.
struct InterstitialPacing {
    // Interstitials start once the player's login days exceed this.
    std::int32_t activation = 0;
    // Most closed per login day.
    std::int32_t insertMax = 0;
    // Seconds after a close before the next one.
    std::int32_t insertInterval = 0;
    // Clicks in a login day that end the day's interstitials.
    std::int32_t intervalInvalid = 0;
};

class ChannelTables {
public:
    // Hands both models to the table registry; call before it registers the tables.
    static void Supply();
    static IVOModel* InsterstitialModel();
    static IVOModel* ShareConfigModel();
    // None while the table has no row.
    static std::optional<InterstitialPacing> FirstPacingRow();
};

}  // namespace tovrane
