#pragma once
// Fills the login's channel port from the platform channel (the login library sits below it).
namespace tovrane::app {

class LoginWiring {
public:
    static void Wire();
};

}  // namespace tovrane::app
