// Every package binder runs in its order; the packages under assets/UI keep the indices their
// bindings take.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/GImage.h"
#include "platform/ui/UIObjectFactory.h"
#include "services/ui/binder/A000_common.h"
#include "services/ui/binder/A001_common_newMakeup.h"
#include "services/ui/binder/C501_invite.h"
#include "services/ui/binder/C505_tips.h"
#include "services/ui/binder/CS603_gameWindows.h"
#include "services/ui/binder/CS608_loading.h"
#include "services/ui/binder/DiamondExchange.h"
#include "services/ui/binder/PlainBindings.h"
#include "services/ui/binder/UIBinderRegistry.h"
#include "tests/services/ui/UITestSupport.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

// Registers all bindings before each test and points the packages at the shipped assets, so the
// indices are checked against the real documents.
class UIBinderRegistryTest : public test::UIMgrFixture {
protected:
    void SetUp() override {
        UIMgrFixture::SetUp();
        ui::UIPackage::SetAssetsRoot(test::SourceAssetsDir().string());
        UIBinderRegistry::BindAllPackages();
    }
    // Loads the package that T names and makes one T from it, so a test can look straight at the
    // fields the binding filled.
    template <class T>
    static std::shared_ptr<T> Make() {
        // Tests make several types of one package, so this also runs for a package that is already
        // loaded.
        ui::UIPackage::AddPackage(T::Package);
        auto made = T::CreateInstance();
        // EXPECT is used because ASSERT cannot leave a function that returns a value; after a
        // failure the null pointer goes back to the caller.
        EXPECT_TRUE(made) << T::Package << "/" << T::Component;
        return made;
    }
};

TEST_F(UIBinderRegistryTest, BindersRunInTheirOrder) {
    std::vector<std::string> names;
    // The whole list is compared, so a binder that is added, dropped or moved fails here. The
    // order has an effect: where two binders register the same URL, the later one wins.
    // NewMakeup_DiamondExchange must therefore stay ahead of NM_DiamondExchange for the next test
    // to hold.
    for (const auto& binder : UIBinderRegistry::Binders()) names.emplace_back(binder.package);
    const std::vector<std::string> expected{
        "C501_invite", "C503_redeem", "CS608_loading", "CS609_basicInfo", "CS610_paypalTrial", "CS613_pp_redeem",
        "A000_common", "A001_common_newMakeup", "C502_wakeUp", "C504_raffle", "C505_tips", "C506_rewardAni",
        "CS601_taskAchievements", "CS602_rateUs", "CS603_gameWindows", "CS604_checkIn", "CS605_congratulation",
        "CS606_sprintActivity", "CS607_broadcast", "CS611_googleplayCard", "CS612_amazon_sns", "G001_main",
        "G002_pause", "G003_top", "G004_setting", "G005_gameOver", "G006_chooseItem", "G007_congratulations",
        "G008_com_orderRecord", "G008_rewards", "G015_privacyNotice", "NewMakeup_DiamondExchange",
        "NewMakeup_invite", "NewMakeup_makeup", "NewMakeup_makeupProcedure", "NM_beginnersGuide",
        "NM_DiamondExchange", "NM_invite", "NM_makeupProcedure", "NM_orderRecord", "NM_paypal", "NM_popUps",
        "NM_vip"};
    EXPECT_EQ(names, expected);
}

TEST_F(UIBinderRegistryTest, ALaterBinderOfTheSameURLWins) {
    // Both diamond-exchange packages bind "com_gift"; the later one's class is made.
    EXPECT_STREQ(NewMakeup_DiamondExchange::com_gift::URL, NM_DiamondExchange::com_gift::URL);
    // Asks the factory for the creator itself, so no package has to be loaded; the class of the
    // object it makes tells whose registration stands.
    const auto* creator = ui::UIObjectFactory::Find(NM_DiamondExchange::com_gift::URL);
    ASSERT_NE(creator, nullptr);
    auto made = (*creator)();
    EXPECT_TRUE(std::dynamic_pointer_cast<NM_DiamondExchange::com_gift>(made));
    // The URL only the earlier package has keeps its class.
    const auto* dim = ui::UIObjectFactory::Find(NewMakeup_DiamondExchange::com_exchangedim::URL);
    ASSERT_NE(dim, nullptr);
    // Replacement goes by single URL and not by package: the later binder took com_gift but leaves
    // this class alone.
    EXPECT_TRUE(std::dynamic_pointer_cast<NewMakeup_DiamondExchange::com_exchangedim>((*dim)()));
}

TEST_F(UIBinderRegistryTest, CommonPackageNamesGoToTheWindowManager) {
    // Emptied first, so that the list compared below holds just what this one call adds, in its
    // order.
    mgr().commonPackageList.clear();
    UIBinderRegistry::RegisterCommonPackageNames();
    EXPECT_EQ(mgr().commonPackageList, (test::Strings{"A000_common", "A001_common_newMakeup"}));
}

TEST_F(UIBinderRegistryTest, BindingsTakeTheirChildrenByIndex) {
    auto loading = Make<CS608_loading::com_loading>();
    ASSERT_TRUE(loading);
    // A null field would mean that the child at that index is missing or of another kind.
    EXPECT_TRUE(loading->text);
    EXPECT_TRUE(loading->bar);
    // Made as a window's content by name, too.
    EXPECT_TRUE(std::dynamic_pointer_cast<CS608_loading::com_loading>(ui::UIPackage::CreateObject("CS608_loading", "com_loading")));

    auto tips = Make<C505_tips::TipsUIBinding>();
    ASSERT_TRUE(tips && tips->content);
    EXPECT_TRUE(tips->content->text);
    EXPECT_TRUE(tips->content->transition);
    // Ties the constant in the binding to the id in the document, which can change apart from it.
    EXPECT_EQ(ui::UIPackage::GetItemURL("C505_tips", "com_tips"), C505_tips::TipsUIBinding::URL);

    auto update = Make<CS603_gameWindows::com_gameUpdate>();
    ASSERT_TRUE(update);
    // This child is a component with a binding of its own, so its fields can be checked as well:
    // filling the outer binding has also filled the inner one.
    ASSERT_TRUE(update->com_buttomStatus_);
    const auto& bottom = *update->com_buttomStatus_;
    ASSERT_TRUE(bottom.c1);
    // The page count guards the controller, since code that picks a page by index relies on that
    // page being there.
    EXPECT_EQ(bottom.c1->pageCount(), 2);
    EXPECT_TRUE(bottom.btn_update_ && bottom.btn_later_);
    auto gameLoading = Make<CS603_gameWindows::com_gameLoading>();
    ASSERT_TRUE(gameLoading);
    EXPECT_TRUE(gameLoading->img_loading && gameLoading->t0);
    EXPECT_TRUE(Make<CS603_gameWindows::btn_gou>());

    auto diamonds = Make<A000_common::btn_diamonds>();
    ASSERT_TRUE(diamonds && diamonds->c1);
    EXPECT_EQ(diamonds->c1->pageCount(), 2);
    EXPECT_EQ(diamonds->c1_add, A000_common::btn_diamonds::kC1_add);
    // Four more types of the same package; each is checked by one field that its binding has to
    // fill.
    EXPECT_TRUE(Make<A000_common::btn_redeem>()->txt_amount);
    EXPECT_TRUE(Make<A000_common::pb_paypal>()->txt_value);
    EXPECT_TRUE(Make<A000_common::com_hand>()->t0);
    EXPECT_TRUE(Make<A000_common::com_light>()->t0);

    auto adSpeed = Make<A001_common_newMakeup::btn_adSpeed>();
    ASSERT_TRUE(adSpeed);
    EXPECT_TRUE(adSpeed->c1 && adSpeed->txt_time);
    EXPECT_TRUE(Make<A001_common_newMakeup::com_status>()->c1);
    EXPECT_TRUE(Make<A001_common_newMakeup::com_countdown>()->t0);
    EXPECT_TRUE(Make<A001_common_newMakeup::com_freeAnimation1>()->txt_free);
    // Catches trouble that the package layer only logs while loading or making objects, which the
    // pointer checks above could pass over.
    EXPECT_FALSE(LogContains("[UIPackage]"));
}

// The packages whose windows come later: each URL their binders register is made as its class,
// from the package's own document.
template <class... Bindings>
int MadeAsTheirBindings() {
    // The fold below calls one lambda per binding, from left to right. For <com_broadcast,
    // com_broad> it runs twice, and the result is 2 if both objects are of their class.
    int made = 0;
    (
        [&] {
            // The trace lasts for one call of the lambda, so a failure names just the binding that
            // was being checked.
            SCOPED_TRACE(std::string(Bindings::Package) + "/" + Bindings::Component);
            EXPECT_TRUE(ui::UIPackage::AddPackage(Bindings::Package));
            EXPECT_EQ(ui::UIPackage::GetItemURL(Bindings::Package, Bindings::Component), Bindings::URL);
            // Goes by package and component name, the way a window's content is made, and not
            // through the binding's own CreateInstance.
            auto object = ui::UIPackage::CreateObject(Bindings::Package, Bindings::Component);
            // The cast succeeds only if the factory chose this class. A wrong class is not
            // reported here but lowers the count, which the caller compares with the expected
            // total.
            if (std::dynamic_pointer_cast<Bindings>(object)) ++made;
        }(),
        ...);
    return made;
}

TEST_F(UIBinderRegistryTest, ThePackagesOfLaterWindowsBindEveryURL) {
    // Each using directive below ends with its block, so the short names are looked up in one
    // package at a time. A new block must also raise the total at the end.
    int made = 0;
    {
        using namespace CS605_congratulation;
        made += MadeAsTheirBindings<com_congratulation>();
    }
    {
        using namespace CS607_broadcast;
        made += MadeAsTheirBindings<com_broadcast, com_broad>();
    }
    {
        using namespace CS613_pp_redeem;
        made += MadeAsTheirBindings<com_player, btn_invite, com_giftWallet, com_pp_redeem, com_pp_login,
                                    com_giftRedeem, com_cashRedeem, btn_faceBook>();
    }
    {
        using namespace C501_invite;
        made += MadeAsTheirBindings<com_inviteCode, com_inviteLink, com_invite, com_invitedStatus,
                                    com_referralCodePop>();
    }
    {
        using namespace C506_rewardAni;
        made += MadeAsTheirBindings<com_rewardAni>();
    }
    {
        using namespace G005_gameOver;
        made += MadeAsTheirBindings<com_gameOver>();
    }
    {
        using namespace G008_com_orderRecord;
        made += MadeAsTheirBindings<com_orderRecord, com_cardStatus>();
    }
    {
        using namespace NewMakeup_makeupProcedure;
        made += MadeAsTheirBindings<com_tipOk, com_tips, com_t, com_paypalConfirm, com_ad, com_bindSucc, com_moreCash,
                                    com_money, com_paypalAccount, btn_close, com_cardsbig, com_rewardEmail,
                                    com_rewardsSucc>();
    }
    {
        using namespace NM_paypal;
        made += MadeAsTheirBindings<com_congratulations, btn_avatar, com_image, com_text, com_scrollClick,
                                    com_bigImage, com_big, com_success, com_exchangeRule, com_paypal, com_myCash,
                                    com_scroll>();
    }
    {
        using namespace NM_vip;
        made += MadeAsTheirBindings<com_subscription, btn_paypalCar, btn_vip>();
    }
    // The sum of the blocks above: 1 + 2 + 8 + 5 + 1 + 1 + 2 + 13 + 12 + 3 = 48. Adding or
    // removing a binding in a list changes it.
    EXPECT_EQ(made, 48);
    // STREQ compares the characters; EQ on two character pointers would compare addresses.
    EXPECT_STREQ(NM_vip::btn_vip::URL, "ui://srcw2q3nfamhh");
    // The binding has to be a button as well, not just a component, for code that treats it as
    // one.
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::GButton>(NM_vip::btn_vip::CreateInstance()));
    EXPECT_FALSE(LogContains("[UIPackage]"));
    EXPECT_FALSE(LogContains("[UIObjectFactory]"));
}

// Every picture of every packaged component shows: none is made 0 x 0.
TEST_F(UIBinderRegistryTest, EveryPackagedPictureHasASize) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(test::SourceAssetsDir() / "UI"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // All packages are loaded before any object is made. The order in which a directory is listed
    // is not fixed, so a component that uses another package must not depend on it.
    for (const auto& name : names) ASSERT_TRUE(ui::UIPackage::AddPackage(name)) << name;
    int pictures = 0;
    // A std::function, because the lambda calls itself and could not name itself if it were
    // declared with auto. It captures by reference, which holds as long as it is used only within
    // this test.
    std::function<void(const ui::GObject&, const std::string&)> walk = [&](const ui::GObject& object,
                                                                          const std::string& path) {
        if (dynamic_cast<const ui::GImage*>(&object) != nullptr) {
            ++pictures;
            // The path grows with each level, as package/component/child, so a failure tells which
            // node has no size.
            EXPECT_GT(object.width(), 0.0f) << path;
            EXPECT_GT(object.height(), 0.0f) << path;
        }
        // Only components have children, so the walk goes down through them and ends at every
        // other kind of node.
        if (const auto* component = dynamic_cast<const ui::GComponent*>(&object)) {
            for (int i = 0; i < component->numChildren(); ++i) {
                const auto child = component->GetChildAt(i);
                walk(*child, path + "/" + child->name());
            }
        }
    };
    for (const auto& name : names) {
        for (const auto& item : ui::UIPackage::GetByName(name)->items()) {
            // Items of other kinds are not made by themselves; pictures are met as nodes inside
            // the components.
            if (item->type != ui::PackageItemType::Component) continue;
            auto made = ui::UIPackage::CreateObject(name, item->name);
            ASSERT_TRUE(made) << name << "/" << item->name;
            // Starts afresh for each component. One that is nested in another is walked twice, as
            // its own item and inside its parent, and its pictures count both times.
            walk(*made, name + "/" + item->name);
        }
    }
    // Keeps the test from passing on nothing: with no packages or no pictures found, the size
    // checks would never run. As repeats are counted, this is a lower bound on visits and not on
    // different pictures.
    EXPECT_GE(pictures, 10);
}

}  // namespace
}  // namespace tovrane
