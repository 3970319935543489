#pragma once
// Puts the preference modules into ModuleFactory and fills the player-info port of the store
// (`acc_credit`, `moduleControlDict`); called at start-up before the module table is walked.
namespace tovrane {

class PrefsModules {
public:
    static void Register();
};

}  // namespace tovrane
