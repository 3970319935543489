#pragma once
// Points the login's hooks at the platform channel (the login library sits below it).
namespace tovrane::app {

class LoginWiring {
public:
    static void Wire();
};

}  // namespace tovrane::app
