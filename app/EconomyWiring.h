#pragma once
// Installs the cash-out area's ports that the channel answers (the build type of the exchange
// clock); the VIP question keeps its default until the shop is built.
namespace tovrane::app {

struct EconomyWiring {
    static void Wire();
};

}  // namespace tovrane::app
