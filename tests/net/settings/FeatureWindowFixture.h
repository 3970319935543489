#pragma once
// Shared by the settings, basic-info and phone-check tests: a started window manager with the
// packaged UI folder and the package bindings, and a module manager holding the modules a test
// registers (disposed before the engine goes).
#include <memory>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "platform/ui/EventContext.h"
#include "platform/ui/GObject.h"
#include "services/module/ModuleMgr.h"
#include "services/ui/binder/UIBinderRegistry.h"
#include "tests/services/ui/UITestSupport.h"
#include "tests/support/TestPaths.h"

namespace tovrane::test {

class FeatureWindowFixture : public UIMgrFixture {
protected:
    void SetUp() override {
        UIMgrFixture::SetUp();
        ui::UIPackage::SetAssetsRoot(SourceAssetsDir().string());
        UIBinderRegistry::BindAllPackages();
        for (auto [id, name] : {std::pair{UICtrlMsg::ShowTips, "ShowTips"}, std::pair{UICtrlMsg::ShowLoadingMask, "ShowLoadingMask"},
                                std::pair{UICtrlMsg::HideLoadingMask, "HideLoadingMask"}}) {
            std::string tag = name;
            UICtrlDispatcher::Instance().AddListener(id, UICtrlDispatcher::Listener::FromLambda([this, tag](const std::any& p) {
                const auto* text = std::any_cast<std::string>(&p);
                uiMessages.push_back(text ? tag + ":" + *text : tag);
            }));
        }
    }
    void TearDown() override {
        if (modulesStarted_) ModuleMgr::Instance()->DisposeAllModule();
        UIMgrFixture::TearDown();
    }

    static ModuleMgr& Modules() { return *ModuleMgr::Instance(); }
    void StartModules() {
        Modules().InitModule();
        Modules().StartUpAllModule();
        modulesStarted_ = true;
    }

    static void ClickOn(const std::shared_ptr<ui::GObject>& object) {
        ASSERT_TRUE(object);
        ui::EventContext context;
        context.sender = object.get();
        context.target = object.get();
        object->onClick.Call(context);
    }

    // "ShowTips:<text>", "ShowLoadingMask", "HideLoadingMask" in the order raised.
    std::vector<std::string> uiMessages;

private:
    bool modulesStarted_ = false;
};

}  // namespace tovrane::test
