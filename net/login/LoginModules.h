#pragma once
// Puts the login's modules into the module factory, points the models' data keys at the logged-in
// uid and has a table that does not parse set the session's login state. Called once while the
// application registers its modules, before the table is walked.
namespace tovrane {

class LoginModules {
public:
    static void Register();
};

}  // namespace tovrane
