#include "platform/ui/UIDriver.h"

#include "platform/engine/RootComponent.h"
#include "platform/engine/Time.h"
#include "platform/ui/GRoot.h"

namespace tovrane::ui {

UIDriver* UIDriver::Ensure() { return engine::EnsureRootComponent<UIDriver>(RootName); }

// The toolkit runs on unscaled time, so windows keep animating while the game is paused.
void UIDriver::Update() { GRoot::Instance()->Update(engine::Time::unscaledDeltaTime()); }

}  // namespace tovrane::ui
