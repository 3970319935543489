/*
 * Runs the start-up asset flow of VersionUpdateMgr against real temporary folders and, for hot
 * updates, a scripted server on the loopback interface. A test prepares a package, server answers
 * or local files, calls Start, then pumps the engine until the flow finishes, fails or opens its
 * dialog. Progress, texts, dialog closures and completions land in fixture members, which the test
 * compares with the files left on disk and the log. The manager and the AppSetting values outlive
 * a single test, so the fixtures set them before the flow starts and put the settings back
 * afterwards. The last test calls the VersionFiles helpers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/launch/AppInfo.h"
#include "framework/launch/AppSetting.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "services/config/PrefsUtil.h"
#include "services/files/ZipUtil.h"
#include "services/version/VersionInfo.h"
#include "services/version/VersionUpdateMgr.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WebPump.h"

namespace tovrane::test {
namespace {

namespace fs = std::filesystem;
using AnyListener = Delegate<void(const std::any&)>;

// A file that cannot be opened reads as an empty string, so comparing the result with non-empty
// text also fails when the file is absent.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// An ofstream does not create folders, so the parents are made first. The temporary stream closes
// at the end of its statement, so the text is written out before the caller goes on.
void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Base for tests that start the flow with hot update off. It stands in for the loading screen by
// listening to its messages, and for the message box by keeping the closures, so a test presses a
// button by calling yes_ or cancel_.
class VersionUpdateTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base runs first because it creates the temporary folders and sets the engine paths
        // that streaming_ and local_ are read from below.
        EngineFixture::SetUp();
        // TearDown restores these by index, so the order here must match: 0 is SkipVersionUpdate,
        // 1 HotUpdateAssets, 2 HasAssetPackage, 3 IsRelease.
        saved_ = {AppSetting::SkipVersionUpdate, AppSetting::HotUpdateAssets, AppSetting::HasAssetPackage,
                  AppSetting::IsRelease};
        AppSetting::SkipVersionUpdate = false;
        AppSetting::HotUpdateAssets = false;
        AppSetting::HasAssetPackage = true;
        AppSetting::IsRelease = false;
        AppSetting::LocalAssetVersion = {"0", "0", "0"};
        AppSetting::ServerAssetVersion = {"0", "0", "0"};
        engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
        streaming_ = fs::path(engine::Application::streamingAssetsPath());
        local_ = fs::path(engine::Application::persistentDataPath());
        AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIProgress, progress_);
        AppDispatcher::Instance().AddListener(AppMsg::SetLoadingUIText, text_);
        VersionUpdateMgr::PostMessageBox = [this](const std::string& t, const std::string& ok,
                                                  const std::string& no, std::function<void()> yes,
                                                  std::function<void()> cancel) {
            // Joined into one string so a test can compare text and both button labels at once. An
            // empty box_ means no dialog has been posted since it was last cleared.
            box_ = t + "|" + ok + "|" + no;
            yes_ = std::move(yes);
            cancel_ = std::move(cancel);
        };
    }
    void TearDown() override {
        // The listeners and the message box closure capture this fixture, so they are taken out
        // before it is destroyed; otherwise a later message would call into a dead object.
        AppDispatcher::Instance().RemoveListener(AppMsg::SetLoadingUIProgress, progress_);
        AppDispatcher::Instance().RemoveListener(AppMsg::SetLoadingUIText, text_);
        VersionUpdateMgr::PostMessageBox = nullptr;
        AppSetting::SkipVersionUpdate = saved_[0];
        AppSetting::HotUpdateAssets = saved_[1];
        AppSetting::HasAssetPackage = saved_[2];
        AppSetting::IsRelease = saved_[3];
        unsetenv("TOVRANE_ASSET_SERVER");
        EngineFixture::TearDown();
    }

    // The packaged folder: www.zip with the list and two assets, and version.txt.
    void Package(const std::string& version = "v=1.0.5") {
        const fs::path src = tempDir() / "pkgsrc/www";
        // "h1" and "h2" are not real MD5 values. A server list built by ServeFiles carries real
        // ones, so a.bytes counts as changed in the hot update tests, whatever its served body.
        Put(src / "Windows/abfiles.txt", "a.bytes=h1=1\nsub/b.bytes=h2=1\n");
        Put(src / "Windows/a.bytes", "A");
        Put(src / "Windows/sub/b.bytes", "B");
        // The extra parentheses keep the commas inside the braces from being split into separate
        // macro arguments.
        ASSERT_TRUE((ZipUtil::ZipFolder{src.string(), (streaming_ / "www.zip").string(), "www"}.Run()));
        Put(streaming_ / "version.txt", version);
    }
    VersionUpdateMgr* Start() {
        auto* mgr = VersionUpdateMgr::Instance();
        // Cleared before the call because the flow can complete inside StartUpProcess, as it does
        // once the package is already extracted. completed_ therefore counts the completions of
        // the latest start alone.
        completed_ = 0;
        mgr->StartUpProcess([this] { ++completed_; });
        return mgr;
    }
    // Stops on either ending, so a true result does not mean success. Callers go on to check
    // failed() or completed_.
    bool Settle(VersionUpdateMgr* mgr) {
        return PumpWeb(engine(), [&] { return mgr->finished() || mgr->failed(); });
    }

    std::vector<bool> saved_;
    fs::path streaming_, local_;
    std::vector<int> progress_values_;
    std::vector<std::string> texts_;
    // Kept as members because AddListener and RemoveListener have to be given the same delegate.
    AnyListener progress_ = AnyListener::FromLambda(
        [this](const std::any& p) { progress_values_.push_back(*std::any_cast<int>(&p)); });
    AnyListener text_ = AnyListener::FromLambda(
        [this](const std::any& p) { texts_.push_back(*std::any_cast<std::string>(&p)); });
    std::string box_;
    std::function<void()> yes_, cancel_;
    int completed_ = 0;
};

TEST_F(VersionUpdateTest, InstallCodeCheck) {
    auto* mgr = VersionUpdateMgr::Instance();
    mgr->InitPaths({});
    AppInfo::BundleVersionCode = 7;
    VersionInfo::Instance()->Init();
    mgr->CheckInstallCode();  // IsRelease off: nothing
    EXPECT_FALSE(LogContains("InstallApkInfo"));
    EXPECT_FALSE(PrefsUtil::HasKey("VersionUpdateMgr_beforeInstallCode"));

    AppSetting::IsRelease = true;
    // Leftovers of an earlier installation: one asset and a version file. The first check has to
    // keep the asset and the second has to remove both.
    Put(local_ / "www/Windows/old.bytes", "x");
    Put(local_ / "version.txt", "v=1.0.1");
    mgr->CheckInstallCode();
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]首次安装包"));
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]InstallApkInfo:BeforeCode:0 CurrCode:7"));
    EXPECT_EQ(PrefsUtil::ReadString("VersionUpdateMgr_beforeInstallCode"), "7");
    EXPECT_TRUE(fs::exists(local_ / "www/Windows/old.bytes"));  // a first start clears nothing

    // The stored code is now 7, so 8 counts as a different package installed over the old one. The
    // www/Windows folder is emptied but stays, version.txt goes, and 8 becomes the stored code.
    VersionInfo::Instance()->SetBundleVersionCode(8);
    mgr->CheckInstallCode();
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]覆盖安装不同包"));
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]InstallApkInfo:BeforeCode:7 CurrCode:8"));
    EXPECT_FALSE(fs::exists(local_ / "www/Windows/old.bytes"));
    EXPECT_TRUE(fs::exists(local_ / "www/Windows"));
    EXPECT_FALSE(fs::exists(local_ / "version.txt"));
    EXPECT_EQ(PrefsUtil::ReadString("VersionUpdateMgr_beforeInstallCode"), "8");
    // A static value that the fixture does not save, so the test sets it back itself.
    AppInfo::BundleVersionCode = 0;
}

TEST_F(VersionUpdateTest, FirstStartExtractsOffTheMainThreadThenSkipsIt) {
    Package();
    // SetUp already leaves 0.0.0 here. Starting from 9.9.9 makes it visible that the flow itself
    // resets the version when hot update is off.
    AppSetting::LocalAssetVersion = {"9", "9", "9"};
    auto* mgr = Start();
    // Extraction has not ended when StartUpProcess returns; completion arrives later, while the
    // engine is pumped.
    EXPECT_EQ(completed_, 0);
    ASSERT_TRUE(Settle(mgr));
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(progress_values_, (std::vector<int>{5, 10}));
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]Extract www.zip Inside Asset Complete Result : True"));
    EXPECT_EQ(Slurp(local_ / "www/Windows/sub/b.bytes"), "B");
    EXPECT_EQ(Slurp(local_ / "version.txt"), "v=1.0.5");
    EXPECT_EQ(AppSetting::LocalAssetVersion, (std::vector<std::string>{"0", "0", "0"}));  // hot update off

    // The log and progress values of the first run are dropped, so the checks for missing lines
    // and empty progress speak of the second start alone.
    engine::LogSink::Instance().Clear();
    progress_values_.clear();
    Start();
    EXPECT_EQ(completed_, 1);  // already extracted: done in the same call, nothing copied
    EXPECT_FALSE(LogContains("Start Copy Asset Package"));
    EXPECT_FALSE(LogContains("Start Extract Asset"));
    EXPECT_TRUE(progress_values_.empty());
}

TEST_F(VersionUpdateTest, NoPackageGoesOnWithoutExtracting) {
    auto* mgr = Start();
    ASSERT_TRUE(Settle(mgr));
    EXPECT_EQ(completed_, 1);
    // SetUp set this to true. With nothing in the streaming folder the flow turns it off and still
    // completes.
    EXPECT_FALSE(AppSetting::HasAssetPackage);
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]App Has Asset Package : False"));
}

TEST_F(VersionUpdateTest, ABrokenArchiveStopsTheFlow) {
    // The archive and version file are both present, so the flow goes as far as extracting and
    // fails there, unlike the case with no package.
    Put(streaming_ / "www.zip", "not a zip");
    Put(streaming_ / "version.txt", "v=1.0.0");
    auto* mgr = Start();
    ASSERT_TRUE(Settle(mgr));
    EXPECT_EQ(completed_, 0);
    EXPECT_TRUE(LogContains("Inside Asset Complete Result : False"));
}

// Adds a server and a packaged version 1.0.5, so a start first extracts the package and then asks
// the server for its version. The update goes on to the file list when the third number differs,
// as with 1.0.6.
class HotUpdateTest : public VersionUpdateTest {
protected:
    void SetUp() override {
        VersionUpdateTest::SetUp();
        AppSetting::HotUpdateAssets = true;
        // The server is a member, so it is already listening and its port is known here. The base
        // SetUp has to run earlier, since it turns HotUpdateAssets off and sets the streaming_
        // folder that Package writes to.
        setenv("TOVRANE_ASSET_SERVER", server_.Url("/").c_str(), 1);
        Package("v=1.0.5");
    }
    // Publishes the bodies and a matching list. For {"a.bytes", "A2"} the line is "a.bytes=", the
    // MD5 of "A2", then "=2". A second call replaces the list but leaves earlier bodies in place.
    void ServeFiles(const std::vector<std::pair<std::string, std::string>>& files,
                    const std::string& extraLines = "") {
        std::string list;
        for (const auto& [name, body] : files) {
            list += name + "=" + VersionFiles::Md5Hex(body) + "=" + std::to_string(body.size()) + "\n";
            server_.Set("/www/Windows/" + name, 200, body);
        }
        server_.Set("/www/Windows/abfiles.txt", 200, list + extraLines);
    }
    LoopbackHttpServer server_;
};

TEST_F(HotUpdateTest, OnlyTheAssetNumberIsCompared) {
    // Major and minor differ from the local 1.0.5, but the third number is 5 on both sides. The
    // file list is therefore not requested, and the server's version is still taken over in
    // memory.
    server_.Set("/version.txt", 200, "v=2.9.5");
    auto* mgr = Start();
    ASSERT_TRUE(Settle(mgr));
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(
        LogContains("[VersionUpdateMgr]AssetVersion Info:LocalVersion: 1.0.5 | ServerVersion: 2.9.5"));
    EXPECT_EQ(server_.Count("/www/Windows/abfiles.txt"), 0u);
    EXPECT_EQ(AppSetting::LocalAssetVersion, (std::vector<std::string>{"2", "9", "5"}));
}

TEST_F(HotUpdateTest, DownloadsChangedFilesCheckedAndRecordsTheVersionLast) {
    server_.Set("/version.txt", 200, "v=1.0.6");
    // The three bodies add up to 2 + 2 + 1500 = 1504 bytes, which the dialog shows as 1K because
    // the division by 1024 drops the remainder.
    const std::string big(1500, 'z');
    ServeFiles({{"a.bytes", "A2"}, {"sub/c.bytes", "CC"}, {"d/e.bytes", big}});
    auto* mgr = Start();
    ASSERT_TRUE(PumpWeb(engine(), [&] { return !box_.empty() || mgr->failed(); }));
    EXPECT_EQ(box_, "检测到有1K资源更新，是否更新？|更新|退出");
    // a.bytes is pending because its hash differs from the packaged "h1", the other two because
    // the packaged list lacks them. sub/b.bytes is listed just locally and is not pending.
    EXPECT_EQ(mgr->PendingFiles.size(), 3u);
    progress_values_.clear();
    yes_();
    ASSERT_TRUE(Settle(mgr));
    EXPECT_EQ(completed_, 1);
    // The steps are nearly equal although one file holds 1500 of the 1504 bytes, so progress
    // follows the number of files and not their size.
    EXPECT_EQ(progress_values_, (std::vector<int>{36, 62, 89}));
    EXPECT_EQ(Slurp(local_ / "www/Windows/a.bytes"), "A2");
    EXPECT_EQ(Slurp(local_ / "www/Windows/d/e.bytes"), big);
    EXPECT_EQ(Slurp(local_ / "version.txt"), "v=1.0.6");
    // The packaged list had no sub/c.bytes, so finding it here shows that the local list was
    // updated along with the files.
    EXPECT_NE(Slurp(local_ / "www/Windows/abfiles.txt").find("sub/c.bytes="), std::string::npos);
    EXPECT_EQ(AppSetting::LocalAssetVersion, (std::vector<std::string>{"1", "0", "6"}));
    EXPECT_NE(std::find(texts_.begin(), texts_.end(), "更新资源sub/c.bytes 2B"), texts_.end());
}

TEST_F(HotUpdateTest, AFileThatFailsItsCheckStopsBeforeTheVersionIsRecorded) {
    server_.Set("/version.txt", 200, "v=1.0.6");
    ServeFiles({{"a.bytes", "A2"}, {"b.bytes", "BB"}});
    // Set after ServeFiles, so the list keeps the MD5 of "BB" while the body is "XX". Both are 2
    // bytes long, which leaves the hash as the one thing that can tell them apart.
    server_.Set("/www/Windows/b.bytes", 200, "XX");  // same size, other content
    auto* mgr = Start();
    ASSERT_TRUE(PumpWeb(engine(), [&] { return !box_.empty(); }));
    yes_();
    ASSERT_TRUE(Settle(mgr));
    EXPECT_TRUE(mgr->failed());
    EXPECT_EQ(completed_, 0);
    EXPECT_TRUE(LogContains("MD5 does not match the list"));
    // The rejected body must not remain under its final name, and version.txt keeps 1.0.5, so the
    // next start still sees an update.
    EXPECT_FALSE(fs::exists(local_ / "www/Windows/b.bytes"));
    EXPECT_EQ(Slurp(local_ / "version.txt"), "v=1.0.5");
    EXPECT_EQ(texts_.back(), "下载失败，请检查网络状态。");
}

TEST_F(HotUpdateTest, FailuresAndBadInputStopTheFlow) {
    struct Case {
        const char* what;
        int versionStatus;
        std::string version;
        int listStatus;
        std::string list;
        const char* line;
    };
    // The first three cases fail on the version text and the last two on the list. The list cases
    // use 1.0.6, because an equal third number would end the flow before the list is fetched.
    const std::vector<Case> cases = {
        {"version missing", 404, "", 200, "", "WebRequest Failed: "},
        {"version without =", 200, "1.0.6", 200, "", "has no \"=\""},
        {"version of two parts", 200, "v=1.6", 200, "", "three parts"},
        {"list line short", 200, "v=1.0.6", 200, "a.bytes=h\n", "fewer than three fields"},
        {"list name escapes", 200, "v=1.0.6", 200, "../../x=h=1\n", "leaves its folder"},
    };
    // The rounds share one set of folders. The first start extracts the package and the later ones
    // find it there, which is why version.txt has to read 1.0.5 after every round.
    for (const auto& c : cases) {
        engine::LogSink::Instance().Clear();
        server_.Set("/version.txt", c.versionStatus, c.version);
        server_.Set("/www/Windows/abfiles.txt", c.listStatus, c.list);
        box_.clear();
        auto* mgr = Start();
        ASSERT_TRUE(Settle(mgr)) << c.what;
        EXPECT_TRUE(mgr->failed()) << c.what;
        EXPECT_EQ(completed_, 0) << c.what;
        EXPECT_TRUE(box_.empty()) << c.what;
        EXPECT_TRUE(LogContains(c.line)) << c.what;
        EXPECT_EQ(Slurp(local_ / "version.txt"), "v=1.0.5") << c.what;
    }
}

TEST_F(HotUpdateTest, AFailedFileListGoesOnWithNothingPendingAndCompletes) {
    server_.Set("/version.txt", 200, "v=1.0.6");
    // A failed request for the list is treated differently from a malformed list or a failed
    // version request: it leaves nothing pending and the flow completes.
    server_.Set("/www/Windows/abfiles.txt", 500, "");
    auto* mgr = Start();
    ASSERT_TRUE(Settle(mgr));
    EXPECT_FALSE(mgr->failed());
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(box_.empty());
    EXPECT_TRUE(mgr->PendingFiles.empty());
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]WebRequest Failed: " + server_.Url("/www/Windows/abfiles.txt")));
    EXPECT_TRUE(LogContains(" Code: 500"));
    EXPECT_TRUE(LogContains("[VersionUpdateMgr]Hot Update Complete"));
    EXPECT_NE(std::find(texts_.begin(), texts_.end(), "下载失败，请检查网络状态。"), texts_.end());
    // The version in memory moves to the server's 1.0.6 while the file on disk stays at 1.0.5.
    EXPECT_EQ(AppSetting::LocalAssetVersion, (std::vector<std::string>{"1", "0", "6"}));
    EXPECT_EQ(Slurp(local_ / "version.txt"), "v=1.0.5");  // nothing was downloaded, so nothing recorded
}

TEST_F(HotUpdateTest, AListedFileIsNeverWrittenThroughALinkInTheAssetFolder) {
    const fs::path outside = tempDir() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "kept.bytes") << "mine";
    server_.Set("/version.txt", 200, "v=1.0.6");
    ServeFiles({{"a.bytes", "A2"}});
    auto* mgr = Start();  // the first start unpacks the package, so the asset folder exists
    // The dialog is left unanswered, so nothing is downloaded and version.txt stays at 1.0.5. The
    // rounds below rely on that to be offered the update again.
    ASSERT_TRUE(PumpWeb(engine(), [&] { return !box_.empty() || mgr->failed(); }));
    ASSERT_TRUE(fs::is_directory(local_ / "www/Windows"));

    struct Case {
        const char* what;
        const char* name;   // the listed file
        const char* link;   // made under the local asset folder
        fs::path target;    // where the link points
        fs::path planted;   // where a followed link would have put the file
    };
    // The first three links stand for a folder on the way to the file, the last for the file
    // itself. That one has to stay last: its download succeeds and records 1.0.6, after which
    // another start would find equal numbers and offer nothing. Its planted path is a name that is
    // not created; the check on kept.bytes does the work there.
    const std::vector<Case> cases = {
        {"a folder linked outside", "evil/x.bytes", "evil", outside, outside / "x.bytes"},
        {"a deeper folder linked outside", "evil/sub/x.bytes", "evil", outside, outside / "sub"},
        {"a folder linked elsewhere inside", "inner/planted.bytes", "inner", local_, local_ / "planted.bytes"},
        {"a link at the file's own name", "kept.bytes", "kept.bytes", outside / "kept.bytes", outside / "none"},
    };
    for (const auto& c : cases) {
        engine::LogSink::Instance().Clear();
        const fs::path link = local_ / "www/Windows" / c.link;
        fs::create_symlink(c.target, link);
        ServeFiles({{c.name, "EVIL"}});
        box_.clear();
        mgr = Start();
        ASSERT_TRUE(PumpWeb(engine(), [&] { return !box_.empty() || mgr->failed(); })) << c.what;
        if (!box_.empty()) yes_();
        ASSERT_TRUE(Settle(mgr)) << c.what;
        EXPECT_EQ(Slurp(outside / "kept.bytes"), "mine") << c.what;
        EXPECT_FALSE(fs::exists(c.planted)) << c.what;
        // Link and name differ when the link is a parent folder, such as "evil" for
        // "evil/x.bytes". Those writes must be refused and fail the flow; equal names mean the
        // link itself is replaced.
        const bool throughAFolder = std::string(c.link) != c.name;
        EXPECT_EQ(mgr->failed(), throughAFolder) << c.what;
        EXPECT_EQ(LogContains("[VersionUpdateMgr]Refused a write through the link"), throughAFolder) << c.what;
        if (!throughAFolder) {  // the link itself is replaced by the downloaded file
            EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link)));
            EXPECT_EQ(Slurp(link), "EVIL");
        }
        // Removes the link, not what it points to, so that the next round can create its own, even
        // under the same name.
        fs::remove(link);
    }
}

TEST_F(HotUpdateTest, ZeroSizeCompletesAndQuitQuits) {
    server_.Set("/version.txt", 200, "v=1.0.6");
    // The hash "new" differs from "h1", so a.bytes is changed, but the total size is 0 and the
    // flow completes without asking.
    server_.Set("/www/Windows/abfiles.txt", 200, "a.bytes=new=0\n");
    auto* mgr = Start();
    ASSERT_TRUE(Settle(mgr));
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(box_.empty());

    ServeFiles({{"a.bytes", "A3"}});
    // The dialog can open again only if the local number still trails 6, so the zero-size run must
    // not have recorded 1.0.6 on disk.
    mgr = Start();
    ASSERT_TRUE(PumpWeb(engine(), [&] { return !box_.empty(); }));
    cancel_();
    EXPECT_TRUE(LogContains("[GameMgr]Quit"));
    EXPECT_EQ(completed_, 0);
}

TEST(VersionFilesTest, FormatsParsesAndDiffs) {
    // The pairs sit on both sides of each unit change. 1048575 / 1024 is 1023 with a remainder,
    // hence 1023K, and M is the largest unit, so 5 GiB reads 5120M.
    for (auto [n, text] : std::vector<std::pair<std::int64_t, const char*>>{{0, "0B"},
                                                                            {1023, "1023B"},
                                                                            {1024, "1K"},
                                                                            {1048575, "1023K"},
                                                                            {1048576, "1M"},
                                                                            {5LL << 30, "5120M"}}) {
        EXPECT_EQ(VersionFiles::FormatSize(n), text) << n;
    }
    // The key before "=" is free and surrounding white space is ignored, but exactly three parts
    // are required.
    EXPECT_EQ(*VersionFiles::ParseVersionText("  ver=1.2.33\n"), (std::vector<std::string>{"1", "2", "33"}));
    EXPECT_FALSE(VersionFiles::ParseVersionText("1.2.3"));
    EXPECT_FALSE(VersionFiles::ParseVersionText("v=1.2.3.4"));
    // The third part is the asset number. Text that is not a number gives 0, and spaces around a
    // number are ignored.
    EXPECT_EQ(VersionFiles::AssetNumberOf({"1", "0", "x"}), 0);
    EXPECT_EQ(VersionFiles::AssetNumberOf({"1", "0", " 12 "}), 12);

    // The first line ends in \r\n, which must not cling to its last field. The size "x" of d is no
    // number and counts as 0, whereas the negative size tested below makes the whole diff fail.
    const auto server = VersionFiles::SplitLines("a=h1=3\r\nb=h2=4\nc=H3=5\nd=h4=x\n");
    // Local lines need just a name and a hash. "short" has no hash and is passed over without
    // failing the diff.
    const auto local = VersionFiles::SplitLines("a=h1\nc=h3\nshort\n");
    auto diff = VersionFiles::DiffABFiles("S/", "L/", server, local);
    ASSERT_TRUE(diff);
    ASSERT_EQ(diff->size(), 3u);  // b missing, c's hash differs by case, d missing
    EXPECT_EQ((*diff)[0].Name, "b");
    EXPECT_EQ((*diff)[0].Size, 4);
    EXPECT_EQ((*diff)[0].ServerDir, "S/");
    EXPECT_EQ((*diff)[1].Name, "c");
    EXPECT_EQ((*diff)[2].Size, 0);
    // One bad server line rejects the whole list: too few fields, a parent folder, an absolute
    // path, a backslash, an empty path part, or a negative size.
    for (const char* bad : {"a=h", "../a=h=1", "/abs=h=1", "a\\b=h=1", "a//b=h=1", "n=h=-1"}) {
        EXPECT_FALSE(VersionFiles::DiffABFiles("", "", {bad}, {})) << bad;
    }
    // Past 2 GB in total: still a positive 64-bit sum.
    std::vector<UpdateFileInfo> files(3, UpdateFileInfo{"x", "h", 2000000000, "", ""});
    // Each size fits in 32 bits, but their sum of 6000000000 does not.
    EXPECT_EQ(VersionFiles::TotalSize(files), 6000000000LL);
    EXPECT_EQ(VersionFiles::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace tovrane::test
