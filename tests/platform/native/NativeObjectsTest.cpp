/*
 * Checks the simulated object layer that stands between callers and the NativeBridge: handles,
 * string keys, method lookup and static calls. Each test takes handles from the shared
 * NativeObjects instance, mostly wrapped in LocalRef so that scope end releases them, and reads
 * back what they hold. Both singletons outlive a test, so the fixture resets them before and after
 * each one.
 */
#include "platform/native/NativeObjects.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"

namespace tovrane::native {
namespace {

constexpr const char* kClass = "com.test.Objects";

class NativeObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        objects.Reset();
        NativeBridge::Instance().Reset();
    }
    void TearDown() override {
        objects.Reset();
        NativeBridge::Instance().Reset();
    }
    NativeObjects& objects = NativeObjects::Instance();
};

TEST_F(NativeObjectsTest, EveryHandleIsALocalReferenceCountedUntilReleased) {
    // A class is found only once the bridge knows it; with no definition, FindClass would throw as
    // it does for com.test.Missing below.
    NativeBridge::Instance().Define(kClass, "ping", [](const NativeArgs&) { return NativeAnswer{}; });
    {
        LocalRef cls(objects.FindClass(kClass));
        LocalRef text(objects.NewString("hi"));
        LocalRef map(objects.NewObject(NativeObjects::kHashMap));
        // One reference each for the class, the string and the map. The inner scope then ends, and
        // the three LocalRef destructors must bring the count back to 0.
        EXPECT_EQ(objects.LiveLocalRefs(), 3u);
        EXPECT_EQ(objects.TextOf(text.get()), "hi");
        EXPECT_EQ(objects.ClassNameOf(map.get()), NativeObjects::kHashMap);
    }
    EXPECT_EQ(objects.LiveLocalRefs(), 0u);
}

TEST_F(NativeObjectsTest, AHashMapTakesStringKeysThroughPutFoundByItsSignature) {
    LocalRef map(objects.NewObject(NativeObjects::kHashMap));
    const auto put = objects.GetMethodID(map.get(), "put", NativeObjects::kPutSignature);
    LocalRef key(objects.NewString("k"));
    LocalRef first(objects.NewString("1"));
    LocalRef number(objects.NewObject(NativeObjects::kLong, "2"));
    // The first put finds nothing under "k", so it answers the null reference, which tests as
    // false.
    EXPECT_FALSE(objects.CallObjectMethod(map.get(), put, key.get(), first.get()));
    LocalRef previous(objects.CallObjectMethod(map.get(), put, key.get(), number.get()));
    EXPECT_EQ(objects.TextOf(previous.get()), "1") << "put answers what the key held before";
    key.Reset();
    number.Reset();
    EXPECT_EQ(objects.EntriesOf(map.get()), (NativeMap{{"k", "2"}})) << "the map keeps its entries after their references go";
}

TEST_F(NativeObjectsTest, WhatTheNativeSideLacksThrows) {
    LocalRef map(objects.NewObject(NativeObjects::kHashMap));
    LocalRef text(objects.NewString("x"));
    EXPECT_THROW(objects.FindClass("com.test.Missing"), NativeError);
    EXPECT_THROW(objects.NewObject("com.test.Missing"), NativeError);
    EXPECT_THROW(objects.GetMethodID(map.get(), "put", "(Ljava/lang/String;)V"), NativeError);
    EXPECT_THROW(objects.GetMethodID(map.get(), "get", NativeObjects::kPutSignature), NativeError);
    const auto put = objects.GetMethodID(map.get(), "put", NativeObjects::kPutSignature);
    // The signature matched when the method was looked up, so the key's type can only be refused
    // at the call itself.
    EXPECT_THROW(objects.CallObjectMethod(map.get(), put, map.get(), text.get()), NativeError) << "a key must be a string";
    EXPECT_THROW(objects.CallStatic(text.get(), "ping"), NativeError) << "a static call needs a class handle";
    // Only map and text remain: none of the failed calls above may leave a reference behind.
    EXPECT_EQ(objects.LiveLocalRefs(), 2u);
}

TEST_F(NativeObjectsTest, AStaticCallThroughAClassHandleReachesTheBridgeAndATextTakesNull) {
    NativeArgs seen;
    NativeBridge::Instance().Define(kClass, "init", Signature{ArgKind::Text},
                                    [&seen](const NativeArgs& args) { seen = args; return NativeAnswer{std::string("ok")}; });
    LocalRef cls(objects.FindClass(kClass));
    // An empty ObjectRef is accepted where the signature says Text, and reaches the handler still
    // as a null reference, not as an empty string.
    EXPECT_EQ(objects.CallStatic<std::string>(cls.get(), "init", ObjectRef{}), "ok");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], NativeArg(ObjectRef{}));
    LocalRef text(objects.NewString("1.0"));
    EXPECT_THROW(objects.CallStatic(cls.get(), "init", text.get()), NativeError) << "only the null reference stands for a text";
}

TEST_F(NativeObjectsTest, ReleasingAReferenceNotHeldIsAWarningNotACrash) {
    engine::LogSink::Instance().SetCapture(true);
    engine::LogSink::Instance().Clear();
    // Held as a plain ObjectRef because a LocalRef would release it on its own; the second delete
    // must be the one that finds nothing.
    const ObjectRef text = objects.NewString("x");
    objects.DeleteLocalRef(text);
    objects.DeleteLocalRef(text);
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[NativeObjects]DeleteLocalRef of a reference not held"));
    engine::LogSink::Instance().Clear();
    engine::LogSink::Instance().SetCapture(false);
}

}  // namespace
}  // namespace tovrane::native
