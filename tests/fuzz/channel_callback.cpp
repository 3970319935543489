// Native callbacks to the "[Channel]" object: the input is "method\ntext", delivered the way the
// phone sends them, then a frame and the channel dispatcher's delivery.
#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/message/ChannelDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/native/NativeMessenger.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& engine = fuzz::TheEngine();
    static const bool started = [] {
        channel::Channel::Init(nullptr);
        return true;
    }();
    (void)started;
    const auto input = fuzz::AsText(data, size);
    const auto newline = input.find('\n');
    const std::string method(input.substr(0, newline));
    const std::string text(newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1));
    native::NativeMessenger::Instance().Send("[Channel]", method, text);
    engine.Step(1.0f / 60.0f);
    ChannelDispatcher::Instance().OnUpdate();
    return 0;
}
