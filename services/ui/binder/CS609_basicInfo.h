/*
 * Builds the typed view of the basic-info bar in three levels. com_basicInfo holds the strip
 * com_propertyInfo, which in turn holds btn_lv, so the level text is reached through
 * com_propertyInfo_->btn_lv_->txt_lv. Each class looks up its own direct children only, and the
 * indices start afresh at each level.
 */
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
    // Index 2 counts within the button itself, not within the strip, where the button as a whole
    // is child 18.
    void ConstructFromResource() override { txt_lv = Child<ui::GTextField>(2, "txt_lv"); }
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
    // The underscore separates the field from the class btn_lv, whose name is still needed as the
    // template argument in the lookup below.
    std::shared_ptr<btn_lv> btn_lv_;
    void ConstructFromResource() override {
        c_giftSwitch = ControllerAt(0, "c_giftSwitch");
        // The second controller has index 1, independent of the children, whose first bound index
        // is 2.
        c2 = ControllerAt(1, "c2");
        img_coin = Child<ui::GImage>(2, "img_coin");
        btn_coin = Child<ui::GButton>(3, "btn_coin");
        txt_coin = Child<ui::GTextField>(4, "txt_coin");
        // Children 5 and 6 are not bound, nor are 11 and 12 further down. The jumps in the
        // numbering are intended, and closing them would point the later lookups at other
        // children.
        img_diamond = Child<ui::GImage>(7, "img_diamond");
        btn_diamond = Child<ui::GButton>(8, "btn_diamond");
        txt_diamond = Child<ui::GTextField>(9, "txt_diamond");
        btn_reminder = Child<ui::GButton>(10, "btn_reminder");
        txt_currency = Child<ui::GTextField>(13, "txt_currency");
        btn_cash = Child<ui::GButton>(14, "btn_cash");
        txt_cash = Child<ui::GTextField>(15, "txt_cash");
        graph_cash = Child<ui::GGraph>(16, "graph_cash");
        pb_level = Child<ui::GProgressBar>(17, "pb_level");
        btn_lv_ = Child<btn_lv>(18, "btn_lv");
    }
};

// The bar: the balances strip first, then the Google Play card amount and its state controller.
class com_basicInfo : public binder::Binding<com_basicInfo> {
public:
    TOVRANE_BINDING_ITEM("CS609_basicInfo", "056iobq9", "p1fb5", com_basicInfo)
    static constexpr int CardHidden = 0;
    // The page of c_gpCard on which the card amount is shown; CardHidden is 0, the other one.
    static constexpr int CardShown = 1;
    std::shared_ptr<com_propertyInfo> com_propertyInfo_;
    std::shared_ptr<ui::GTextField> txt_gpCard;
    std::shared_ptr<ui::Controller> c_gpCard;
    void ConstructFromResource() override {
        com_propertyInfo_ = Child<com_propertyInfo>(0, "com_propertyInfo");
        // Bound on either page, so the amount can be written while the card is still hidden and
        // the page switched afterwards.
        txt_gpCard = Child<ui::GTextField>(1, "txt_gpCard");
        c_gpCard = ControllerAt(0, "c_gpCard");
    }
};

}  // namespace tovrane::CS609_basicInfo

namespace tovrane {

struct CS609_basicInfoBinder {
    static void BindAll();
};

}  // namespace tovrane
