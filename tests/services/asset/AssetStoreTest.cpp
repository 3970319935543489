/*
 * Writes asset files with chosen contents and checks what AssetStore makes of them: typed objects
 * for valid data, or none together with a log line naming the path and the fault. Numbers are
 * tested just inside and just outside their ranges, and nesting at and far beyond its limit. The
 * last fixture covers caching: a path is read once per engine, and a restarted engine reads it
 * again.
 */
#include "services/asset/AssetStore.h"

#include <string>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/Rendering.h"
#include "platform/engine/Resources.h"
#include "services/asset/AssetLoader.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

using AssetStoreNumbersTest = test::AssetFixture;

// Each text is valid JSON, so the refusal comes from checking the field and not from parsing. A
// layer must be a whole number from 0 to 31, while orders and queues must fit a 32-bit int:
// 2147483648 is one too large and -2147483649 one too small. Without the check, converting such a
// value could change it silently or be undefined.
TEST_F(AssetStoreNumbersTest, IntegerFieldsOutOfRangeOrFractionalAreMalformed) {
    struct Case {
        const char* path;  // without extension
        const char* file;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Prefab/Layer32", "Prefab/Layer32.prefab", R"({"layer":32})"},
        {"Prefab/LayerNegative", "Prefab/LayerNegative.prefab", R"({"layer":-1})"},
        {"Prefab/LayerHuge", "Prefab/LayerHuge.prefab", R"({"layer":1e300})"},
        {"Prefab/LayerHalf", "Prefab/LayerHalf.prefab", R"({"layer":2.5})"},
        {"Prefab/LayerText", "Prefab/LayerText.prefab", R"({"layer":"3"})"},
        {"Prefab/OrderHuge", "Prefab/OrderHuge.prefab",
         R"({"components":[{"type":"SpriteRenderer","sortingOrder":1e10}]})"},
        {"Prefab/OrderPastInt", "Prefab/OrderPastInt.prefab",
         R"({"components":[{"type":"MeshRenderer","sortingOrder":2147483648}]})"},
        {"Prefab/GroupOrder", "Prefab/GroupOrder.prefab",
         R"({"components":[{"type":"SortingGroup","sortingOrder":-1e20}]})"},
        {"Prefab/QueueHuge", "Prefab/QueueHuge.prefab",
         R"({"components":[{"type":"MeshRenderer","material":{"name":"m","renderQueue":3e9}}]})"},
        {"Material/QueueHuge", "Material/QueueHuge.mat", R"({"renderQueue":1e300})"},
        {"Material/QueueUnsigned", "Material/QueueUnsigned.mat", R"({"renderQueue":18446744073709551615})"},
        {"Material/QueueBelowInt", "Material/QueueBelowInt.mat", R"({"renderQueue":-2147483649})"},
    };
    for (const auto& c : cases) {
        WriteAsset(c.file, c.text);
        // The asset is refused as a whole; a bad field is not replaced by a default.
        EXPECT_FALSE(AssetStore::Load(c.path)) << c.path;
        EXPECT_TRUE(LogContains(std::string("[AssetStore]Malformed Asset: ") + c.path)) << c.path;
    }
}

TEST_F(AssetStoreNumbersTest, IntegerFieldsAtTheirLimitsLoad) {
    // The child's layer is written 5.0 and loads as 5: what counts is a whole value, not the way
    // it is written, so 2.5 is refused and 5.0 is not.
    WriteAsset("Prefab/Edge.prefab", R"({"layer":31,"components":[
        {"type":"SpriteRenderer","sortingOrder":-2147483648},
        {"type":"SortingGroup","sortingOrder":2147483647}],
        "children":[{"name":"c","layer":5.0}]})");
    WriteAsset("Material/Edge.mat", R"({"renderQueue":2147483647})");

    auto* obj = AssetStore::Load("Prefab/Edge").As<engine::GameObject>();
    // Stops the test on a failed load, since the lines below dereference the object.
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->layer(), 31);
    EXPECT_EQ(obj->GetComponent<engine::SpriteRenderer>()->sortingOrder, -2147483648);
    EXPECT_EQ(obj->GetComponent<engine::SortingGroup>()->sortingOrder, 2147483647);
    EXPECT_EQ(obj->GetChild(0)->layer(), 5);
    auto mat = AssetStore::Load("Material/Edge").As<engine::Material>();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->renderQueue, 2147483647);
}

TEST_F(AssetStoreNumbersTest, ATextMeshTakesItsTextColourSizeAndOrderAndCopiesWithItsObject) {
    WriteAsset("Prefab/Text.prefab", R"({"components":[{"type":"TextMesh","text":"$1.25","color":[1,1,0,0.5],
        "characterSize":0.4,"sortingOrder":201}]})");
    auto* obj = AssetStore::Load("Prefab/Text").As<engine::GameObject>();
    ASSERT_NE(obj, nullptr);
    auto* text = obj->GetComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "$1.25");
    // An alpha of 0.5 is exact in binary, so plain equality holds. The size 0.4 is not, and is
    // compared with a tolerance.
    EXPECT_EQ(text->color, (engine::Color{1, 1, 0, 0.5f}));
    EXPECT_FLOAT_EQ(text->characterSize, 0.4f);
    EXPECT_EQ(text->sortingOrder, 201);
    // Instantiating must carry the component's fields to the clone and not only create an empty
    // component.
    auto* copy = engine::Object::Instantiate(obj)->GetComponent<engine::TextMesh>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text, "$1.25");
}

TEST_F(AssetStoreNumbersTest, ABoxCollider2DTakesItsOffsetAndSizeAndRefusesAWrongShape) {
    WriteAsset("Prefab/Box2D.prefab", R"({"components":[{"type":"BoxCollider2D","offset":[0.5,-1],"size":[2.4,1.2]}]})");
    auto* obj = AssetStore::Load("Prefab/Box2D").As<engine::GameObject>();
    ASSERT_NE(obj, nullptr);
    auto* box = obj->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->offset, (engine::Vector2{0.5f, -1}));
    EXPECT_EQ(box->size, (engine::Vector2{2.4f, 1.2f}));
    // Three numbers where two are expected refuse the whole prefab; the extra one is not ignored.
    WriteAsset("Prefab/Box2DBad.prefab", R"({"components":[{"type":"BoxCollider2D","size":[1,2,3]}]})");
    EXPECT_FALSE(AssetStore::Load("Prefab/Box2DBad"));
    EXPECT_TRUE(LogContains("[AssetStore]Malformed Asset: Prefab/Box2DBad"));
}

// A hostile data file nested a million levels deep is refused before the tree is built: copying or
// walking such a tree recursed once per level and took the process down.
TEST_F(AssetStoreNumbersTest, DataNestedPastTheJsonDepthLimitIsMalformedNotACrash) {
    WriteAsset("Data/Deep.asset", std::string(1'000'000, '[') + std::string(1'000'000, ']'));
    EXPECT_FALSE(AssetStore::Load("Data/Deep"));
    EXPECT_TRUE(LogContains("[AssetStore]Malformed Asset: Data/Deep Error: nested deeper than 512"));

    // Exactly 512 levels still load, so the limit itself is allowed and only deeper nesting is
    // refused.
    WriteAsset("Data/AtLimit.asset", std::string(512, '[') + std::string(512, ']'));
    auto data = AssetStore::Load("Data/AtLimit").As<DataAsset>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->data.is_array());
}

TEST_F(AssetStoreNumbersTest, EachFaultIsLoggedWithItsPathInsideTheFile) {
    struct Case {
        const char* path;
        const char* file;
        const char* text;
        const char* fault;
    };
    // Indexes in a fault path count from zero: children[1] is the second child, and the empty
    // first one is accepted. For states the fault names the whole array, not the element 3 that
    // caused it.
    const std::vector<Case> cases = {
        {"Prefab/ChildLayer", "Prefab/ChildLayer.prefab", R"({"children":[{},{"layer":40}]})",
         "children[1].layer: number out of range (0..31)"},
        {"Prefab/Colour", "Prefab/Colour.prefab", R"({"components":[{"type":"SpriteRenderer","color":[1,0]}]})",
         "components[0].color: expected four numbers [r, g, b, a]"},
        {"Prefab/NoName", "Prefab/NoName.prefab", R"({"components":[{"type":"MeshRenderer","material":{}}]})",
         "components[0].material: a material needs a name"},
        {"Prefab/Tag", "Prefab/Tag.prefab", R"({"tag":7})", "tag: expected a string"},
        {"Anim/States", "Anim/States.controller", R"({"states":["idle",3]})",
         "states: expected an array of state names"},
    };
    for (const auto& c : cases) {
        WriteAsset(c.file, c.text);
        EXPECT_FALSE(AssetStore::Load(c.path)) << c.path;
        // Path and fault are matched as one piece of text, so a right message logged for another
        // asset does not pass.
        EXPECT_TRUE(LogContains(std::string("[AssetStore]Malformed Asset: ") + c.path + " Error: " + c.fault))
            << c.path;
    }
}

// A restart of the program: the store's objects belong to the engine they were read on.
class AssetStoreRestartTest : public test::EngineFixture {
protected:
    // ResMgr is not initialised here; these tests go straight to AssetStore.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(assetsDir());
    }
    void TearDown() override {
        // Cleared while the engine that the stored objects belong to is still up.
        AssetStore::Clear();
        engine::Resources::SetRoot("");
        EngineFixture::TearDown();
    }
    std::string NoteText() {
        auto note = AssetStore::Load("Data/Note").As<TextAsset>();
        // The marker tells a failed load apart from a note whose text is empty.
        return note ? note->text : std::string("(none)");
    }
};

TEST_F(AssetStoreRestartTest, AFileWrittenAgainIsReadAnewByTheNextEngine) {
    WriteAsset("Data/Note.txt", "first");
    EXPECT_EQ(NoteText(), "first");
    WriteAsset("Data/Note.txt", "second");
    EXPECT_EQ(NoteText(), "first");  // one engine reads a path once
    // The new engine may well be made where the old one was; it still reads the file again.
    for (int restart = 0; restart < 3; ++restart) {
        // A different text each round, so content kept from an earlier engine cannot match.
        const std::string text = "text " + std::to_string(restart);
        WriteAsset("Data/Note.txt", text);
        // The store is not cleared by the test, so it has to notice the new engine by itself.
        // Comparing engine addresses would not be enough, as the new one may reuse the old place.
        RestartEngine();
        engine::Resources::SetRoot(assetsDir());
        EXPECT_EQ(NoteText(), text);
    }
}

}  // namespace
}  // namespace tovrane
