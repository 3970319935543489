#pragma once
// Registers the publisher SDK's controllers with the module factory (the app's module step).

namespace tovrane {

struct PublisherModules {
    static void Register();
};

}  // namespace tovrane
