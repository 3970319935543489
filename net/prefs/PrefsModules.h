#pragma once
// Puts the preference modules into ModuleFactory; called at start-up before the module table is
// walked.
namespace tovrane {

class PrefsModules {
public:
    static void Register();
};

}  // namespace tovrane
