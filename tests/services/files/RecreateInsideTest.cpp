/*
 * Checks that PathHelper::RecreateInside empties or creates a folder strictly below a given root
 * and refuses anything else. The fixture puts files in a sibling folder outside the root, and the
 * tests try to reach them through links, parent steps and direct paths. After each test's calls,
 * ExpectOutsideKept confirms that those files survived.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/files/PathHelper.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

namespace fs = std::filesystem;

class RecreateInsideTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root_ = tempDir() / "root";
        outside_ = tempDir() / "outside";
        fs::create_directories(root_);
        fs::create_directories(outside_ / "Log");
        std::ofstream(outside_ / "keep.txt") << "k";
        std::ofstream(outside_ / "Log/keep.txt") << "k";
    }
    // The root is passed with a trailing slash, while the path goes in just as the test wrote it.
    bool Recreate(const fs::path& path) { return PathHelper::RecreateInside(path.string(), root_.string() + "/"); }
    void ExpectOutsideKept() {
        EXPECT_TRUE(fs::exists(outside_ / "keep.txt"));
        EXPECT_TRUE(fs::exists(outside_ / "Log/keep.txt"));
    }
    fs::path root_, outside_;
};

TEST_F(RecreateInsideTest, AFolderInsideIsEmptiedAndLinksInItAreRemovedNotFollowed) {
    fs::create_directories(root_ / "Log/sub");
    std::ofstream(root_ / "Log/sub/f") << "x";
    fs::create_directory_symlink(outside_, root_ / "Log/link");
    ASSERT_TRUE(Recreate(root_ / "Log/"));
    EXPECT_TRUE(fs::is_directory(root_ / "Log"));
    EXPECT_TRUE(fs::is_empty(root_ / "Log"));
    ExpectOutsideKept();
}

TEST_F(RecreateInsideTest, ALinkAtThePathIsReplacedByAFolderEvenWrittenWithATrailingSlash) {
    fs::create_directory_symlink(outside_ / "Log", root_ / "Log");
    // With a trailing slash the system would normally resolve the link to outside/Log. The link
    // itself must be replaced, leaving its target alone.
    ASSERT_TRUE(Recreate(root_ / "Log/"));
    EXPECT_FALSE(fs::is_symlink(root_ / "Log"));
    EXPECT_TRUE(fs::is_directory(root_ / "Log"));
    ExpectOutsideKept();
}

TEST_F(RecreateInsideTest, PathsLeavingTheRootOrPassingThroughALinkAreRefused) {
    fs::create_directory_symlink(outside_, root_ / "via");
    test::CaptureLog log;
    // The root itself is refused too, also when written as "root/.", because only folders below it
    // may be recreated.
    for (const fs::path& path : {outside_ / "Log", root_ / ".." / "outside" / "Log", root_ / "via" / "Log", root_,
                                 root_ / "."}) {
        EXPECT_FALSE(Recreate(path)) << path;
    }
    EXPECT_TRUE(log.Contains("[PathHelper]Refused to recreate a folder outside the data folder"));
    ExpectOutsideKept();
    EXPECT_TRUE(fs::exists(root_));
}

}  // namespace
}  // namespace tovrane
