#pragma once
// Puts the raffle's model and controller into the module factory under their registry names;
// start-up calls it before the module table is walked.
namespace tovrane {

struct RaffleModules {
    static void Register();
};

}  // namespace tovrane
