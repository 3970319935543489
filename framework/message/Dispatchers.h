#pragma once
// The process-wide dispatchers, one per family of messages. Payloads are untyped (std::any).
#include <any>
#include <cstdint>
#include <string>

#include "framework/message/BaseDispatcher.h"

namespace tovrane {

// AppMsg ids: framework and application lifecycle.
class AppDispatcher : public BaseDispatcher<AppDispatcher, std::uint32_t, const std::any&> {};
// UICtrlMsg ids: to and between window controllers.
class UICtrlDispatcher : public BaseDispatcher<UICtrlDispatcher, std::uint32_t, const std::any&> {};
// CtrlMsg ids: application logic between controllers and models.
class CtrlDispatcher : public BaseDispatcher<CtrlDispatcher, std::uint32_t, const std::any&> {};
// ModelMsg ids: model data changed.
class ModelDispatcher : public BaseDispatcher<ModelDispatcher, std::uint32_t, const std::any&> {};
// GameMsg ids: board game.
class GameDispatcher : public BaseDispatcher<GameDispatcher, std::uint32_t, const std::any&> {};
// A stored field changed ("Preferences_coin"); sent without payload after the value-change dispatch.
class DataChangeDispatcher : public BaseDispatcher<DataChangeDispatcher, std::string, const std::any&> {};
// Keyed by a server timer's tag.
class StringDispatcher : public BaseDispatcher<StringDispatcher, std::string, const std::any&> {};
// Held by the module bases.
class IntDispatcher : public BaseDispatcher<IntDispatcher, std::int32_t, const std::any&> {};

}  // namespace tovrane
