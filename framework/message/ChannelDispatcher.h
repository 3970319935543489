#pragma once
// ChannelMsg and ChannelRawMsg ids: native SDK callbacks, delivered in the next frame update.
#include <cstdint>

#include "framework/message/BaseMainThreadDispatcher.h"

namespace tovrane {

class ChannelDispatcher : public BaseMainThreadDispatcher<ChannelDispatcher, std::uint32_t> {};

}  // namespace tovrane
