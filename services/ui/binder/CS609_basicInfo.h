#pragma once
// Bindings of the package "CS609_basicInfo": the basic-info bar, its balances strip and the level
// button.
#include "platform/ui/GGraph.h"
#include "services/ui/binder/Binding.h"

namespace tovrane::CS609_basicInfo {

class btn_lv : public binder::Binding<btn_lv, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS609_basicInfo", "056iobq9", "p1fb3", btn_lv)
    std::shared_ptr<ui::GTextField> txt_lv;
    void ConstructFromResource() override { txt_lv = GetChildAt<ui::GTextField>(2); }
};

class com_propertyInfo : public binder::Binding<com_propertyInfo> {
public:
    TOVRANE_BINDING_ITEM("CS609_basicInfo", "056iobq9", "p1fb4", com_propertyInfo)
    std::shared_ptr<ui::Controller> c_giftSwitch;
    std::shared_ptr<ui::Controller> c2;
    std::shared_ptr<ui::GImage> img_coin;
    std::shared_ptr<ui::GButton> btn_coin;
    std::shared_ptr<ui::GTextField> txt_coin;
    std::shared_ptr<ui::GImage> img_diamond;
    std::shared_ptr<ui::GButton> btn_diamond;
    std::shared_ptr<ui::GTextField> txt_diamond;
    std::shared_ptr<ui::GButton> btn_reminder;
    std::shared_ptr<ui::GTextField> txt_currency;
    std::shared_ptr<ui::GButton> btn_cash;
    std::shared_ptr<ui::GTextField> txt_cash;
    std::shared_ptr<ui::GGraph> graph_cash;
    std::shared_ptr<ui::GProgressBar> pb_level;
    std::shared_ptr<btn_lv> btn_lv_;
    void ConstructFromResource() override {
        c_giftSwitch = GetControllerAt(0);
        c2 = GetControllerAt(1);
        img_coin = GetChildAt<ui::GImage>(2);
        btn_coin = GetChildAt<ui::GButton>(3);
        txt_coin = GetChildAt<ui::GTextField>(4);
        img_diamond = GetChildAt<ui::GImage>(7);
        btn_diamond = GetChildAt<ui::GButton>(8);
        txt_diamond = GetChildAt<ui::GTextField>(9);
        btn_reminder = GetChildAt<ui::GButton>(10);
        txt_currency = GetChildAt<ui::GTextField>(13);
        btn_cash = GetChildAt<ui::GButton>(14);
        txt_cash = GetChildAt<ui::GTextField>(15);
        graph_cash = GetChildAt<ui::GGraph>(16);
        pb_level = GetChildAt<ui::GProgressBar>(17);
        btn_lv_ = GetChildAt<btn_lv>(18);
    }
};

// The bar: the balances strip first, then the Google Play card amount and its state controller.
class com_basicInfo : public binder::Binding<com_basicInfo> {
public:
    TOVRANE_BINDING_ITEM("CS609_basicInfo", "056iobq9", "p1fb5", com_basicInfo)
    static constexpr int CardHidden = 0;
    static constexpr int CardShown = 1;
    std::shared_ptr<com_propertyInfo> com_propertyInfo_;
    std::shared_ptr<ui::GTextField> txt_gpCard;
    std::shared_ptr<ui::Controller> c_gpCard;
    void ConstructFromResource() override {
        com_propertyInfo_ = GetChildAt<com_propertyInfo>(0);
        txt_gpCard = GetChildAt<ui::GTextField>(1);
        c_gpCard = GetControllerAt(0);
    }
};

}  // namespace tovrane::CS609_basicInfo

namespace tovrane {

struct CS609_basicInfoBinder {
    static void BindAll();
};

}  // namespace tovrane
