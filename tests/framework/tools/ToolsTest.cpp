/*
 * Checks small framework tools against values worked out by hand: curves, timed movement, byte
 * order, deep copies, texture packing, particles and shaders. The math and copying tests call the
 * helpers directly, while the tests that use game objects, shaders or logged messages run on a
 * fixture derived from EngineFixture. Textures come from one builder whose fill bytes and extra
 * tail let the combiner tests locate every copy in the output. Shader registrations are reached
 * through static calls, so that fixture empties the registry when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/object/ObjectUtil.h"
#include "framework/tools/BezierUtil.h"
#include "framework/tools/ByteOrder.h"
#include "framework/tools/ParticleUtil.h"
#include "framework/tools/ShaderUtil.h"
#include "framework/tools/SmoothMover.h"
#include "framework/tools/TextureCombiner.h"
#include "framework/tools/ToolRecords.h"
#include "framework/util/JsonRecord.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {

// Mixes plain values with a shared pointer to its own type. A member-wise copy would leave spare
// pointing at the same object, which is the difference the deep copy test looks for.
struct Loadout {
    std::string name;
    std::vector<int> slots;
    std::map<std::string, int> counts;
    std::shared_ptr<Loadout> spare;
};
TOVRANE_JSON_RECORD(Loadout, name, slots, counts, spare)

namespace {

using engine::Vector3;

// Compares each axis with an absolute tolerance, because float interpolation need not land on the
// exact value. EXPECT rather than ASSERT lets a failure on one axis still report the others.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(BezierUtilTest, EndsAndMiddlesOfAllThreeForms) {
    // The same points serve all three forms, so p1 is the end of the linear curve but a control
    // point of the others. At 0.5 the quadratic weights are 1/4, 1/2, 1/4, giving x = 1 + 1 = 2.
    // The cubic weights are 1/8, 3/8, 3/8, 1/8, giving x = 0.75 + 1.5 + 0.75 = 3 and z = 2/8 =
    // 0.25.
    const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 0}, p3{6, 4, 2};
    ExpectNear(BezierUtil::Evaluate(p0, p1, 0.0f), p0);
    ExpectNear(BezierUtil::Evaluate(p0, p1, 1.0f), p1);
    ExpectNear(BezierUtil::Evaluate(p0, p1, 0.25f), Vector3{0.5f, 1, 0});
    ExpectNear(BezierUtil::Evaluate(p0, p1, p2, 0.0f), p0);
    ExpectNear(BezierUtil::Evaluate(p0, p1, p2, 1.0f), p2);
    ExpectNear(BezierUtil::Evaluate(p0, p1, p2, 0.5f), Vector3{2, 2, 0});
    ExpectNear(BezierUtil::Evaluate(p0, p1, p2, p3, 0.0f), p0);
    ExpectNear(BezierUtil::Evaluate(p0, p1, p2, p3, 1.0f), p3);
    ExpectNear(BezierUtil::Evaluate(p0, p1, p2, p3, 0.5f), Vector3{3, 2, 0.25f});
}

TEST(SmoothMoverTest, MoveTowardsTimedReachesTheEndAndStaysWhileProgressKeepsCounting) {
    SmoothMover mover;
    const Vector3 from{0, 0, 0}, to{10, 0, 0};
    // The mover adds elapsed time over duration on each call: 0.5/2 = 0.25, then 1.5/2 brings it
    // to 1.0, then 1.0/2 to 1.5. The position is held at the end point from 1.0 on, though the
    // progress itself is not capped.
    ExpectNear(mover.MoveTowardsTimed(from, to, 2.0f, 0.5f), Vector3{2.5f, 0, 0});
    ExpectNear(mover.MoveTowardsTimed(from, to, 2.0f, 1.5f), to);
    ExpectNear(mover.MoveTowardsTimed(from, to, 2.0f, 1.0f), to);
    EXPECT_FLOAT_EQ(mover.progress(), 1.5f);
    // A fresh mover is used so that earlier progress cannot explain the result. Zero time over
    // zero duration has no quotient, and the expected answer is the end point.
    ExpectNear(SmoothMover().MoveTowardsTimed(from, to, 0.0f, 0.0f), to);

    // Covers half of the distance, which matches a fraction of 2 * 0.25. The progress of 1.5 left
    // by the timed calls has no influence on it.
    EXPECT_FLOAT_EQ(mover.Approach(0, 10, 2, 0.25f), 5.0f);
    EXPECT_FLOAT_EQ(mover.lastApproach(), 5.0f);
}

TEST(ByteOrderTest, HostToNetworkAndBigEndian) {
    // The expected numbers are those of a little-endian host, where the bytes are swapped: 0x0001
    // becomes 0x0100, which is 256.
    EXPECT_EQ(ByteOrder::HostToNetwork(std::int16_t{1}), 256);
    EXPECT_EQ(ByteOrder::HostToNetwork(std::int32_t{0x01020304}), 0x04030201);
    EXPECT_EQ(ByteOrder::HostToNetwork(std::int64_t{1}), std::int64_t{1} << 56);
    // As 16 bits, -2 is 0xFFFE and swaps to 0xFEFF. The cast is needed because the bare literal is
    // the positive int 65279, while the result is a negative int16.
    EXPECT_EQ(ByteOrder::HostToNetwork(std::int16_t{-2}), static_cast<std::int16_t>(0xFEFF));
    EXPECT_EQ(ByteOrder::ToBigEndian(std::uint32_t{0xAABBCCDD}), 0xDDCCBBAAu);
    // A byte vector is treated as one number and reversed as a whole, whatever its length.
    std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_EQ(ByteOrder::ToBigEndian(bytes), (std::vector<std::uint8_t>{3, 2, 1}));
}

TEST(ObjectUtilToolsTest, DeepCopySharesNothingWithTheOriginal) {
    // The inner record has a null spare, which ends the nesting and makes the copy handle both a
    // set and an empty pointer.
    Loadout original{"main", {1, 2}, {{"coin", 3}}, std::make_shared<Loadout>(Loadout{"spare", {9}, {}, nullptr})};
    Loadout copy = ObjectUtil::DeepCopy(original);
    EXPECT_EQ(copy.name, "main");
    EXPECT_EQ(copy.slots, original.slots);
    EXPECT_EQ(copy.counts, original.counts);
    ASSERT_TRUE(copy.spare);
    EXPECT_NE(copy.spare, original.spare);
    EXPECT_EQ(copy.spare->slots, std::vector<int>{9});
    // Different pointers alone would not show that the contents are separate, so one side is
    // changed and the other read back.
    copy.spare->name = "changed";
    EXPECT_EQ(original.spare->name, "spare");

    // The weak reference must not own the object: once the only shared pointer is reset, it has to
    // report expired.
    auto shared = std::make_shared<int>(1);
    auto weak = ObjectUtil::MakeWeakReference(shared);
    shared.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(ObjectUtil::MakePair(1, 2), std::make_pair(1, 2));
    EXPECT_EQ(LossEventName::kName, "zerarozi_loss");
}

// Builds a square texture filled with one byte value. The 2-bit formats take 4 bytes per 4x4
// pixels and the others 8, so side 64 gives 16 * 16 * 4 = 1024 or 16 * 16 * 8 = 2048 bytes. Five
// further bytes follow the pixel data, and the combiner is expected to leave them out.
engine::Texture Square(engine::TextureFormat format, int side, std::uint8_t fill) {
    engine::Texture t;
    t.format = format;
    t.width = side;
    t.height = side;
    const std::size_t block = (format == engine::TextureFormat::PVRTC_RGB2 ||
                               format == engine::TextureFormat::PVRTC_RGBA2) ? 4 : 8;
    t.rawData.assign(static_cast<std::size_t>(side / 4) * (side / 4) * block + 5, fill);
    return t;
}

class TextureCombinerTest : public test::EngineFixture {};

TEST_F(TextureCombinerTest, CopiesEachTextureThreeTimesIntoA512Texture) {
    struct Case {
        engine::TextureFormat format;
        std::size_t capacity;
    };
    // Capacity is that of a 512x512 texture: 128 * 128 blocks at 4 bytes make 65536, and at 8
    // bytes 131072.
    for (const Case& c : {Case{engine::TextureFormat::PVRTC_RGBA2, 65536}, Case{engine::TextureFormat::PVRTC_RGB4, 131072}}) {
        const auto a = Square(c.format, 64, 0xA);
        const auto b = Square(c.format, 32, 0xB);
        auto out = TextureCombiner::Combine(a, b);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->rawData.size(), c.capacity);
        EXPECT_EQ(out->width, 512);
        EXPECT_FALSE(out->mipChain);
        EXPECT_FALSE(out->isReadable);
        // Only the pixel data counts, without the five extra bytes. For the 4-bit format sa is
        // 2048 and sb is 512, so the first texture fills bytes 0 to 6143, the second 6144 to 7679,
        // and zeros follow. If the extra bytes were copied too, these borders would shift and the
        // checks below would fail.
        const std::size_t sa = a.rawData.size() - 5, sb = b.rawData.size() - 5;
        EXPECT_EQ(out->rawData[3 * sa - 1], 0xA);
        EXPECT_EQ(out->rawData[3 * sa], 0xB);
        EXPECT_EQ(out->rawData[3 * sa + 3 * sb - 1], 0xB);
        EXPECT_EQ(out->rawData[3 * sa + 3 * sb], 0);
    }
}

TEST_F(TextureCombinerTest, RefusesOtherFormatsAndTexturesThatDoNotFit) {
    EXPECT_EQ(TextureCombiner::Combine(Square(engine::TextureFormat::ETC_RGB4, 64, 1),
                                       Square(engine::TextureFormat::ETC_RGB4, 64, 1)),
              nullptr);
    EXPECT_TRUE(LogContains("Not supported."));
    // Each 256-pixel side gives 64 * 64 * 8 = 32768 bytes. Three copies of both come to 196608,
    // more than the 131072 available, so nothing is produced rather than a cut texture.
    EXPECT_EQ(TextureCombiner::Combine(Square(engine::TextureFormat::PVRTC_RGB4, 256, 1),
                                       Square(engine::TextureFormat::PVRTC_RGB4, 256, 1)),
              nullptr);
    EXPECT_TRUE(LogContains("[TextureCombiner]196608 bytes do not fit the 131072-byte output"));
    // Width and height still claim 2048 bytes of pixel data while only 10 are present, so the
    // combiner has to check the buffer and not just the dimensions.
    auto thin = Square(engine::TextureFormat::PVRTC_RGB4, 64, 1);
    thin.rawData.resize(10);
    EXPECT_EQ(TextureCombiner::Combine(thin, thin), nullptr);
}

class ParticleUtilTest : public test::EngineFixture {};

TEST_F(ParticleUtilTest, RestartRewindsAndPlaysEverySystemBelow) {
    auto* root = engine::GameObject::Create("fx");
    auto* child = engine::GameObject::Create("spark", root);
    auto* a = root->AddComponent<anim::ParticleSystem>();
    auto* b = child->AddComponent<anim::ParticleSystem>();
    // Only the parent system is started. The child playing afterwards therefore shows that the
    // restart reached below the root.
    a->Play();
    StepFrames(3, 0.1f);
    // Guards the later check: if time had not advanced, finding it at 0 after the restart would
    // prove nothing.
    ASSERT_GT(a->time(), 0);
    ParticleUtil::Restart(root);
    EXPECT_EQ(a->time(), 0);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
}

}  // namespace
}  // namespace tovrane

namespace tovrane {
namespace {

class ShaderUtilTest : public test::EngineFixture {
protected:
    // Registered shaders would otherwise stay visible to later tests. They are dropped before the
    // base fixture tears down.
    void TearDown() override {
        engine::Shader::ClearRegistry();
        EngineFixture::TearDown();
    }
};

TEST_F(ShaderUtilTest, FindsRegisteredShadersAndAppliesPropertyBlocks) {
    auto shader = std::make_shared<engine::Shader>();
    shader->name = "UI/Default";
    engine::Shader::Register(shader);
    EXPECT_TRUE(ShaderUtil::Exists("UI/Default"));
    EXPECT_FALSE(ShaderUtil::Exists("UI/Missing"));
    EXPECT_TRUE(ShaderUtil::IsSupported(shader.get()));
    EXPECT_FALSE(ShaderUtil::IsSupported(nullptr));
    ShaderUtil::WarmUpAll();
    // The exact value holds only if the count starts at zero for this test.
    EXPECT_EQ(engine::Shader::warmupAllCount(), 1);

    auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::MeshRenderer>();
    const int tint = engine::Shader::PropertyToID("_Tint");
    // Null is given for the block, so the call has to supply one, let the callback fill it, put it
    // on the renderer and hand it back.
    auto block = ShaderUtil::ApplyPropertyBlock(renderer, nullptr,
                                                [&](engine::MaterialPropertyBlock& b) { b.SetFloat(tint, 0.5f); });
    ASSERT_TRUE(block);
    EXPECT_EQ(renderer->propertyBlock().floats.at(tint), 0.5f);
    ShaderUtil::ClearPropertyBlock(block.get());
    EXPECT_TRUE(block->isEmpty());
}

}  // namespace
}  // namespace tovrane
