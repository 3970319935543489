#include "framework/port/Port.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/EngineFixture.h"

namespace tovrane::test {

namespace {

// A required port whose own bodies are the behaviour without the other side.
struct GreetingPort {
    // The port is known by this name in both the reset registry and the list of unfilled ports, so
    // it must differ from other ports' names.
    static constexpr std::string_view kPortName = "test.GreetingPort";
    static constexpr bool kRequired = true;
    virtual ~GreetingPort() = default;
    virtual std::string Greeting() { return "none"; }
};

struct OptionalPort {
    static constexpr std::string_view kPortName = "test.OptionalPort";
    static constexpr bool kRequired = false;
    virtual ~OptionalPort() = default;
    virtual int Value() { return 1; }
};

struct Installed : GreetingPort {
    std::string Greeting() override { return "installed"; }
};
struct StandIn : GreetingPort {
    std::string Greeting() override { return "stand-in"; }
};

bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

using PortTest = EngineFixture;

}  // namespace

TEST_F(PortTest, AnUnfilledPortAnswersItsOwnDefault) {
    EXPECT_EQ(Port<GreetingPort>::Get().Greeting(), "none");
    EXPECT_EQ(Port<OptionalPort>::Get().Value(), 1);
    EXPECT_FALSE(Port<GreetingPort>::Filled());
}

TEST_F(PortTest, AStandInWinsOverTheInstallWhicheverComesFirst) {
    StandIn standIn;
    Port<GreetingPort>::StandIn(standIn);
    Port<GreetingPort>::Install<Installed>();
    EXPECT_EQ(Port<GreetingPort>::Get().Greeting(), "stand-in");
    engine::ResetRegistry::ResetAll();
    Port<GreetingPort>::Install<Installed>();
    EXPECT_EQ(Port<GreetingPort>::Get().Greeting(), "installed");
    Port<GreetingPort>::StandIn(standIn);
    EXPECT_EQ(Port<GreetingPort>::Get().Greeting(), "stand-in");
}

TEST_F(PortTest, TheResetRegistryEmptiesAFilledPort) {
    Port<GreetingPort>::Install<Installed>();
    // By the time a port is filled, it has an entry in the reset registry under its own name,
    // which is how ResetAll reaches it.
    EXPECT_TRUE(engine::ResetRegistry::Has(GreetingPort::kPortName));
    engine::ResetRegistry::ResetAll();
    EXPECT_FALSE(Port<GreetingPort>::Filled());
    EXPECT_EQ(Port<GreetingPort>::Get().Greeting(), "none");
}

TEST_F(PortTest, StartUpNamesEachRequiredPortNothingFilledInOneErrorLine) {
    EXPECT_TRUE(Lists(PortRegistry::Unfilled(), "test.GreetingPort"));
    EXPECT_FALSE(Lists(PortRegistry::Unfilled(), "test.OptionalPort")) << "an optional port has its default";
    PortRegistry::ReportUnfilled();
    EXPECT_TRUE(LogContains("[PortRegistry]Required port not filled: test.GreetingPort"));

    // The list follows the current state: once the port is filled, its name is gone from it.
    Port<GreetingPort>::Install<Installed>();
    EXPECT_FALSE(Lists(PortRegistry::Unfilled(), "test.GreetingPort"));
}

}  // namespace tovrane::test
