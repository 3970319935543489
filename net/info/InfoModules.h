#pragma once
// Puts the player-info model and the info and module-control controllers into the module factory
// under their table names; start-up calls it before the registration table is walked.
namespace tovrane {

struct InfoModules {
    static void Register();
};

}  // namespace tovrane
