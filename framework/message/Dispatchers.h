#pragma once
// The process-wide dispatchers, one per family of messages. Payloads are untyped (std::any).
#include <any>
#include <cstdint>
#include <string>

#include "framework/message/BaseDispatcher.h"
#include "framework/message/ids/MsgTable.h"

namespace tovrane {

// AppMsg ids: framework and application lifecycle.
class AppDispatcher : public BaseDispatcher<AppDispatcher, AppMsgId, const std::any&> {};
// UICtrlMsg ids: to and between window controllers.
class UICtrlDispatcher : public BaseDispatcher<UICtrlDispatcher, UICtrlMsgId, const std::any&> {};
// CtrlMsg ids: application logic between controllers and models.
class CtrlDispatcher : public BaseDispatcher<CtrlDispatcher, CtrlMsgId, const std::any&> {};
// ModelMsg ids: model data changed.
class ModelDispatcher : public BaseDispatcher<ModelDispatcher, ModelMsgId, const std::any&> {};
// GameMsg ids: board game.
class GameDispatcher : public BaseDispatcher<GameDispatcher, GameMsgId, const std::any&> {};
// A stored field changed ("Preferences_coin"); sent without payload after the value-change dispatch.
class DataChangeDispatcher : public BaseDispatcher<DataChangeDispatcher, std::string, const std::any&> {};
// Keyed by a server timer's tag.
class StringDispatcher : public BaseDispatcher<StringDispatcher, std::string, const std::any&> {};
// Held by the module bases.
class IntDispatcher : public BaseDispatcher<IntDispatcher, std::int32_t, const std::any&> {};

}  // namespace tovrane
