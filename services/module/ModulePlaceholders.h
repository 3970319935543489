#pragma once
// Stand-ins registered under a table name until the real class of that name registers with
// ModuleFactory. They take part in every phase like any module and do nothing.
#include <any>

#include "services/module/BaseCtrl.h"
#include "services/module/BaseModel.h"
#include "services/module/BaseUICtrl.h"

namespace tovrane {

class PlaceholderModel final : public BaseModel {
protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

class PlaceholderCtrl final : public BaseCtrl {
protected:
    void OnInit() override {}
    void OnDispose() override {}
};

class PlaceholderUICtrl final : public BaseUICtrl {
public:
    void OpenUI(const std::any&) override {}
    void CloseUI(const std::any&) override {}

protected:
    void OnInit() override {}
    void OnDispose() override {}
};

// The type handle of a window type whose class is not built yet.
struct PlaceholderUI final {};

}  // namespace tovrane
