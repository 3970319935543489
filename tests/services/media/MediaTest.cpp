/*
 * Drives the media components through simulated frames: each test builds game objects, attaches a
 * component, advances time with Step or StepFrames, and then reads the component's fields or what
 * it left in the engine. The log, the platform, the data path and the capture requests are static
 * engine state shared by whatever runs, so a test sets or clears the part it reads before acting.
 * Objects expected to destroy themselves are watched through a Handle, because their raw pointers
 * must not be used once they are gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/launch/FrameRoot.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"
#include "services/media/EffectComponents.h"
#include "services/media/MediaConst.h"
#include "services/media/ScreenshotMgr.h"
#include "services/media/ShakePosition.h"
#include "services/media/VideoPlayerComponent.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::Vector3;

class MediaTest : public test::EngineFixture {};

// Parent and object are both rotated (30 and 15 degrees), so a position that was put back in world
// space or along turned axes would not match the local start value.
TEST_F(MediaTest, ShakeRestoresTheExactStartPositionAndIgnoresASecondShake) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetEulerAngles({0, 0, 30});
    auto* obj = GameObject::Create("shaken", parent);
    const Vector3 start{1.1f, -2.3f, 0.7f};
    obj->transform().SetLocalPosition(start);
    obj->transform().SetLocalEulerAngles({0, 0, 15});
    auto* shake = obj->AddComponent<ShakePosition>();
    shake->Shake();  // no data: nothing
    EXPECT_FALSE(shake->isShaking);
    shake->shakeData = std::make_shared<ShakePositionData>();
    shake->duration = 0.35f;
    shake->Shake();
    EXPECT_TRUE(shake->isShaking);
    // 2 x 0.1 = 0.2 s, still inside the 0.35 s duration, so the object must be displaced here.
    StepFrames(2, 0.1f);
    EXPECT_NE(obj->transform().localPosition(), start);
    // If this call recorded the current, displaced position as a new start, the shake would end
    // there and the last comparison would fail.
    shake->Shake();  // while one runs: nothing more
    // Six more frames bring the total to 0.8 s. That is also 0.6 s after the second call, so even
    // a restarted shake would be over; the final position, not the flag, tells the two apart.
    StepFrames(6, 0.1f);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(obj->transform().localPosition(), start);
}

TEST_F(MediaTest, EffectTaskRunsAtOnceForZeroAndNeverWhenDisabledInTime) {
    int ran = 0;
    auto task = EffectTaskMB::Task::FromLambda([&](GameObject*) { ++ran; });
    auto* now = GameObject::Create("now")->AddComponent<EffectTaskMB>();
    now->duration = 0;
    now->taskFunc = task;
    Step(0.01f);  // its start
    EXPECT_EQ(ran, 1);
    // With a duration of zero the task runs inside Begin itself: no frame passes between this call
    // and the count.
    now->Begin();
    EXPECT_EQ(ran, 2);

    ran = 0;
    auto* later = GameObject::Create("later")->AddComponent<EffectTaskMB>();
    later->duration = 1;
    later->taskFunc = task;
    // Half of the one second. Steps of 0.125 are exact in binary floating point, so eight of them
    // add up to exactly 1 with no rounding drift.
    StepFrames(4, 0.125f);
    later->SetEnabled(false);
    // A full second while disabled: neither the remaining half nor a whole new duration may elapse
    // into a run.
    StepFrames(8, 0.125f);
    EXPECT_EQ(ran, 0);
    later->SetEnabled(true);
    StepFrames(8, 0.125f);
    EXPECT_EQ(ran, 0) << "enabled again, not started again";
    later->Begin();
    // 7 x 0.125 = 0.875 s counted from Begin, just short of the duration; the eighth step reaches
    // 1 and runs the task. Time from before the disabling must not count, or it would run sooner.
    StepFrames(7, 0.125f);
    EXPECT_EQ(ran, 0);
    Step(0.125f);
    EXPECT_EQ(ran, 1);
    // Another whole duration passes without a second run: one Begin gives one run.
    StepFrames(8, 0.125f);
    EXPECT_EQ(ran, 1);
}

TEST_F(MediaTest, VideoFinishesAtOnceWithoutADisplay) {
    std::filesystem::create_directories(tempDir() / "streaming/video");
    // Only intro.mp4 exists. Both missing.mp4 and x.mp4 are absent, so the different log
    // expectations for those two come from the platform, not from the file.
    std::ofstream(tempDir() / "streaming/video/intro.mp4") << "frames";
    struct Case {
        const char* file;
        bool editor;
        bool logsError;
    };
    for (const Case c : {Case{"intro.mp4", false, false}, Case{"missing.mp4", false, true}, Case{"x.mp4", true, false}}) {
        // The missing.mp4 case logs the error that the x.mp4 case expects not to find, so the sink
        // has to be emptied on each pass.
        engine::LogSink::Instance().Clear();
        engine::Application::SetPlatform(c.editor ? engine::RuntimePlatform::LinuxEditor
                                                  : engine::RuntimePlatform::LinuxPlayer);
        auto* obj = GameObject::Create("video");
        // The component's object is gone after playback, so its end is observed through this
        // handle and not through obj.
        engine::Handle<GameObject> alive(obj);
        auto* video = obj->AddComponent<VideoPlayerComponent>();
        int finished = 0;
        video->Init(nullptr, VideoPlayerComponent::FinishAction::FromLambda([&] { ++finished; }));
        EXPECT_EQ(video->player()->playbackSpeed, 1.6f);
        EXPECT_EQ(video->player()->audioOutputMode, engine::VideoAudioOutputMode::None);
        video->Play(c.file);
        // Three frames leave room for the callback and the destruction, and a count of exactly 1
        // also rules out a callback repeated per frame.
        StepFrames(3, 0.1f);
        EXPECT_EQ(finished, 1) << c.file;
        EXPECT_FALSE(alive.Alive()) << c.file;
        EXPECT_EQ(LogContains("[VideoPlayerComponent]Error:Cannot read file"), c.logsError) << c.file;
    }
}

TEST_F(MediaTest, ScreenshotsAtTheEndOfTheFrame) {
    engine::ScreenCapture::ClearRequests();
    ScreenshotMgr* mgr = ScreenshotMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->captureRect().width, 720);
    EXPECT_EQ(mgr->captureRect().height, 1280);
    mgr->CaptureScreenshot();
    // The request is deferred: nothing is recorded until a frame is stepped.
    EXPECT_TRUE(engine::ScreenCapture::requests().empty());
    Step(0.1f);
    EXPECT_EQ(engine::ScreenCapture::requests(), (std::vector<std::string>{"Screenshot.png"}));

    engine::Application::SetDataPath((tempDir() / "game" / "Assets").string());
    // The file goes one folder above the data path: game/Assets gives game. The double slash is
    // part of the expected string.
    EXPECT_EQ(ScreenshotMgr::CustomCapturePath(), (tempDir() / "game").string() + "//Screenshot.png");
    mgr->CustomCaptureScreenshot();
    Step(0.1f);
    const auto bytes = engine::Files::ReadFile(ScreenshotMgr::CustomCapturePath());
    ASSERT_TRUE(bytes);
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so width is at bytes 16 to 19 and height at 20 to 23. The size check keeps those reads
    // in range.
    ASSERT_GT(bytes->size(), 24u);
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    // Reads a big-endian 32-bit number. Each char is cast to an unsigned byte first, since a
    // signed char of 0x80 or more would be sign-extended and spoil the OR: 720 is 00 00 02 D0,
    // that is 2 x 256 + 208.
    auto be32 = [&](size_t at) {
        return (std::uint8_t((*bytes)[at]) << 24) | (std::uint8_t((*bytes)[at + 1]) << 16) |
               (std::uint8_t((*bytes)[at + 2]) << 8) | std::uint8_t((*bytes)[at + 3]);
    };
    EXPECT_EQ(be32(16), 720u);
    EXPECT_EQ(be32(20), 1280u);
}

TEST_F(MediaTest, FillColourLightmapArcAndSortingExtents) {
    auto* mesh = GameObject::Create("mesh");
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    auto* fill = mesh->AddComponent<MPBFillColor>();
    fill->ApplyPropertyBlock(engine::Color{1, 0, 0, 1}, 0.5f);
    const int colorId = engine::Shader::PropertyToID(ShaderPropertyNames::FillColor);
    EXPECT_EQ(renderer->propertyBlock().colors.at(colorId), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer->propertyBlock().floats.at(MPBFillColor::FillPhaseId()), 0.5f);

    auto* templ = GameObject::Create("combined");
    templ->AddComponent<engine::MeshRenderer>()->lightmapIndex = 5;
    auto* combine = templ->AddComponent<CombineSubMesh>();
    // Order matters here: this copy is made before the component's lightmapIndex is set, so the
    // renderer's 5 survives. The later copy shows 2 with no frame stepped in between, so the value
    // is applied during Instantiate.
    auto* untouched = engine::Object::Instantiate(templ);
    EXPECT_EQ(untouched->GetComponent<engine::MeshRenderer>()->lightmapIndex, 5);
    combine->lightmapIndex = 2;
    auto* lit = engine::Object::Instantiate(templ);
    EXPECT_EQ(lit->GetComponent<engine::MeshRenderer>()->lightmapIndex, 2);

    auto* from = GameObject::Create("from");
    auto* to = GameObject::Create("to");
    to->transform().SetPosition({4, 0, 0});
    auto* flyer = GameObject::Create("flyer");
    engine::Handle<GameObject> alive(flyer);
    auto* arc = flyer->AddComponent<RandomArcsMotionMB>();
    arc->from = from;
    arc->to = to;
    // 0.5 s into the flight; the next four frames complete one second, at which point the flyer
    // must sit on the target's position.
    StepFrames(4, 0.125f);
    EXPECT_TRUE(arc->moving);
    EXPECT_GE(arc->offset.x, 0);
    EXPECT_LE(arc->offset.y, 5);
    StepFrames(4, 0.125f);
    EXPECT_EQ(flyer->transform().position(), (Vector3{4, 0, 0}));
    EXPECT_FALSE(arc->moving);
    // 2 x 0.125 = 0.25 s, just past the 0.2 s delay. The position had to be read before this,
    // while the flyer still existed.
    StepFrames(2, 0.125f);
    EXPECT_FALSE(alive.Alive()) << "gone 0.2 s after landing";

    auto* sprite = GameObject::Create("sprite");
    sprite->AddComponent<engine::SpriteRenderer>()->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"s", {2, 1}});
    auto* sorting = sprite->AddComponent<PosSortingOrder2DMB>();
    sorting->m_floorHeight = 3;
    Step(0.1f);
    EXPECT_EQ(sorting->halfWidth(), 1);
    EXPECT_EQ(sorting->halfHeight(), 0.5f);
    sorting->ClearFloorHeight();
    EXPECT_EQ(sorting->m_floorHeight, 0);
    EXPECT_TRUE(LogContains("ClearFloorHeight"));
    // Pins the number of clip names, so adding or removing one has to change this count too.
    EXPECT_EQ(AudioClipNames::All.size(), 15u);
}

}  // namespace
}  // namespace tovrane
