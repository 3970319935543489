#pragma once
// Base of every controller (and, through BaseUICtrl, of every window controller). ModuleMgr drives
// the lifecycle; inside one controller the order is
//   OnConstruct → (framework bound) → AddListener → AddServerListener → OnInit → OnStartUp
//   → OnReadData → OnGameStart → … → RemoveListener → RemoveServerListener → OnDispose → (unbound).
// `isEnabled` false switches every phase off except ReadData. Listeners are removed by binding the
// same method on the same receiver again (Delegate equality), so a controller needs no handles.
// The cached pointers are null before Init and after Dispose.
#include <string>

#include "framework/message/Subscriptions.h"

#include "services/module/FrameworkServices.h"

namespace tovrane {

class ModuleMgr;

class BaseCtrl : protected FrameworkServices {
public:
    BaseCtrl() = default;
    BaseCtrl(const BaseCtrl&) = delete;
    BaseCtrl& operator=(const BaseCtrl&) = delete;
    virtual ~BaseCtrl() = default;

    // Set by ModuleMgr::RegisterCtrl / RegisterUICtrl.
    std::string ctrlName;
    bool isEnabled = true;

    bool IsConstructed() const { return isConstructed_; }

    virtual void Init();
    virtual void StartUp();
    virtual void GameStart();
    virtual void Dispose();

    // Not virtual: the registry's order must hold for every controller.
    void Construct();
    // Runs even while switched off: the tables a controller reads are there either way.
    void ReadData();

protected:
    virtual void BindFramework();
    virtual void UnbindFramework();

    virtual void OnConstruct() {}
    virtual void OnInit() = 0;
    virtual void OnStartUp() {}
    virtual void OnReadData() {}
    virtual void OnGameStart() {}
    virtual void OnDispose() = 0;

    // The (message, handler) pairs this controller answers, listed once, server messages last:
    // AddListener subscribes them in the order listed, RemoveListener unsubscribes them.
    virtual void Listen(Subscriptions& /*on*/) {}
    // App-message listeners (the cached dispatchers, or any dispatcher singleton); by default the
    // pairs of Listen.
    virtual void AddListener();
    virtual void RemoveListener();
    // Server-message listeners on wsNetDispatcher.
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

    void SetConstructed(bool value) { isConstructed_ = value; }

private:
    bool isConstructed_ = false;
};

}  // namespace tovrane
