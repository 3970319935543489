// Counts every allocation of the test thread while a window is open, to show that a frame with
// a pending operation, a waiting delayed destroy and a large end-of-frame hook allocates nothing,
// and that the sockets' poll of an idle open connection allocates nothing either.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/WebSocket.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackWsServer.h"
#include "tests/support/NetPump.h"

namespace {
// Counted on the test's own thread only: the loopback server's thread allocates as it likes.
thread_local bool counting = false;
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace tovrane::test {
namespace {

class NeverDone : public engine::AsyncOperation {
protected:
    void Tick() override { SetProgress(0.5f); }
};

using StepAllocationTest = EngineFixture;

TEST_F(StepAllocationTest, AFrameWithWaitingWorkAllocatesNothing) {
    auto pending = std::make_shared<NeverDone>();
    engine::AsyncOperation::Track(pending);
    auto* doomed = engine::GameObject::Create("doomed");
    engine::Object::Destroy(doomed, 1000.0f);
    // Too big for the in-place storage of a std::function.
    std::array<long, 16> payload{};
    long sum = 0;
    engine().AddEndOfFrameHook([payload, &sum] { sum += payload[0] + 1; });
    StepFrames(3, 0.02f);

    allocations = 0;
    counting = true;
    StepFrames(100, 0.02f);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(sum, 103);
    EXPECT_FALSE(pending->isDone());
}

TEST_F(StepAllocationTest, ThePollOfAnIdleOpenSocketAllocatesNothing) {
    LoopbackWsServer server;
    bool open = false;
    {
        auto ws = std::make_unique<engine::WebSocket>(server.BaseUrl());
        ws->onOpen = [&open] { open = true; };
        ws->Open();
        ASSERT_TRUE(PumpUntil([&open] { return open; }, [] { engine::WebSocket::PollAll(); }));
        ws->StartReceiving();
        for (int i = 0; i < 10; ++i) engine::WebSocket::PollAll();

        allocations = 0;
        counting = true;
        for (int i = 0; i < 100; ++i) engine::WebSocket::PollAll();
        counting = false;
        EXPECT_EQ(allocations.load(), 0);
        EXPECT_EQ(ws->State(), engine::WebSocketState::Open);
    }
    PumpUntil([] { return engine::WebSocket::LiveCount() == 0; }, [] { engine::WebSocket::PollAll(); });
}

}  // namespace
}  // namespace tovrane::test
