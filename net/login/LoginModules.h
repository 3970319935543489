#pragma once
// Puts the login's modules into the module factory and points the models' data keys at the
// logged-in uid. Called once while the application registers its modules, before the table is walked.
namespace tovrane {

class LoginModules {
public:
    static void Register();
};

}  // namespace tovrane
