#pragma once
// Shared by the window tests: a window that records every hook it runs, a window controller that
// opens and closes it on its UICtrlMsg ids, and a fixture with a started window manager, the test
// package's folder and the app messages of windows recorded in the same list as the hooks.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "services/asset/AssetLoader.h"
#include "services/camera/CameraMgr.h"
#include "services/module/BaseUICtrl.h"
#include "services/ui/BaseUI.h"
#include "services/ui/UIMgr.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {

inline constexpr const char* kTestPackage = "UIWindowTest";
using Strings = std::vector<std::string>;

// "<tag>.<hook>" per hook, "AppMsg.<name>:<tag>" per window message, in the order they happened.
inline std::vector<std::string>& UIEvents() {
    static std::vector<std::string> events;
    return events;
}

using ConfigTweak = std::function<void(UIConfiglike&)>;

class TestUI : public BaseUI {
public:
    TestUI(BaseUICtrl* ctrl, std::string tag, ConfigTweak tweak = {}, std::string asset = "com_x")
        : BaseUI(ctrl), tag(std::move(tag)), tweak_(std::move(tweak)), asset_(std::move(asset)) {
        uiName = "TestUI";
    }

    std::string tag;
    int updates = 0;
    std::any lastOpenData;
    std::any lastDisplayData;
    // Run inside OnCreate and OnClose (hooks that close windows).
    std::function<void()> onCreateAction;
    std::function<void()> onCloseAction;

protected:
    void Record(std::string_view hook) { UIEvents().push_back(tag + "." + std::string(hook)); }

    void OnConstruct() override { Record("OnConstruct"); }
    void SetUIConfig(UIConfiglike& config) override {
        Record("SetUIConfig");
        config.packageName = kTestPackage;
        config.assetName = asset_;
        if (tweak_) tweak_(config);
    }
    void OnInit() override { Record("OnInit"); }
    void OnCreate() override {
        Record("OnCreate");
        if (onCreateAction) onCreateAction();
    }
    void OnOpenBefore(const std::any& data) override {
        Record("OnOpenBefore");
        lastOpenData = data;
    }
    void OnOpen(const std::any&) override { Record("OnOpen"); }
    void OnOpenAnimEnd() override { Record("OnOpenAnimEnd"); }
    void OnClose() override {
        Record("OnClose");
        if (onCloseAction) onCloseAction();
    }
    void OnCloseAnimEnd() override { Record("OnCloseAnimEnd"); }
    void OnDispose() override { Record("OnDispose"); }
    void OnHide() override { Record("OnHide"); }
    void OnDisplay(const std::any& data) override {
        Record("OnDisplay");
        lastDisplayData = data;
    }
    void OnUpdate() override { ++updates; }
    void OnSwitchLanguage() override { Record("OnSwitchLanguage"); }
    void AddListener() override { Record("AddListener"); }
    void RemoveListener() override { Record("RemoveListener"); }
    void AddServerListener() override { Record("AddServerListener"); }
    void RemoveServerListener() override { Record("RemoveServerListener"); }

private:
    ConfigTweak tweak_;
    std::string asset_;
};

// Holds at most one window; opens it on its open id, closes and forgets it on its close id.
class TestUICtrl : public BaseUICtrl {
public:
    TestUICtrl(std::string tag, UICtrlMsgId openId, UICtrlMsgId closeId, ConfigTweak tweak = {},
               std::string asset = "com_x")
        : tag_(std::move(tag)), openId_(openId), closeId_(closeId), tweak_(std::move(tweak)), asset_(std::move(asset)) {
        ctrlName = tag_ + "Ctrl";
    }

    std::shared_ptr<TestUI> ui;
    int openIdAsks = 0;
    // 0 until set: the base controller's answer.
    UICtrlMsgId answeredOpenId;
    bool answerIds = true;

    UICtrlMsgId GetOpenUIMsgId(std::string_view) override {
        ++openIdAsks;
        return answerIds ? openId_ : answeredOpenId;
    }
    UICtrlMsgId GetCloseUIMsgId(std::string_view) override { return answerIds ? closeId_ : UICtrlMsgId{}; }

    void OpenUI(const std::any& data) override {
        if (ui) return;
        ui = UIFactory::Create<TestUI>(this, tag_, tweak_, asset_);
        ui->Open(data);
    }
    void CloseUI(const std::any&) override {
        if (!ui) return;
        auto window = std::move(ui);
        window->Close();
    }

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override {
        uiCtrlDispatcher->AddListener(openId_, Listener::Bind<&TestUICtrl::OpenUI>(this));
        uiCtrlDispatcher->AddListener(closeId_, Listener::Bind<&TestUICtrl::CloseUI>(this));
    }
    void RemoveListener() override {
        uiCtrlDispatcher->RemoveListener(openId_, Listener::Bind<&TestUICtrl::OpenUI>(this));
        uiCtrlDispatcher->RemoveListener(closeId_, Listener::Bind<&TestUICtrl::CloseUI>(this));
    }

private:
    using Listener = UICtrlDispatcher::Listener;
    std::string tag_;
    UICtrlMsgId openId_;
    UICtrlMsgId closeId_;
    ConfigTweak tweak_;
    std::string asset_;
};

class UIMgrFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UIEvents().clear();
        const char* shared = std::getenv("TOVRANE_TEST_ASSETS");
        ASSERT_TRUE(shared != nullptr && *shared != '\0');
        ui::UIPackage::SetAssetsRoot(shared);
        tween::TweenDriver::Ensure();
        for (auto [id, name] : {std::pair{AppMsg::UIOpened, "UIOpened"}, std::pair{AppMsg::UIClosed, "UIClosed"},
                                std::pair{AppMsg::UIDisplayed, "UIDisplayed"}, std::pair{AppMsg::UIHidden, "UIHidden"}}) {
            std::string text = std::string("AppMsg.") + name + ":";
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Listener::FromLambda([text](const std::any& p) {
                auto* const* window = std::any_cast<BaseUI*>(&p);
                auto* test = window ? dynamic_cast<TestUI*>(*window) : nullptr;
                UIEvents().push_back(text + (test ? test->tag : "?"));
            }));
        }
        AppDispatcher::Instance().AddListener(AppMsg::CameraRaycastChanged,
                                              AppDispatcher::Listener::FromLambda([](const std::any& p) {
                                                  const bool* on = std::any_cast<bool>(&p);
                                                  UIEvents().push_back(std::string("AppMsg.CameraRaycastChanged:") +
                                                                       (on && *on ? "on" : "off"));
                                              }));
        mgr().Init();
        mgr().StartUp();
    }
    void TearDown() override {
        for (auto& ctrl : ctrls_) ctrl->Dispose();
        ctrls_.clear();
        // Close animations hold their windows.
        tween::TweenManager::Instance().KillAll();
        // The dispatchers, managers and the toolkit root go through the reset registry.
        EngineFixture::TearDown();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetAssetsRoot("assets");
    }

    UIMgr& mgr() { return *UIMgr::Instance(); }

    // A started controller for windows of the test package; ids from the window-controller table.
    TestUICtrl& MakeCtrl(std::string tag, UICtrlMsgId openId, UICtrlMsgId closeId, ConfigTweak tweak = {},
                         std::string asset = "com_x") {
        ctrls_.push_back(std::make_shared<TestUICtrl>(std::move(tag), openId, closeId, std::move(tweak), std::move(asset)));
        ctrls_.back()->Init();
        return *ctrls_.back();
    }

    // A window without a controller.
    static std::shared_ptr<TestUI> MakeUI(std::string tag, ConfigTweak tweak = {}, std::string asset = "com_x") {
        return UIFactory::Create<TestUI>(nullptr, std::move(tag), std::move(tweak), std::move(asset));
    }

    // The events from the first one starting with the prefix ("A.OnCreate"), or all when none.
    static std::vector<std::string> EventsFrom(std::string_view first) {
        const auto& all = UIEvents();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == first) return {all.begin() + static_cast<std::ptrdiff_t>(i), all.end()};
        }
        return {};
    }

    // Screen and root coincide: the test root keeps content scale 1.
    static void Click(float x, float y) {
        auto root = ui::GRoot::Instance();
        root->TouchBegin({x, y});
        root->TouchEnd({x, y});
    }

private:
    std::vector<std::shared_ptr<TestUICtrl>> ctrls_;
};

}  // namespace tovrane::test
