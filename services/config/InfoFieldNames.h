/*
 * Holds the request's section names as compile-time text, once as named constants and once as a
 * list for callers that want the whole set. The views point at string literals, so they stay valid
 * for the whole run and can be passed around freely. A new section needs both its constant and an
 * entry in the list.
 */
#pragma once
// Sections a player-information request can ask for in its `fields` list. "rank_commision" is the
// server's spelling.
#include <array>
#include <string_view>

namespace tovrane {

struct InfoFieldNames {
    static constexpr std::string_view basic = "basic";
    static constexpr std::string_view credits = "credits";
    static constexpr std::string_view msgs = "msgs";
    static constexpr std::string_view gifts = "gifts";
    static constexpr std::string_view personal = "personal";
    static constexpr std::string_view invite = "invite";
    static constexpr std::string_view share_tasks = "share_tasks";
    static constexpr std::string_view invite_wakeup = "invite_wakeup";
    static constexpr std::string_view redeem_cashes = "redeem_cashes";
    static constexpr std::string_view rank_commision = "rank_commision";
    // Differs from its neighbours in the "Field_" prefix and the capital; the text is matched as
    // written.
    static constexpr std::string_view Field_daily_task_scratcher = "Field_daily_task_scratcher";
    static constexpr std::string_view redeem_spec_coin_history = "redeem_spec_coin_history";

    // The size is fixed by hand: an entry too many fails to compile, but a missing one leaves an
    // empty view at the end without any error.
    static constexpr std::array<std::string_view, 12> All{basic,
                                                         credits,
                                                         msgs,
                                                         gifts,
                                                         personal,
                                                         invite,
                                                         share_tasks,
                                                         invite_wakeup,
                                                         redeem_cashes,
                                                         rank_commision,
                                                         Field_daily_task_scratcher,
                                                         redeem_spec_coin_history};
};

}  // namespace tovrane
