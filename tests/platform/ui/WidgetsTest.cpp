/*
 * Drives widgets through setters, simulated touches and frame updates, then checks the state they
 * report. Widgets that need children or descriptor values are taken from com_main by index, while
 * others are constructed directly. Touch tests first add the tree to GRoot, which receives the
 * touches. Tweens advance by the time step passed to GRoot::Update, so no test waits for real
 * time.
 */
#include <string>

#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextField.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class WidgetsTest : public UITest {};

TEST_F(WidgetsTest, ButtonModesOnClick) {
    auto main = CreateMain();
    GRoot::Instance()->AddChild(main);
    auto check = main->GetChildAt<GButton>(11);  // at (600, 600), 60 x 60
    // A tap is a begin and an end at the same point. The point used below, (610, 610), lies 10
    // units inside the check button's corner.
    auto tap = [](Vector2 at) {
        GRoot::Instance()->TouchBegin(at);
        GRoot::Instance()->TouchEnd(at);
    };
    tap({610, 610});
    EXPECT_TRUE(check->selected());
    tap({610, 610});
    EXPECT_FALSE(check->selected());
    // The button is unselected at this point. The first tap in radio mode selects it and the
    // second leaves it selected, where check mode would have cleared it again.
    check->SetMode(ButtonMode::Radio);
    tap({610, 610});
    tap({610, 610});
    EXPECT_TRUE(check->selected());
    auto common = main->GetChildAt<GButton>(2);
    // An ordinary button has no selected state to keep, so the call has no effect.
    common->SetSelected(true);
    EXPECT_FALSE(common->selected());
}

TEST_F(WidgetsTest, PressScaleWhileDownAndBackExactly) {
    auto main = CreateMain();
    GRoot::Instance()->AddChild(main);
    auto ok = main->GetChildAt<GButton>(2);  // at (260, 600), 200 x 80, scale effect 0.9
    // An uneven scale shows that the effect multiplies the current scale instead of replacing it:
    // 1.0 × 0.9 = 0.9 and 2.0 × 0.9 = 1.8.
    ok->SetScale(1.0f, 2.0f);
    GRoot::Instance()->TouchBegin({300, 620});
    EXPECT_TRUE(ok->isDown());
    EXPECT_FLOAT_EQ(ok->scale().x, 0.9f);
    EXPECT_FLOAT_EQ(ok->scale().y, 1.8f);
    GRoot::Instance()->TouchEnd({0, 0});  // released elsewhere: no click, but the press ends
    EXPECT_FALSE(ok->isDown());
    // Compared exactly, which a release that merely divided by 0.9 could miss through rounding.
    EXPECT_EQ(ok->scale(), (Vector2{1.0f, 2.0f}));
}

TEST_F(WidgetsTest, TitleAndIconShowInTheirChildren) {
    auto ok = CreateMain()->GetChildAt<GButton>(2);
    ok->SetTitle("Go");
    ok->SetIcon("ui://uitest01img0");
    EXPECT_EQ(ok->GetChild<GTextField>("title")->text(), "Go");
    EXPECT_EQ(ok->GetChild<GLoader>("icon")->url(), "ui://uitest01img0");
    // Without a title child there is nowhere to show the text, but the button still keeps it and
    // title() returns it.
    auto bare = std::make_shared<GButton>();
    bare->SetTitle("no child");
    EXPECT_EQ(bare->title(), "no child");
}

TEST_F(WidgetsTest, InputCutsToMaxLengthInCharacters) {
    struct Case {
        int max;
        std::string in;
        std::string out;
    };
    // The limit counts characters and not UTF-8 bytes: 中文字 takes nine bytes, and a limit of 2
    // keeps the first two characters, which are six bytes. A limit of 0 means no limit.
    const Case cases[] = {
        {5, "abcdefg", "abcde"},       {2, "中文字", "中文"}, {3, "a中b文", "a中b"},
        {0, "unlimited", "unlimited"}, {4, "abc", "abc"},
    };
    for (const auto& c : cases) {
        GTextInput input;
        input.SetMaxLength(c.max);
        input.SetText(c.in);
        EXPECT_EQ(input.text(), c.out) << c.in;
    }
    GTextInput shrink;
    shrink.SetText("abcdef");
    // Lowering the limit also cuts text that is already there, so the text fits whichever of the
    // two setters is called last.
    shrink.SetMaxLength(2);
    EXPECT_EQ(shrink.text(), "ab");
}

TEST_F(WidgetsTest, ImageLoaderAndGraphState) {
    GImage image;
    // Fill amounts are clamped to the range 0 to 1: 1.5 becomes 1, and -1 becomes 0.
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    GGraph mask;
    mask.DrawRect(5000, 5000, 0, Color{0, 0, 0, 1}, Color{0, 0, 0, 0.65f});
    EXPECT_EQ(mask.shape(), GraphShape::Rect);
    EXPECT_EQ(mask.size(), (Vector2{5000, 5000}));
    // color() reports the second of the two colours given to DrawRect; the first has an alpha of
    // 1.
    EXPECT_FLOAT_EQ(mask.color().a, 0.65f);
    mask.SetNativeObject(42);
    // The object is held in a std::any, so the cast must name the exact type stored. The literal
    // 42 went in as an int.
    EXPECT_EQ(std::any_cast<int>(mask.nativeObject()), 42);
    auto bg = CreateMain()->GetChildAt<GGraph>(0);
    EXPECT_EQ(bg->shape(), GraphShape::Rect);
    EXPECT_FLOAT_EQ(bg->color().a, 0xcc / 255.0f);
}

TEST_F(WidgetsTest, ProgressBarTweensItsValueOnTheFrameClock) {
    auto bar = CreateMain()->GetChildAt<GProgressBar>(5);  // value 40
    bar->TweenValue(80.0, 1.0f);
    EXPECT_TRUE(bar->isTweening());
    // The bar was never added to the root, yet its tween runs on the root's update. A quarter of
    // the time gives 40 + (80 - 40) × 0.25 = 50.
    GRoot::Instance()->Update(0.25f);
    EXPECT_DOUBLE_EQ(bar->value(), 50.0);
    GRoot::Instance()->Update(0.75f);
    EXPECT_DOUBLE_EQ(bar->value(), 80.0);
    EXPECT_FALSE(bar->isTweening());
    bar->TweenValue(0.0, 1.0f);
    GRoot::Instance()->Update(0.5f);
    bar->SetValue(7.0);  // setting the value stops the tween
    // A tween still running would have reached 0 by the end of this step, so a value of 7 shows
    // that it was stopped.
    GRoot::Instance()->Update(1.0f);
    EXPECT_DOUBLE_EQ(bar->value(), 7.0);
    bar->TweenValue(10.0, 1.0f);
    bar.reset();  // a bar gone mid-tween leaves no tick behind
    GRoot::ResetInstance();
    GRoot::Instance()->Update(1.0f);
}

TEST_F(WidgetsTest, SliderKeepsItsValueInRange) {
    GSlider slider;
    // The range runs from 0 to the maximum: with 10, a value of 15 is held at 10 and -1 at 0.
    slider.SetMax(10);
    slider.SetValue(15);
    EXPECT_DOUBLE_EQ(slider.value(), 10.0);
    slider.SetValue(-1);
    EXPECT_DOUBLE_EQ(slider.value(), 0.0);
}

TEST_F(WidgetsTest, TextsTakeTheStringsSourceWhenTheyAreMade) {
    EXPECT_FALSE(UIStrings::Instance().LoadFromJson("not json", "bad.json"));
    EXPECT_TRUE(Logged("[UIStrings]'bad.json' is not a JSON object of strings"));
    ASSERT_TRUE(UIStrings::Instance().LoadFromJson(R"({"main.title":"你好"})", "zh_CN"));
    auto main = CreateMain();
    EXPECT_EQ(main->GetChildAt<GTextField>(1)->text(), "你好");
    EXPECT_EQ(main->GetChildAt<GButton>(2)->title(), "Play");  // no key: the descriptor's text
    // This is valid JSON, but the value is a number where a string is required, so the file is
    // refused.
    EXPECT_FALSE(UIStrings::Instance().LoadFromJson(R"({"main.title":3})", "odd.json"));
    EXPECT_EQ(UIStrings::Instance().Translate("main.title", "x"), "你好");  // a bad file keeps the strings
    // Nesting past the checked reader's limit is refused before anything is read.
    const std::string deep = R"({"main.title":)" + std::string(600, '[') + std::string(600, ']') + "}";
    EXPECT_FALSE(UIStrings::Instance().LoadFromJson(deep, "deep.json"));
    EXPECT_TRUE(Logged("[UIStrings]'deep.json' is not a JSON object of strings"));
    UIStrings::Instance().Clear();
    EXPECT_EQ(CreateMain()->GetChildAt<GTextField>(1)->text(), "Hello");
}

TEST_F(WidgetsTest, FontsByNameAndAlias) {
    auto& fonts = UIFontRegistry::Instance();
    auto ink = std::make_shared<Font>(Font{"Ink Free", std::string("DynamicFont/Ink Free")});
    fonts.RegisterFont("Ink Free", ink);
    // The alias shares the Font object and does not copy it, so a lookup by either name gives the
    // same pointer.
    fonts.RegisterFont("Title", ink);
    fonts.SetDefaultFont("Ink Free");
    EXPECT_EQ(fonts.GetFont("Title"), ink);
    // An unregistered name gives null and does not fall back to the default font.
    EXPECT_EQ(fonts.GetFont("Impact"), nullptr);
    EXPECT_EQ(fonts.defaultFont(), "Ink Free");
}

}  // namespace
}  // namespace tovrane::ui::test
