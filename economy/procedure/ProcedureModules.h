#pragma once
// The small modules of the cash-out procedure: controllers that only publish themselves while
// started, empty models, the idle congratulation controller, and the registration of the whole
// procedure (windows, their controllers and these).
#include <any>

#include "framework/launch/SwitchConfig.h"
#include "services/module/BaseCtrl.h"
#include "services/module/BaseModel.h"
#include "services/module/BaseUICtrl.h"

namespace tovrane {

// A controller reachable as Self::Instance() between its start and its dispose; nothing else.
template <class Self>
class PublishedCtrl : public BaseCtrl {
public:
    static Self* Instance() { return instance_; }

protected:
    void OnInit() override { instance_ = static_cast<Self*>(this); }
    void OnDispose() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Self* instance_ = nullptr;
};

class ExchangeEmail_CommonCtrl : public PublishedCtrl<ExchangeEmail_CommonCtrl> {};
class ExchangeRule_CommonCtrl : public PublishedCtrl<ExchangeRule_CommonCtrl> {};
class ExchangeSuccess_CommonCtrl : public PublishedCtrl<ExchangeSuccess_CommonCtrl> {};

class EmptyModel : public BaseModel {
protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};
class ExchangeEmail_CommonModel : public EmptyModel {};
class ExchangeRule_CommonModel : public EmptyModel {};
class ExchangeSuccess_CommonModel : public EmptyModel {};

// The congratulation window's controller. It starts (and listens) only with the congratulation
// switch on, which nothing turns on; the window itself belongs to the reward pop-ups, not built
// yet, so even then an open is refused with an error line.
class CommonCongratulationUICtrl : public BaseUICtrl {
public:
    void Init() override;
    void Dispose() override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    bool IsStarted() const { return started_; }

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void Listen(Subscriptions& on) override;

private:
    bool started_ = false;
};

struct ProcedureModules {
    static void Register();
};

}  // namespace tovrane
