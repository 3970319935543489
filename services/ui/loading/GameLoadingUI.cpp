/*
 * Drives the waiting overlay with two chained timers: OnOpen hides nothing itself but starts the
 * first, Reveal shows the spinner and may start the second, and Finish ends the overlay.
 */
#include "services/ui/loading/GameLoadingUI.h"

#include "framework/time/SimpleTimer.h"
#include "framework/time/TimerUtil.h"
#include "services/ui/loading/GameLoadingUICtrl.h"

namespace tovrane {

namespace {
using Action = Delegate<void()>;
}  // namespace

bool GameLoadingUI::isRevealed() const { return view && view->img_loading && view->img_loading->visible(); }

void GameLoadingUI::OnOpenBefore(const std::any& /*data*/) {
    if (view && view->img_loading) view->img_loading->SetVisible(false);
}

void GameLoadingUI::OnOpen(const std::any& data) {
    // The pointer form of any_cast yields null for an empty or different payload. The default wait
    // of 10 then applies, which is positive, so such an overlay ends itself 5.5 s after opening.
    if (const auto* info = std::any_cast<DelayActionInfo>(&data))
        openInfo = *info;
    else
        openInfo = DelayActionInfo(defaultWaitTime, {});
    TimerUtil::ScaledSimpleTimer()->AddTimer(kRevealDelay, Action::Bind<&GameLoadingUI::Reveal>(this));
}

void GameLoadingUI::Reveal() {
    if (view && view->img_loading) view->img_loading->SetVisible(true);
    if (view && view->t0) view->t0->Play();
    // The wait time only decides whether the overlay ends itself; the delay is fixed.
    if (openInfo && openInfo->waitTime > 0)
        TimerUtil::ScaledSimpleTimer()->AddTimer(kFinishDelay, Action::Bind<&GameLoadingUI::Finish>(this));
}

void GameLoadingUI::Finish() {
    // The caller's action runs before the window is asked to close.
    if (openInfo && openInfo->action) openInfo->action();
    if (ctrl) ctrl->CloseUI({});
}

// Both timers are bound to this object, so either one left pending could fire after the close.
void GameLoadingUI::OnClose() {
    auto* timer = TimerUtil::ScaledSimpleTimer();
    timer->RemoveTimer(Action::Bind<&GameLoadingUI::Reveal>(this));
    timer->RemoveTimer(Action::Bind<&GameLoadingUI::Finish>(this));
}

}  // namespace tovrane
