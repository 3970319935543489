#pragma once

namespace tovrane {

// The rating windows and their controllers into the module factory.
struct RateModules {
    static void Register();
};

}  // namespace tovrane
