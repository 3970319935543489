#include "services/module/BaseCtrl.h"

#include "platform/engine/ListenerHolders.h"

#include "services/module/ModuleMgr.h"

namespace tovrane {

void BaseCtrl::Construct() {
    if (!isEnabled) return;
    OnConstruct();
    isConstructed_ = true;
}

void BaseCtrl::Init() {
    if (!isEnabled) return;
    BindFramework();
    // Listeners are in place before OnInit, so OnInit may dispatch what this controller handles.
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseCtrl::StartUp() {
    if (isEnabled) OnStartUp();
}

void BaseCtrl::ReadData() { OnReadData(); }

void BaseCtrl::GameStart() {
    if (isEnabled) OnGameStart();
}

void BaseCtrl::Dispose() {
    if (!isEnabled) return;
    RemoveListener();
    RemoveServerListener();
    OnDispose();
    // Whatever the hooks above left registered goes now (and is reported in debug builds).
    engine::ListenerHolders::Release(this);
    UnbindFramework();
    isConstructed_ = false;
}

void BaseCtrl::AddListener() {
    Subscriptions::Run(Subscriptions::Verb::Subscribe, [this](Subscriptions& on) { Listen(on); });
}

void BaseCtrl::RemoveListener() {
    Subscriptions::Run(Subscriptions::Verb::Unsubscribe, [this](Subscriptions& on) { Listen(on); });
}

void BaseCtrl::BindFramework() { BindServices(); }

void BaseCtrl::UnbindFramework() { UnbindServices(); }

}  // namespace tovrane
