#pragma once
// MainThreadMsg ids, delivered in the next frame update.
#include <cstdint>

#include "framework/message/BaseMainThreadDispatcher.h"

namespace tovrane {

class MainThreadDispatcher : public BaseMainThreadDispatcher<MainThreadDispatcher, std::uint32_t> {};

}  // namespace tovrane
