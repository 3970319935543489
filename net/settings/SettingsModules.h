#pragma once
// Puts the settings, basic-info bar and phone-check modules into the module factory under their
// table names; start-up calls it before the registration table is walked.
namespace tovrane {

struct SettingsModules {
    static void Register();
};

}  // namespace tovrane
