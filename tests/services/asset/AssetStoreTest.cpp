#include "services/asset/AssetStore.h"

#include <string>
#include <vector>

#include "platform/engine/Rendering.h"
#include "services/asset/AssetLoader.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

using AssetStoreNumbersTest = test::AssetFixture;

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
        EXPECT_FALSE(AssetStore::Load(c.path)) << c.path;
        EXPECT_TRUE(LogContains(std::string("[AssetStore]Malformed Asset: ") + c.path)) << c.path;
    }
}

TEST_F(AssetStoreNumbersTest, IntegerFieldsAtTheirLimitsLoad) {
    WriteAsset("Prefab/Edge.prefab", R"({"layer":31,"components":[
        {"type":"SpriteRenderer","sortingOrder":-2147483648},
        {"type":"SortingGroup","sortingOrder":2147483647}],
        "children":[{"name":"c","layer":5.0}]})");
    WriteAsset("Material/Edge.mat", R"({"renderQueue":2147483647})");

    auto* obj = AssetStore::Load("Prefab/Edge").As<engine::GameObject>();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->layer(), 31);
    EXPECT_EQ(obj->GetComponent<engine::SpriteRenderer>()->sortingOrder, -2147483648);
    EXPECT_EQ(obj->GetComponent<engine::SortingGroup>()->sortingOrder, 2147483647);
    EXPECT_EQ(obj->GetChild(0)->layer(), 5);
    auto mat = AssetStore::Load("Material/Edge").As<engine::Material>();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->renderQueue, 2147483647);
}

}  // namespace
}  // namespace tovrane
