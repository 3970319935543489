#pragma once
// Puts the invite tables into the table registry and the invite models, controllers and the
// referral-code window into the module factory; start-up calls it with the other areas'.
namespace tovrane {

struct InviteModules {
    static void Register();
};

}  // namespace tovrane
