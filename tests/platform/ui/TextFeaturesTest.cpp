#include "platform/ui/GButton.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/UBBParser.h"
#include "platform/ui/UISound.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class TextFeaturesTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        com_ = CreateFeature("com_text");
        ASSERT_TRUE(com_);
    }
    std::shared_ptr<GComponent> com_;
};

TEST_F(TextFeaturesTest, TemplateVariablesShowTheirDefaultsUntilFlushed) {
    auto tpl = com_->GetChildAt<GTextField>(0);
    ASSERT_TRUE(tpl->templateVars());
    EXPECT_EQ(tpl->displayText(), "Coins: 0 of 10 {unknown}");
    tpl->SetVar("num", "5").SetVar("count", "9");
    EXPECT_EQ(tpl->displayText(), "Coins: 0 of 10 {unknown}");  // collected, not shown yet
    tpl->FlushVars();
    EXPECT_EQ(tpl->displayText(), "Coins: 5 of 9 {unknown}");
    EXPECT_EQ(tpl->text(), "Coins: {num=0} of {count=10} {unknown}");
    tpl->SetVar("unknown", "!").FlushVars();
    EXPECT_EQ(tpl->displayText(), "Coins: 5 of 9 !");
    tpl->SetText("{num} left {num=0");  // an unclosed brace is text
    EXPECT_EQ(tpl->displayText(), "5 left {num=0");
    tpl->ClearVars();
    EXPECT_EQ(tpl->displayText(), "{num} left {num=0");
    // A text field without templates shows its text as it is.
    auto plain = com_->GetChildAt<GTextField>(4);
    EXPECT_FALSE(plain->templateVars());
    plain->SetText("{num=0}");
    EXPECT_EQ(plain->displayText(), "{num=0}");
}

TEST_F(TextFeaturesTest, RichTextTagsBecomeStyledRuns) {
    auto rich = com_->GetChildAt<GRichTextField>(1);
    ASSERT_TRUE(rich && rich->ubbEnabled());
    EXPECT_EQ(rich->displayText(), "Hi red\n");
    const auto& runs = rich->runs();
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Hi");
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].text, " ");
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "red");
    EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[4].image, "ui://uifeat01i0");

    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"[i][u]a[/u]b[/i]", "ab"},
        {"[x]a[/x]", "[x]a[/x]"},          // unknown tags stay
        {"a[/b]c", "a[/b]c"},              // a closing tag without its opening stays
        {"[size=abc]x[/size]", "[size=abc]x[/size]"},
        {"[color=red]x[/color]", "[color=red]x[/color]"},
        {"[b]open", "open"},               // an unclosed tag styles to the end
        {"[img]no end", "[img]no end"},
        {"[url=https://x.y]go[/url] [", "go ["},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseUBB(c.text).plain, c.plain) << c.text;
    EXPECT_EQ(ParseUBB("[url=https://x.y]go[/url]").runs[0].link, "https://x.y");
    EXPECT_EQ(ParseUBB("[size=30]x[/size]").runs[0].size, 30);
}

TEST_F(TextFeaturesTest, EscapedTextShowsItsBracketsAndOpensNoTag) {
    const char* texts[] = {"[b]x[/b]", "a]b[c", "[color=#ff0000]", "[/color]", "&#91;", "plain"};
    for (const char* text : texts) {
        const ParsedText parsed = ParseUBB("[color=#33ffff]" + EscapeUBB(text) + "[/color]");
        EXPECT_EQ(parsed.plain, text) << text;
        ASSERT_EQ(parsed.runs.size(), 1u) << text;
        EXPECT_TRUE(parsed.runs[0].color) << text;
        EXPECT_FALSE(parsed.runs[0].bold) << text;
    }
    EXPECT_EQ(ParseUBB("&#91;b&#93;").plain, "[b]");
}

TEST_F(TextFeaturesTest, InputsKeepTheirRestrictionAndLength) {
    auto input = com_->GetChildAt<GTextInput>(2);
    EXPECT_EQ(input->restrict(), "0-9A-Z");
    input->SetText("ab12CD34");
    EXPECT_EQ(input->text(), "12CD34");
    input->SetText("1234567");
    EXPECT_EQ(input->text(), "123456");
    EXPECT_TRUE(input->SetRestrict("^0-9"));
    EXPECT_EQ(input->text(), "");  // the text is checked again under the new rule
    input->SetText("a1b2ü");
    EXPECT_EQ(input->text(), "abü");
    EXPECT_TRUE(input->SetRestrict("\\-\\^x"));
    input->SetText("-^xy");
    EXPECT_EQ(input->text(), "-^x");
    EXPECT_FALSE(input->SetRestrict("z-a"));
    EXPECT_FALSE(input->SetRestrict("ab\\"));
    EXPECT_EQ(input->restrict(), "\\-\\^x");
    input->SetRestrict("");
    input->SetText("anything");
    EXPECT_EQ(input->text(), "anythi");
}

TEST_F(TextFeaturesTest, AutoSizeFollowsTheText) {
    auto autoText = com_->GetChildAt<GTextField>(3);
    EXPECT_EQ(autoText->size(), (Vector2{40, 25}));  // 4 glyphs of half the 20 size, one line
    autoText->SetText("ab\ncdef\n中");
    EXPECT_EQ(autoText->size(), (Vector2{40, 75}));
    autoText->SetAutoSize(TextAutoSize::Height);
    autoText->SetSize(20, 0);
    EXPECT_EQ(autoText->size(), (Vector2{20, 100}));  // two half glyphs or one wide glyph a line
    autoText->SetAutoSize(TextAutoSize::Shrink);
    autoText->SetSize(10, 100);
    EXPECT_FLOAT_EQ(autoText->shrinkScale(), 0.25f);  // the widest line, "cdef", is 40
}

TEST_F(TextFeaturesTest, BitmapFontsAreRegisteredWithTheirPackage) {
    auto gold = com_->GetChildAt<GTextField>(4);
    EXPECT_EQ(gold->font(), "ui://uifeat01f0");
    auto font = UIFontRegistry::Instance().GetFont(gold->font());
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->bitmap);
    EXPECT_EQ(font->file, "Font/num_gold");
    EXPECT_EQ(font->size, 32);
    EXPECT_EQ(std::any_cast<std::string>(gold->data()), "score");
    EXPECT_TRUE(com_->batching());
    EXPECT_EQ(UIPackage::CreateObject("UIFeatures", "font_gold"), nullptr);
    EXPECT_TRUE(Logged("UIFeatures/font_gold is a font; no object can be made of it"));
    UIPackage::RemovePackage("UIFeatures");
    EXPECT_EQ(UIFontRegistry::Instance().GetFont("ui://uifeat01f0"), nullptr);
}

TEST_F(TextFeaturesTest, ButtonsPlayTheirSoundOrTheGlobalOne) {
    auto root = GRoot::Instance();
    auto holder = CreateFeature("com_scroll");
    root->AddChild(holder);
    holder->scrollPane()->SetPosY(900);
    auto plain = holder->GetChildAt<GButton>(1);  // at the top of the view now
    auto own = UIPackage::CreateObject("UIFeatures", "btn")->As<GButton>();
    root->AddChild(own);
    own->SetXY(500, 500);
    UISound::SetVolume(0.5f);
    root->TouchBegin({510, 510});
    root->TouchEnd({510, 510});
    ASSERT_EQ(UISound::played().size(), 1u);
    EXPECT_EQ(UISound::played().back().url, "ui://uifeat01s1");
    EXPECT_FLOAT_EQ(UISound::played().back().volume, 0.25f);  // the button's half of the global half
    root->TouchBegin({10, 10});
    root->TouchEnd({10, 10});
    EXPECT_EQ(UISound::played().size(), 1u);  // no sound of its own and no global one
    UISound::SetButtonSound("ui://UIFeatures/snd_land");
    UISound::SetButtonSoundVolumeScale(0.8f);
    root->TouchBegin({10, 10});
    root->TouchEnd({10, 10});
    ASSERT_EQ(UISound::played().size(), 2u);
    EXPECT_EQ(UISound::played().back().url, "ui://uifeat01s0");
    EXPECT_FLOAT_EQ(UISound::played().back().volume, 0.4f);
    UISound::Play("ui://uifeat01i0");
    EXPECT_TRUE(Logged("[UISound]'ui://uifeat01i0' is no loaded sound item"));
    EXPECT_NE(plain, nullptr);
}

TEST_F(TextFeaturesTest, ALoaderShowsATextureSetFromCode) {
    GLoader loader;
    loader.SetURL("https://example.invalid/head.png");
    loader.SetAutoSize(true);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {1.0f, 2.0f};
    loader.SetTexture(UITexture::FromSprite(sprite));
    EXPECT_EQ(loader.url(), "");
    ASSERT_TRUE(loader.texture());
    EXPECT_EQ(loader.texture()->sprite, sprite);
    EXPECT_EQ(loader.size(), (Vector2{100, 200}));
    loader.SetURL("ui://uifeat01i0");
    EXPECT_EQ(loader.texture(), nullptr);
    EXPECT_EQ(UITexture::FromSprite(nullptr), nullptr);
}

TEST_F(TextFeaturesTest, TwoQuickClicksOnOneObjectAreADoubleClick) {
    auto root = GRoot::Instance();
    auto button = UIPackage::CreateObject("UIFeatures", "btn_plain")->As<GButton>();
    root->AddChild(button);
    std::vector<bool> doubles;
    button->onClick.AddFunction([&](EventContext& c) { doubles.push_back(c.isDoubleClick); });
    auto click = [&] {
        root->TouchBegin({5, 5});
        root->TouchEnd({5, 5});
    };
    click();
    root->Update(0.2f);
    click();
    root->Update(0.1f);
    click();  // a third starts a new pair
    root->Update(0.5f);
    click();  // too late for a pair
    EXPECT_EQ(doubles, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace tovrane::ui::test
