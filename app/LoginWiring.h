#pragma once
// Points the login's hooks at the platform channel (the login library sits below it) and gives
// the main scene its connect-and-login step.
namespace tovrane::app {

class LoginWiring {
public:
    static void Wire();
};

}  // namespace tovrane::app
