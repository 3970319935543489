#pragma once
// Puts the preference modules into ModuleFactory and points the hooks of player info (`acc_credit`,
// `moduleControlDict`) and of the main scene's start-up (taking the login reply, the first-start
// flag, saving) at the store, keeping any already filled; called at start-up before the module
// table is walked.
namespace tovrane {

class PrefsModules {
public:
    static void Register();
};

}  // namespace tovrane
