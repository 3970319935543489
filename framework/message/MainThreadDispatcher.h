#pragma once
// MainThreadMsg ids, delivered in the next frame update.

#include "framework/message/BaseMainThreadDispatcher.h"
#include "framework/message/ids/MsgTable.h"

namespace tovrane {

class MainThreadDispatcher : public BaseMainThreadDispatcher<MainThreadDispatcher, MainThreadMsgId> {};

}  // namespace tovrane
