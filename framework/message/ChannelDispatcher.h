#pragma once
// ChannelMsg and ChannelRawMsg ids: native SDK callbacks, delivered in the next frame update.

#include "framework/message/BaseMainThreadDispatcher.h"
#include "framework/message/ids/MsgTable.h"

namespace tovrane {

class ChannelDispatcher : public BaseMainThreadDispatcher<ChannelDispatcher, ChannelMsgId> {};

}  // namespace tovrane
