// The game server's message handling on arbitrary text: as the message of a client before and
// after its login, against an in-memory store.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"
#include "server/PlayerStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrane;
    using namespace tovrane::server;
    struct World {
        PlayerStore store;
        ServerOptions options;
        MessageRouter router{store, options};
        ClientState loggedIn;
        World() {
            LogUtil::EnableLog(false, {});
            options.clock = [] { return std::int64_t{1767225600}; };
            std::string why;
            if (!store.Open(":memory:", why)) std::abort();
            AddAllHandlers(router);
            router.Handle(loggedIn, nlohmann::json::parse(R"({"type":"C2S_reg_login","data":{"crypt_info":{"aid":"fuzz"}}})"));
            if (!loggedIn.loggedIn) std::abort();
        }
    };
    static World world;
    std::string why;
    const auto parsed = MessageRouter::ParseMessage(fuzz::AsText(data, size), why);
    if (!parsed) return 0;
    const nlohmann::json& message = *parsed;
    ClientState fresh;
    for (auto& out : world.router.Handle(fresh, message)) (void)out.message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    for (auto& out : world.router.Handle(world.loggedIn, message)) (void)out.message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!world.loggedIn.loggedIn) std::abort();  // nothing a logged-in client sends logs it out
    return 0;
}
