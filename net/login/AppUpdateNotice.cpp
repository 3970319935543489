/*
 * Turns an update offer into a UI message whose payload type depends on the message: a listener
 * must cast to OptionalUpdateRequest or to Update, and the forced form carries no way to continue.
 */
#include "net/login/AppUpdateNotice.h"

#include <any>
#include <utility>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

void AppUpdateNotice::ShowOptionalUpdate(const Update& update, std::function<void()> continuation) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OptionalUpdatePrompt,
                                          std::any(OptionalUpdateRequest{update, std::move(continuation)}));
}

void AppUpdateNotice::ShowForcedUpdate(const Update& update) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ForcedUpdatePrompt, std::any(update));
}

}  // namespace tovrane
