/*
 * Waits for the main-scene message, makes the world if there is none, and then announces whether
 * the board is shown or hidden. The world is reached through GpWorld::Me() and not held here, so
 * world() is null until one is made.
 */
#include "game/world/GpMgr.h"

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/GameMsg.h"
#include "game/table/CommonVOStatic.h"
#include "game/world/GpWorld.h"

namespace tovrane {

namespace {
using Listener = CtrlDispatcher::Listener;
}  // namespace

void GpMgr::Init() {
    BaseMonoMgr::Init();
    // The flag pairs one AddListener with one RemoveListener, so a second Init does not make
    // OnGameStart run twice per message.
    if (listening_) return;
    listening_ = true;
    CtrlDispatcher::Instance().AddListener(CtrlMsg::MainSceneShownLate, Listener::Bind<&GpMgr::OnGameStart>(this));
}

void GpMgr::DisposeBefore() {
    BaseMonoMgr::DisposeBefore();
    if (listening_) {
        listening_ = false;
        CtrlDispatcher::Instance().RemoveListener(CtrlMsg::MainSceneShownLate, Listener::Bind<&GpMgr::OnGameStart>(this));
    }
    if (GpWorld* w = GpWorld::Me()) w->Dispose();
}

GpWorld* GpMgr::world() const { return GpWorld::Me(); }

void GpMgr::OnGameStart(const std::any&) {
    // The world exists from the first main-scene show on; a later show keeps it.
    GpWorld* w = GpWorld::Me();
    if (w == nullptr) w = GpWorld::Create();
    PlaySystem& play = w->playSys();
    if (play.HasSavedGame()) {
        // A save that fails to load or has another data version is not resumed: with dataVer 3
        // against playDataVer 4, control falls through to HideBoard.
        if (auto stored = play.LoadSavedGame(); stored && stored->dataVer == CommonVOStatic::values().playDataVer) {
            GameDispatcher::Instance().Dispatch(GameMsg::ShowBoard);
            play.SetChess(std::move(*stored));
            return;
        }
    }
    GameDispatcher::Instance().Dispatch(GameMsg::HideBoard);
}

}  // namespace tovrane
