/*
 * Checks that the clipboard, haptics, URL opener and reachability services hold on to what was
 * asked of them, so that it can be read back. Their state is static and shared by the whole
 * process, so a test resets it first or puts the starting value back.
 */
#include <gtest/gtest.h>

#include "platform/native/Clipboard.h"
#include "platform/native/Haptics.h"
#include "platform/native/Reachability.h"
#include "platform/native/UrlOpener.h"

namespace tovrane::native {
namespace {

TEST(DeviceServicesTest, ClipboardHapticsAndUrlsKeepWhatTheGameAsked) {
    Clipboard::SetText("copied");
    EXPECT_EQ(Clipboard::GetText(), "copied");

    Haptics::Reset();
    Haptics::Vibrate();
    Haptics::Vibrate();
    EXPECT_EQ(Haptics::VibrateCount(), 2u);

    UrlOpener::Reset();
    UrlOpener::Open("https://example.test/a");
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{"https://example.test/a"});
    // One open more than the record holds pushes out the oldest entries. Counting starts at 0, so
    // the newest entry is the text of kKept itself.
    for (std::size_t i = 0; i < UrlOpener::kKept + 1; ++i) UrlOpener::Open(std::to_string(i));
    EXPECT_EQ(UrlOpener::Opened().size(), UrlOpener::kKept);
    EXPECT_EQ(UrlOpener::Opened().back(), std::to_string(UrlOpener::kKept));
    UrlOpener::Reset();
    EXPECT_TRUE(UrlOpener::Opened().empty());
}

}  // namespace
}  // namespace tovrane::native

namespace tovrane::native {
namespace {

TEST(DeviceServicesTest, ReachabilityStartsOnTheLocalNetworkAndFollowsWhatIsSet) {
    EXPECT_EQ(Reachability::Internet(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Reachability::SetInternet(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Internet(), NetworkReachability::NotReachable);
    // Puts the starting value back, because the first expectation of this test depends on it when
    // tests are repeated in one process.
    Reachability::SetInternet(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace tovrane::native
