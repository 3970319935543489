// The four packages of these windows load and every member their bindings take by index is there,
// of its kind.
#include <gtest/gtest.h>

#include "platform/ui/GRoot.h"
#include "services/ui/binder/CS609_basicInfo.h"
#include "services/ui/binder/CS612_amazon_sns.h"
#include "services/ui/binder/G004_setting.h"
#include "tests/net/settings/FeatureWindowFixture.h"

namespace tovrane {
namespace {

class FeaturePackagesTest : public test::FeatureWindowFixture {
protected:
    // Loads the package that T names, then creates T's component from it. The fixture's SetUp must
    // already have set the assets root and bound the packages. A failure is recorded without
    // ending the test, so the result may be null and callers assert it before reading members.
    template <class T>
    std::shared_ptr<T> Make() {
        EXPECT_TRUE(ui::UIPackage::AddPackage(T::Package)) << T::Package;
        auto object = T::CreateInstance();
        EXPECT_TRUE(object) << T::Package << "/" << T::Component;
        return object;
    }
};

TEST_F(FeaturePackagesTest, SettingAndPrivacyNoticeBindEveryMember) {
    auto setting = Make<G004_setting::com_setting>();
    ASSERT_TRUE(setting);
    EXPECT_TRUE(setting->btn_close && setting->txt_version);
    // Both switches need a two-page controller: the settings window shows off as page 0 and on as
    // page 1.
    for (const auto& button : {setting->btn_sound, setting->btn_vibration}) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->c1);
        EXPECT_EQ(button->c1->pageCount(), 2);
    }
    ASSERT_TRUE(setting->btn_tos_ && setting->btn_privacyPolicy_);
    EXPECT_TRUE(setting->btn_tos_->text && setting->btn_privacyPolicy_->text);
    auto notice = Make<G015_privacyNotice::com_privacyNotice>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->btn_ok);
}

TEST_F(FeaturePackagesTest, BasicInfoAndVerifyCodeBindEveryMember) {
    auto bar = Make<CS609_basicInfo::com_basicInfo>();
    // Stops here if the nested property bar is missing, because the next line dereferences it.
    ASSERT_TRUE(bar && bar->com_propertyInfo_);
    const auto& p = *bar->com_propertyInfo_;
    EXPECT_TRUE(bar->txt_gpCard && bar->c_gpCard);
    EXPECT_TRUE(p.c_giftSwitch && p.c2 && p.img_coin && p.btn_coin && p.txt_coin && p.img_diamond && p.btn_diamond &&
                p.txt_diamond && p.btn_reminder && p.txt_currency && p.btn_cash && p.txt_cash && p.graph_cash &&
                p.pb_level && p.btn_lv_);
    EXPECT_TRUE(p.btn_lv_ && p.btn_lv_->txt_lv);
    auto verify = Make<CS612_amazon_sns::com_verify_code_2>();
    ASSERT_TRUE(verify);
    EXPECT_TRUE(verify->txt_prompt && verify->input_code && verify->btn_submit && verify->btn_terms_ &&
                verify->btn_privacy_);
    // A non-null member could still be an object of another class; the cast is null unless the
    // link was created as btn_terms.
    EXPECT_TRUE(std::dynamic_pointer_cast<CS612_amazon_sns::btn_terms>(verify->btn_terms_));
}

}  // namespace
}  // namespace tovrane
