// Drawing into memory with SDL's software renderer: no display needed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Rendering.h"
#include "platform/render/DesktopWindow.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GGroup.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/UIFontRegistry.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Window.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::render {
namespace {

// Root, screen and target all use this size, so one UI unit is one pixel and the coordinates in
// the tests can be read as pixels.
constexpr int kSize = 200;
constexpr unsigned kBackground = 0x102030;

int Channel(unsigned rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// Compares channel by channel, and one channel too far off is enough to fail: 0x102030 and
// 0x102034 differ by 4 in blue and are not near at the default tolerance of 3.
bool Near(unsigned a, unsigned b, int tolerance = 3) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    }
    return true;
}

// Counts log lines that contain the fragment, not occurrences; a line that has it twice still adds
// 1.
int CountLines(std::string_view fragment) {
    int n = 0;
    for (const auto& line : engine::LogSink::Instance().Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

// Builds a small UI tree over a known background, draws it into an offscreen target and reads
// pixels back. Tests add objects with Add, Rect or Picture, call Draw, then look at single pixels
// with Px or count changed ones in a box with Marked. A change to the tree shows only after the
// next Draw. Pictures and components come from the RenderTest package under the folder named by
// TOVRANE_TEST_ASSETS.
class DrawingTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* shared = std::getenv("TOVRANE_TEST_ASSETS");
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without its assets; TearDown still runs.
        ASSERT_TRUE(shared && *shared);
        shared_ = shared;
        ui::UIPackage::SetAssetsRoot(shared_);
        ASSERT_TRUE(ui::UIPackage::AddPackage("RenderTest"));
        ui::GRoot::ResetInstance();
        root_ = ui::GRoot::Instance();
        root_->SetScreenSize(kSize, kSize);
        engine::Screen::SetResolution(kSize, kSize);
        target_ = std::make_unique<OffscreenTarget>(kSize, kSize);
        ASSERT_TRUE(target_->ok());
        auto bg = std::make_shared<ui::GGraph>();
        // The same colour as kBackground, written as fractions. Marked and the background checks
        // depend on the two staying equal.
        bg->DrawRect(kSize, kSize, 0, {}, {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1});
        root_->AddChild(bg);
    }
    void TearDown() override {
        // The target goes before the tree it draws, and the tree before the packages its items
        // came from.
        target_.reset();
        ui::GRoot::ResetInstance();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetAssetsRoot("assets");
        EngineFixture::TearDown();
    }

    // The root keeps the new object alive, so callers may ignore the returned pointer. Later
    // additions are drawn over earlier ones.
    template <class T>
    std::shared_ptr<T> Add(float x, float y, float w, float h) {
        auto o = std::make_shared<T>();
        o->SetXY(x, y);
        o->SetSize(w, h);
        root_->AddChild(o);
        return o;
    }
    std::shared_ptr<ui::GGraph> Rect(float x, float y, float w, float h, ui::Color c) {
        // Added with no size, since DrawRect gives the graph its width and height.
        auto g = Add<ui::GGraph>(x, y, 0, 0);
        g->DrawRect(w, h, 0, {}, c);
        return g;
    }
    std::shared_ptr<ui::GImage> Picture(std::string_view item, float x, float y, float w, float h) {
        auto image = Add<ui::GImage>(x, y, w, h);
        image->SetURL(ui::UIPackage::GetItemURL("RenderTest", item));
        return image;
    }
    unsigned Px(int x, int y) const { return target_->Pixel(x, y); }
    // Pixels in a box that are far from the background.
    int Marked(int x0, int y0, int x1, int y1) const {
        // The right and bottom edges are excluded, so a 60 × 60 box holds at most 3600. The
        // tolerance of 24 leaves out faint edge pixels.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += !Near(Px(x, y), kBackground, 24);
        return n;
    }
    void Draw() { target_->Draw(); }

    std::string shared_;
    std::shared_ptr<ui::GRoot> root_;
    std::unique_ptr<OffscreenTarget> target_;
};

TEST_F(DrawingTest, GraphsAndImagesTakeTheirColoursAlphaAndVisibility) {
    Rect(10, 10, 40, 40, {1, 0, 0, 1});
    Rect(60, 10, 40, 40, {1, 0, 0, 1})->SetAlpha(0.5f);
    auto line = Add<ui::GGraph>(110, 10, 0, 0);
    line->DrawRect(40, 40, 4, {0, 0, 1, 1}, {1, 1, 1, 1});
    Rect(160, 10, 30, 30, {1, 1, 1, 1})->SetVisible(false);
    Picture("img_red", 10, 60, 40, 40);
    Picture("img_red", 60, 60, 40, 40)->SetColor({0, 1, 1, 1});  // a tint multiplies: red × cyan is black
    auto group = Add<ui::GGroup>(0, 0, 0, 0);
    auto grouped = Rect(110, 60, 40, 40, {1, 1, 1, 1});
    grouped->SetGroup(group);
    // Hiding the group must hide its member, which is a child of the root and not of the group;
    // its place at (130, 80) then shows background.
    group->SetVisible(false);
    Draw();

    EXPECT_EQ(Px(30, 30), 0xFF0000u);
    // Half red over the background: (255 + 16) / 2 is about 0x88, 0x20 / 2 is 0x10 and 0x30 / 2 is
    // 0x18. The tolerance leaves room for rounding.
    EXPECT_TRUE(Near(Px(80, 30), 0x881018, 2)) << std::hex << Px(80, 30);
    EXPECT_EQ(Px(111, 30), 0x0000FFu);  // the line inside the edge
    EXPECT_EQ(Px(130, 30), 0xFFFFFFu);
    EXPECT_EQ(Px(170, 20), kBackground);
    EXPECT_EQ(Px(30, 80), 0xFF0000u);
    EXPECT_EQ(Px(80, 80), 0x000000u);
    EXPECT_EQ(Px(130, 80), kBackground);
}

TEST_F(DrawingTest, AnEllipseFillsItsRectangleButNotTheCorners) {
    auto ellipse = Add<ui::GGraph>(20, 20, 0, 0);
    // Centre (70, 50), radii 50 and 30, with a ring 5 wide inside the edge. At the left end the
    // ring covers x 20 to 25, at the bottom y 75 to 80.
    ellipse->DrawEllipse(100, 60, 5, {0, 0, 1, 1}, {1, 0, 0, 1});
    Draw();
    EXPECT_EQ(Px(70, 50), 0xFF0000u);     // the middle
    EXPECT_EQ(Px(22, 22), kBackground);   // a corner of the rectangle
    EXPECT_EQ(Px(22, 50), 0x0000FFu);     // the ring at the left end
    EXPECT_EQ(Px(70, 78), 0x0000FFu);     // and at the bottom
    EXPECT_EQ(Px(70, 85), kBackground);
}

TEST_F(DrawingTest, PlacementFollowsScalePivotAnchorAndTheRootsContentScale) {
    auto scaled = Rect(100, 100, 40, 40, {1, 0, 0, 1});
    scaled->SetPivot(0.5f, 0.5f);
    scaled->SetScale(0.5f, 0.5f);  // about the centre: 110..130
    auto anchored = Rect(30, 30, 20, 20, {0, 1, 0, 1});
    anchored->SetPivot(0.5f, 0.5f, true);  // the position names the centre: 20..40
    Draw();
    EXPECT_EQ(Px(105, 105), kBackground);
    EXPECT_EQ(Px(112, 112), 0xFF0000u);
    EXPECT_EQ(Px(128, 128), 0xFF0000u);
    EXPECT_EQ(Px(132, 132), kBackground);
    EXPECT_EQ(Px(21, 21), 0x00FF00u);
    EXPECT_EQ(Px(42, 42), kBackground);

    // 400 units now cover 200 pixels, so the red square at 110..130 lands on 55..65. The
    // background graph is still 200 units wide and covers only 100 pixels, which is why the clear
    // point is taken at 75.
    root_->SetContentScaleFactor(kSize * 2, kSize * 2);  // half size on screen
    Draw();
    EXPECT_EQ(Px(60, 60), 0xFF0000u);
    EXPECT_EQ(Px(75, 75), kBackground);
}

TEST_F(DrawingTest, TurnedAndGrayedObjectsAreDrawnSo) {
    auto turned = Rect(60, 60, 80, 20, {1, 0, 0, 1});
    turned->SetPivot(0.5f, 0.5f);
    turned->SetRotation(90);  // now 20 wide and 80 high about (100, 70)
    auto gray = Rect(150, 10, 40, 40, {1, 0, 0, 1});
    gray->SetGrayed(true);
    auto grayPicture = Picture("img_red", 150, 150, 40, 40);
    grayPicture->SetGrayed(true);
    Draw();
    // The turned bar covers x 90..110 and y 30..110. (100, 40) was above it before the turn, and
    // (65, 70) was inside it.
    EXPECT_EQ(Px(100, 40), 0xFF0000u);
    EXPECT_EQ(Px(65, 70), kBackground);
    // Gray is the weighted brightness, about 0.299 × 255 = 76 = 0x4C for pure red. The graph must
    // match exactly, while the picture gets a small tolerance.
    EXPECT_EQ(Px(170, 30), 0x4C4C4Cu);  // red's brightness
    EXPECT_TRUE(Near(Px(170, 170), 0x4C4C4C, 2)) << std::hex << Px(170, 170);
}

TEST_F(DrawingTest, AScrollPaneShowsItsContentFromTheScrollPositionInsideItsView) {
    auto pane = Add<ui::GComponent>(20, 20, 100, 50);
    auto top = std::make_shared<ui::GGraph>();
    top->DrawRect(100, 50, 0, {}, {1, 0, 0, 1});
    auto below = std::make_shared<ui::GGraph>();
    below->DrawRect(100, 50, 0, {}, {0, 1, 0, 1});
    below->SetXY(0, 50);
    pane->AddChild(top);
    pane->AddChild(below);
    ui::ScrollPane& scroll = pane->SetupScroll(ui::ScrollDesc{});
    Draw();
    EXPECT_EQ(Px(60, 40), 0xFF0000u);
    // The view ends at y 70 and the green half lies right below it; any marked pixel from 71 down
    // would mean the content is not clipped.
    EXPECT_EQ(Marked(0, 71, kSize, kSize), 0);
    // Content moves up by 30: red now ends at 20 + 50 - 30 = 40 and green follows to the view's
    // end at 70. So y 25 is red and y 45 is green.
    scroll.SetPosY(30);
    Draw();
    EXPECT_EQ(Px(60, 25), 0xFF0000u);
    EXPECT_EQ(Px(60, 45), 0x00FF00u);
    EXPECT_EQ(Marked(0, 71, kSize, kSize), 0);
}

TEST_F(DrawingTest, ALoaderShowsATextureMadeAtRunTime) {
    engine::Application::SetResourcesRoot(shared_);
    // The size is in world units, at 100 pixels to the unit: 0.4 gives the 40 pixels that the
    // loader shows without stretching them to its own 100.
    auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Render/red", {0.4f, 0.4f}});
    auto loader = Add<ui::GLoader>(10, 10, 100, 100);
    loader->SetTexture(ui::UITexture::FromSprite(sprite));  // 40 × 40 pixels
    Draw();
    EXPECT_EQ(Px(30, 30), 0xFF0000u);
    EXPECT_EQ(Px(60, 60), kBackground);
    loader->SetTexture(ui::UITexture::FromSprite(std::make_shared<engine::Sprite>(engine::Sprite{"Sprite/none", {0.4f, 0.4f}})));
    Draw();
    // A sprite with no file still takes its 40 × 40 pixels, 1600 in all, so over 1000 marked means
    // the placeholder is a filled area and not just an outline.
    EXPECT_GT(Marked(10, 10, 50, 50), 1000);  // its placeholder
}

TEST_F(DrawingTest, AListShowsNothingOutsideItsRectangle) {
    auto list = Add<ui::GList>(20, 20, 100, 50);
    list->SetDefaultItem(ui::UIPackage::GetItemURL("RenderTest", "row"));
    list->SetNumItems(4);  // rows at 0, 30, 60, 90: only the first two fit, the second cut
    Draw();
    EXPECT_EQ(Px(60, 30), 0x00FF00u);
    // The second row covers y 50 to 80 but the view ends at 70, so 65 is drawn and everything from
    // 71 down must be clear.
    EXPECT_EQ(Px(60, 65), 0x00FF00u);
    EXPECT_EQ(Marked(0, 71, kSize, kSize), 0);
    EXPECT_EQ(Marked(121, 0, kSize, kSize), 0);

    list->ScrollToView(2);  // rows 2 and 3 now fill the view
    Draw();
    EXPECT_EQ(Px(60, 30), 0x00FF00u);
    EXPECT_EQ(Marked(0, 71, kSize, kSize), 0);
    // Once scrolled, the first rows lie above the view, so the top edge has to clip as well.
    EXPECT_EQ(Marked(0, 0, kSize, 19), 0);
}

TEST_F(DrawingTest, AProgressBarShowsItsBarUpToTheValue) {
    auto bar = ui::UIPackage::CreateObject("RenderTest", "pb")->As<ui::GProgressBar>();
    ASSERT_TRUE(bar);
    bar->SetXY(0, 100);
    root_->AddChild(bar);
    bar->SetValue(25);
    Draw();
    // At 25 the bar must end between x 10 and x 30; at 100 it has to reach at least x 95.
    EXPECT_EQ(Px(10, 110), 0xFF0000u);
    EXPECT_EQ(Px(30, 110), kBackground);
    bar->SetValue(100);
    Draw();
    EXPECT_EQ(Px(95, 110), 0xFF0000u);
}

TEST_F(DrawingTest, APressedButtonIsDarkerUntilReleased) {
    auto button = ui::UIPackage::CreateObject("RenderTest", "btn")->As<ui::GButton>();
    ASSERT_TRUE(button);
    button->SetXY(50, 50);
    root_->AddChild(button);
    Draw();
    EXPECT_EQ(Px(75, 75), 0xFFFFFFu);
    root_->TouchBegin({75, 75});
    Draw();
    // 0xBF is 191, three quarters of 255: the pressed look multiplies the button's colours by
    // 0.75.
    EXPECT_TRUE(Near(Px(75, 75), 0xBFBFBF)) << std::hex << Px(75, 75);
    root_->TouchEnd({75, 75});
    Draw();
    EXPECT_EQ(Px(75, 75), 0xFFFFFFu);
}

TEST_F(DrawingTest, AModalWindowHasTheModalLayerBelowIt) {
    auto pane = std::make_shared<ui::GComponent>();
    pane->SetSize(40, 40);
    auto inside = std::make_shared<ui::GGraph>();
    inside->DrawRect(40, 40, 0, {}, {1, 1, 1, 1});
    pane->AddChild(inside);
    auto window = std::make_shared<ui::Window>();
    window->SetContentPane(pane);
    window->SetXY(80, 80);
    window->SetModal(true);
    window->Show();
    root_->SetModalLayerColor({0, 0, 0, 0.5f});
    Draw();
    // The half-transparent black layer covers the whole root and halves each background channel:
    // 0x10, 0x20, 0x30 become 0x08, 0x10, 0x18. The window stays pure white because it is drawn
    // above the layer.
    EXPECT_TRUE(Near(Px(10, 10), 0x081018, 2)) << std::hex << Px(10, 10);
    EXPECT_EQ(Px(100, 100), 0xFFFFFFu);
    // Hiding the only modal window must take the layer away too, so the background returns to its
    // full colour.
    window->Hide();
    Draw();
    EXPECT_EQ(Px(10, 10), kBackground);
}

TEST_F(DrawingTest, LoadersFitTheirPictureAsTheFillSays) {
    auto loader = Add<ui::GLoader>(0, 0, 100, 40);
    loader->SetURL(ui::UIPackage::GetItemURL("RenderTest", "img_halves"));  // 8 × 4: blue | green
    // Height decides the factor: 40 / 4 = 10, so blue takes x 0..40, green 40..80, and the last 20
    // pixels of the loader stay empty.
    loader->SetFill(ui::LoaderFill::ScaleMatchHeight);                        // 80 × 40
    Draw();
    EXPECT_EQ(Px(20, 20), 0x0000FFu);
    EXPECT_EQ(Px(60, 20), 0x00FF00u);
    EXPECT_EQ(Px(90, 20), kBackground);
    // Width and height now scale apart and the picture fills all 100 pixels, with green from 50
    // on, so x 90 changes from background to green.
    loader->SetFill(ui::LoaderFill::ScaleFree);
    Draw();
    EXPECT_EQ(Px(90, 20), 0x00FF00u);
}

TEST_F(DrawingTest, AnImageFilledPartlyIsCutFromTheLeft) {
    Picture("img_halves", 0, 0, 80, 40)->SetFillAmount(0.5f);
    Draw();
    // The left 40 pixels stay where they were at their old scale: the picture is cut at x 40, not
    // squeezed, so only the blue half is left.
    EXPECT_EQ(Px(20, 20), 0x0000FFu);
    EXPECT_EQ(Px(60, 20), kBackground);
}

TEST_F(DrawingTest, ANineSlicePictureKeepsItsCornersAndStretchesItsMiddle) {
    Picture("img_frame", 0, 0, 60, 60);     // a 2-pixel frame around the middle
    Picture("img_frame", 100, 100, 3, 3);   // smaller than its corners: they shrink to fit
    Draw();
    EXPECT_EQ(Px(1, 1), 0xFF0000u);
    EXPECT_EQ(Px(30, 1), 0xFF0000u);
    // The right border covers x 58 and 59 only, so this is its first column.
    EXPECT_EQ(Px(58, 30), 0xFF0000u);
    EXPECT_EQ(Px(3, 3), 0x0000FFu);  // stretched whole, the frame would be 20 pixels wide here
    EXPECT_EQ(Px(30, 30), 0x0000FFu);
    // The 3 × 3 picture has no room for two corners of 2 pixels each. It must still draw inside
    // 100..103 and not spill over to 104.
    EXPECT_EQ(Px(101, 101), 0xFF0000u);
    EXPECT_EQ(Px(104, 104), kBackground);
}

TEST_F(DrawingTest, AMissingOrBrokenPictureIsOneErrorWithItsPathAndAPlaceholder) {
    Picture("img_gone", 0, 0, 60, 60);
    Picture("img_broken", 70, 0, 60, 60);
    Picture("img_outside", 140, 0, 60, 60);
    auto loader = Add<ui::GLoader>(0, 100, 60, 60);
    loader->SetURL("https://example.invalid/banner.png");
    Draw();
    // The second draw is deliberate: a failed picture has to be remembered, or every frame would
    // log its error again.
    Draw();
    // Matching stops before any file extension, so the count does not depend on which one the
    // message names.
    EXPECT_EQ(CountLines("[Render]Image file missing: " + shared_ + "/Render/not_there"), 1);
    EXPECT_EQ(CountLines("[Render]Image file unreadable: " + shared_ + "/Render/broken.png"), 1);
    EXPECT_EQ(CountLines("[Render]Image path refused: \"../Render/red\""), 1);
    // Each stands drawn as a tinted rectangle.
    EXPECT_GT(Marked(0, 0, 60, 60), 3000);
    // Each box has 3600 pixels, so over 3000 marked means the placeholder fills the object's whole
    // rectangle.
    EXPECT_GT(Marked(70, 0, 130, 60), 3000);
    EXPECT_GT(Marked(140, 0, 200, 60), 3000);
    EXPECT_GT(Marked(0, 100, 60, 160), 3000);
    EXPECT_NE(Px(30, 30), Px(100, 30));  // a colour of each one's own
}

class TextDrawingTest : public DrawingTest {
protected:
    // White text stands well clear of the dark background, so Marked can find the glyphs without
    // knowing their exact shapes.
    std::shared_ptr<ui::GTextField> Text(std::string text, float x, float y, float w, float h, int size = 20) {
        auto t = Add<ui::GTextField>(x, y, w, h);
        t->SetText(std::move(text));
        t->SetColor({1, 1, 1, 1});
        t->SetFontSize(size);
        return t;
    }
};

TEST_F(TextDrawingTest, TextIsDrawnInsideItsFieldAndWrapsAtItsWidth) {
    Text("Hello", 10, 10, 180, 30);
    Text("wrap wrap wrap wrap", 10, 60, 70, 100);
    Draw();
    EXPECT_GT(Marked(10, 10, 190, 40), 60);
    EXPECT_EQ(Marked(0, 0, kSize, 9), 0);
    // Lines below the first show the wrapped words; nothing goes past the width by more than a glyph.
    EXPECT_GT(Marked(10, 85, 80, 160), 60);
    EXPECT_EQ(Marked(95, 60, kSize, 160), 0);
}

TEST_F(TextDrawingTest, AlignmentPlacesTheLinesInTheField) {
    struct Case {
        ui::AlignType align;
        ui::VertAlignType vertical;
        int x0, y0, x1, y1;  // where the text must be, inside a 180 × 100 field at (10, 10)
    };
    const Case cases[] = {
        {ui::AlignType::Left, ui::VertAlignType::Top, 10, 10, 70, 45},
        {ui::AlignType::Center, ui::VertAlignType::Middle, 70, 40, 130, 80},
        {ui::AlignType::Right, ui::VertAlignType::Bottom, 130, 75, 190, 110},
    };
    for (const Case& c : cases) {
        auto t = Text("Hi", 10, 10, 180, 100);
        t->SetAlign(c.align);
        t->SetVerticalAlign(c.vertical);
        Draw();
        const int inside = Marked(c.x0, c.y0, c.x1, c.y1);
        EXPECT_GT(inside, 20) << static_cast<int>(c.align);
        // Equal counts for the expected box and the whole field mean that no part of the text lies
        // outside the box.
        EXPECT_EQ(Marked(10, 10, 190, 110), inside) << static_cast<int>(c.align);
        // Otherwise the text would still be there in the next case and be counted with it.
        t->RemoveFromParent();
    }
}

TEST_F(TextDrawingTest, SelfSizingFieldsAreMeasuredWithTheRendersFonts) {
    auto t = Text("iiiii", 10, 10, 10, 10);
    t->SetAutoSize(ui::TextAutoSize::Both);
    // The toolkit's own estimate is half the size a letter: 50 wide. Thin letters are far narrower.
    EXPECT_GT(t->width(), 5);
    EXPECT_LT(t->width(), 40);
    EXPECT_GT(t->height(), 15);
    // Dropping the target also takes its font measuring away. The new text then forces a fresh
    // measurement: 6 letters × 10 = 60.
    target_.reset();
    t->SetText("iiiiii");
    EXPECT_EQ(t->width(), 60);  // back to the estimate once nothing draws
}

TEST_F(TextDrawingTest, TemplateVariablesShowTheirValues) {
    auto t = Text("{n=}", 10, 10, 180, 40);
    t->SetTemplateVars(true);
    Draw();
    // No value is set and the part after "=" is empty, so the variable shows as nothing; the
    // braces themselves must not appear either.
    EXPECT_EQ(Marked(10, 10, 190, 50), 0);
    // FlushVars applies the value to the text; the next Draw then has glyphs to show.
    t->SetVar("n", "123").FlushVars();
    Draw();
    EXPECT_GT(Marked(10, 10, 190, 50), 30);
}

TEST_F(TextDrawingTest, ABitmapFontDrawsItsGlyphsAtTheFieldsSize) {
    engine::Application::SetResourcesRoot(shared_);
    auto font = std::make_shared<ui::Font>();
    font->bitmap = true;
    font->file = "Render/digits";  // glyphs 10 high: '4' red, '2' blue
    // The registry is shared by all tests, so the font is taken out again at the end.
    ui::UIFontRegistry::Instance().RegisterFont("ui://rndrtestf0", font);
    auto t = Text("42", 10, 10, 180, 40, 20);
    t->SetFont("ui://rndrtestf0");
    Draw();
    // Field size 20 over a glyph height of 10 gives a scale of 2. The '4' covers x 10..26 and y
    // 10..30, the '2' starts at 10 + 20 = 30, and y 35 lies below both.
    EXPECT_EQ(Px(15, 20), 0xFF0000u);  // twice its size: 16 × 20 from (10, 10)
    EXPECT_EQ(Px(35, 20), 0x0000FFu);  // after an advance of 20
    EXPECT_EQ(Px(15, 35), kBackground);
    ui::UIFontRegistry::Instance().UnregisterFont("ui://rndrtestf0");
}

TEST_F(TextDrawingTest, AMissingBitmapFontIsOneErrorAndItsTextShowsInTheDefaultFace) {
    engine::Application::SetResourcesRoot(shared_);
    auto font = std::make_shared<ui::Font>();
    font->bitmap = true;
    font->file = "Font/none";
    ui::UIFontRegistry::Instance().RegisterFont("ui://rndrtestf1", font);
    auto t = Text("42", 10, 10, 180, 40);
    t->SetFont("ui://rndrtestf1");
    Draw();
    // Drawn twice so that the count of 1 below shows the failed font is not loaded and reported
    // again on each frame.
    Draw();
    EXPECT_EQ(CountLines("[Render]Bitmap font file unreadable: " + shared_ + "/Font/none.fnt (missing)"), 1);
    EXPECT_GT(Marked(10, 10, 190, 50), 30);
    ui::UIFontRegistry::Instance().UnregisterFont("ui://rndrtestf1");
}

TEST_F(TextDrawingTest, ChineseTextAndRichTextRender) {
    Text("中文奖励", 10, 10, 180, 40, 24);
    auto rich = Add<ui::GRichTextField>(10, 100, 180, 40);
    rich->SetText("[color=#ff0000]RED[/color]");
    rich->SetFontSize(30);
    Draw();
    EXPECT_GT(Marked(10, 10, 190, 50), 80);
    int red = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 10; x < 190; ++x) red += Near(Px(x, y), 0xFF0000, 30);
    EXPECT_GT(red, 50);
}

TEST_F(TextDrawingTest, ACharacterNoFontHasIsDrawnAsABox) {
    Text("\xF4\x8F\xBF\xBD", 10, 10, 100, 40, 30);  // U+10FFFD, in no font
    Text(" ", 10, 100, 100, 40, 30);
    Draw();
    EXPECT_GT(Marked(10, 10, 40, 50), 20);
    // A space has no shape to draw but is not a missing character, so it must not get the box.
    EXPECT_EQ(Marked(10, 100, 110, 140), 0);
}

TEST_F(TextDrawingTest, ABrokenFontFileIsOneErrorAndTheTextStillShows) {
    WriteAsset("DynamicFont/Broken.ttf", "not a font");
    // The broken file is written to the fixture's own folder, so the resources root has to point
    // there for the font name to lead to it.
    engine::Application::SetResourcesRoot(assetsDir().string());
    auto t = Text("Hello", 10, 10, 180, 40);
    t->SetFont("Broken");
    Draw();
    Draw();
    EXPECT_EQ(CountLines("[Render]Font file unreadable: " + (assetsDir() / "DynamicFont" / "Broken.ttf").string()), 1);
    // The text falls back to a font that works, so it is the error count and not an empty field
    // that shows the failure.
    EXPECT_GT(Marked(10, 10, 190, 50), 60);
}

TEST_F(TextDrawingTest, AnInputShowsItsPromptWhenEmptyAndHidesAPassword) {
    auto input = Add<ui::GTextInput>(10, 10, 180, 40);
    input->SetPrompt("Enter");
    input->SetColor({1, 1, 1, 1});
    input->SetFontSize(24);
    Draw();
    const int prompt = Marked(10, 10, 190, 50);
    // The field has no text yet, so these marks come from the prompt.
    EXPECT_GT(prompt, 30);
    input->SetPassword(true);
    input->SetText("secret");
    Draw();
    EXPECT_GT(Marked(10, 10, 190, 50), 10);
}

TEST_F(DrawingTest, SpritesAreDrawnThroughTheMainCameraInSortingOrderUnderTheUI) {
    engine::Application::SetResourcesRoot(shared_);
    auto* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the view's height in units, so one unit is 100 pixels and the world's origin falls on
    // pixel (100, 100).
    camera->orthographicSize = 1;  // 2 units high on 200 pixels
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    // SetUp added the background first, so it is child 0; left in place it would cover the whole
    // scene.
    root_->RemoveChildAt(0);  // no UI background: the scene shows

    const auto sprite = [](const char* name, engine::Vector3 at, int order) {
        auto* obj = engine::GameObject::Create(name);
        obj->transform().SetLocalPosition(at);
        auto* r = obj->AddComponent<engine::SpriteRenderer>();
        // A sprite of 0.5 units is 50 pixels wide: the red one covers 75..125 both ways, and the
        // placeholder, moved by 0.2 units, covers x 95..145. They overlap at the centre, and only
        // the placeholder reaches x 140.
        r->sprite = std::make_shared<engine::Sprite>(engine::Sprite{name, {0.5f, 0.5f}});
        r->sortingOrder = order;
        return r;
    };
    auto* red = sprite("Render/red", {0, 0, 0}, 1);
    auto* placeholder = sprite("Sprite/none", {0.2f, 0, 0}, 0);
    Draw();
    EXPECT_EQ(Px(100, 100), 0xFF0000u);          // the centre, order 1 over order 0
    EXPECT_NE(Px(140, 100), 0x000000u);          // the placeholder sticks out to the right
    EXPECT_EQ(Px(100, 140), 0x000000u);          // a quarter unit below the centre: clear
    EXPECT_EQ(CountLines("Sprite/none"), 1);

    // Raising the order above red's 1 must swap the two on the next Draw, so the order is read
    // anew each frame and not fixed at creation.
    placeholder->sortingOrder = 2;
    Draw();
    EXPECT_NE(Px(100, 100), 0xFF0000u);

    red->gameObject()->SetActive(false);
    placeholder->gameObject()->SetActive(false);
    Rect(90, 90, 20, 20, {0, 0, 1, 1});
    // Red comes back after having been inactive, while the placeholder stays hidden so that it
    // cannot cover either point.
    red->gameObject()->SetActive(true);
    Draw();
    EXPECT_EQ(Px(100, 100), 0x0000FFu);  // the UI over the scene
    // Outside the blue square at 90..110 but still inside the red sprite, which starts at 75: the
    // UI covers the scene only where it draws.
    EXPECT_EQ(Px(80, 100), 0xFF0000u);
}

}  // namespace
}  // namespace tovrane::render
