// Every boot in this executable connects: the server addresses point at a loopback port that
// refuses, so no test reaches a real address and each failed attempt ends at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/LoopbackWsServer.h"

namespace tovrane {
namespace {

class LoopbackServersOnly : public ::testing::Environment {
public:
    void SetUp() override {
        const std::string url = "ws://127.0.0.1:" + std::to_string(test::LoopbackWsServer::UnusedPort());
        ::setenv("TOVRANE_WSS_URLS", url.c_str(), 1);
    }
};

[[maybe_unused]] ::testing::Environment* const kLoopbackOnly =
    ::testing::AddGlobalTestEnvironment(new LoopbackServersOnly);

}  // namespace
}  // namespace tovrane
