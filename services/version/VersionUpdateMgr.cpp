/*
 * Brings the writable asset folder up to date at start-up, as a chain of coroutines in which one
 * step awaits the next. StartUpProcess builds the paths, drops assets left by a different package,
 * then starts CheckAssetPackage, which leads through unpacking or straight to the hot update. The
 * hot update compares version numbers, turns the server's file list into PendingFiles, asks the
 * player and downloads. The steps share the path fields, so InitPaths has to run first. A
 * completed run ends in HotUpdateComplete; a stopping failure sets failed_ instead and leaves
 * OnComplete uncalled.
 */
#include "services/version/VersionUpdateMgr.h"

#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>

#include "framework/launch/AppSetting.h"
#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/WebRequest.h"
#include "services/app/AppFacade.h"
#include "services/app/SceneSwitchMgr.h"
#include "services/config/PrefsUtil.h"
#include "services/files/PathHelper.h"
#include "services/files/ZipUtil.h"
#include "services/version/VersionInfo.h"

namespace tovrane {

namespace fs = std::filesystem;
using engine::WebRequest;

namespace {

constexpr const char* kTag = "[VersionUpdateMgr]";

// The error_code overload turns a failed lookup into "missing" instead of an exception, and an
// empty path counts as missing too.
bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(fs::path(path), ec);
}

std::string BoolText(bool b) { return b ? "True" : "False"; }

// Nothing but a plain 200 passes: a 204 or 206 counts as a failure even though neither error flag
// need be set.
bool Succeeded(const WebRequest& req) {
    return !req.isNetworkError() && !req.isHttpError() && req.responseCode() == 200;
}

// The timeout is set before sending. The request is already under way on return, so the caller
// keeps the pointer and waits on it before reading a result.
std::shared_ptr<WebRequest> Get(const std::string& url, int timeout) {
    auto req = WebRequest::Get(url);
    req->timeout = timeout;
    req->SendWebRequest();
    return req;
}

// Every file the update writes goes through the checked file API, relative to the data folder, so
// nothing lands outside it; and no folder on the way may be a link, so a link planted in the
// local asset folder cannot steer a listed file anywhere else either.
bool WriteLocal(const std::string& path, std::string_view data) {
    const std::string root = PathHelper::GetPersistentRoot();
    // The root itself is refused along with paths that do not start with it, as there would be no
    // file name left. With root "/d/", "/d/www/a.ab" passes and becomes "www/a.ab".
    if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0) {
        LogUtil::LogError(std::string(kTag) + "Refused a write outside the data folder: " + path);
        return false;
    }
    const std::string_view relative = std::string_view(path).substr(root.size());
    fs::path at(root);
    const fs::path normal = engine::Files::NormalRelative(relative);
    // Walks the parent folders and stops before the last part: for "www/a.ab" it looks at "www"
    // but not at "a.ab". A folder that does not exist yet is no link, so it passes.
    for (auto part = normal.begin(); part != normal.end() && std::next(part) != normal.end(); ++part) {
        at /= *part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) {
            LogUtil::LogError(std::string(kTag) + "Refused a write through the link " + at.string());
            return false;
        }
    }
    return engine::Files::WriteText(relative, data);
}

// The source is read whole before the target is touched, so an unreadable source leaves the target
// as it was.
bool CopyFileOver(const std::string& from, const std::string& to) {
    auto data = engine::Files::ReadFile(from);
    return data && WriteLocal(to, *data);
}

}  // namespace

VersionUpdateMgr::~VersionUpdateMgr() {
    // Destroying a std::thread that is still joinable ends the process, so this blocks until a
    // running unpack has returned.
    if (worker_.joinable()) worker_.join();
    PendingFiles.clear();
}

// The order matters: CheckInstallCode may clear the folders InitPaths has just named, and
// CheckAssetPackage must look at the disk after that clearing. The flags and the pending list are
// reset so that a second run does not inherit the first one's outcome.
void VersionUpdateMgr::StartUpProcess(std::function<void()> onComplete) {
    finished_ = false;
    failed_ = false;
    PendingFiles.clear();
    InitPaths(std::move(onComplete));
    CheckInstallCode();
    StartCoroutine(CheckAssetPackage());
}

void VersionUpdateMgr::InitPaths(std::function<void()> onComplete) {
    const std::string sub = "www/" + PathHelper::GetPlatformFolder() + "/";
    StreamingRoot = PathHelper::GetStreamingRoot();
    // With the update skipped, the local paths name the packaged folder itself.
    LocalRoot = AppSetting::SkipVersionUpdate ? StreamingRoot : PathHelper::GetLocalRoot();
    ServerRoot = Settings::Get("ASSET_SERVER", "");
    // The paths below are joined without a separator, so the setting may be given with or without
    // its last slash: "cdn/v1" becomes "cdn/v1/". An empty setting stays empty instead of turning
    // into "/".
    if (!ServerRoot.empty() && ServerRoot.back() != '/') ServerRoot += '/';
    ServerABDir = ServerRoot + sub;
    LocalABDir = LocalRoot + sub;
    StreamingZipPath = StreamingRoot + AssetZipName;
    LocalZipPath = LocalRoot + AssetZipName;
    StreamingVersionPath = StreamingRoot + VersionFileName;
    LocalVersionPath = LocalRoot + VersionFileName;
    ServerVersionUrl = ServerRoot + VersionFileName;
    LocalABFilesPath = LocalABDir + ABFilesName;
    ServerABFilesUrl = ServerABDir + ABFilesName;
    OnComplete = std::move(onComplete);
}

// Compares the bundle code stored by the last start with the running one. Stored 0 counts as a
// first install and keeps the local files; stored 12 against a running 15 clears them and stores
// 15; equal codes change nothing. Outside release builds neither the stored code nor the files are
// touched.
void VersionUpdateMgr::CheckInstallCode() {
    if (!AppSetting::IsRelease) return;
    const std::int64_t before = VersionFiles::ParseInt64(
        PrefsUtil::ReadString(FrameworkPrefsKeys::VersionUpdateMgr_beforeInstallCode));
    const std::int64_t current = VersionInfo::Instance()->GetBundleVersionCode();
    if (before == 0) {
        PrefsUtil::WriteString(FrameworkPrefsKeys::VersionUpdateMgr_beforeInstallCode,
                               std::to_string(current));
        LogUtil::Log(std::string(kTag) + "首次安装包");
    } else if (before != current) {
        // Cleared before the new code is stored: a start cut short in between still sees the old
        // code and clears again.
        ClearLocalAssets();
        PrefsUtil::WriteString(FrameworkPrefsKeys::VersionUpdateMgr_beforeInstallCode,
                               std::to_string(current));
        LogUtil::Log(std::string(kTag) + "覆盖安装不同包");
    }
    LogUtil::Log(std::string(kTag) + "InstallApkInfo:BeforeCode:" + std::to_string(before) +
                 " CurrCode:" + std::to_string(current));
}

void VersionUpdateMgr::ClearLocalAssets() {
    // With no root the paths below would be relative to the working directory, and the clearing
    // would hit whatever lies there.
    if (LocalRoot.empty()) return;
    PathHelper::EnsureDirectory(LocalRoot);
    std::error_code ec;
    // symlink_status does not follow links, so a link in place of the folder is not taken for a
    // directory and its target is not emptied. For the version file it means that even a dangling
    // link is found, and remove takes away the link, not its target.
    if (fs::is_directory(fs::symlink_status(LocalABDir, ec))) PathHelper::ClearDirectory(LocalABDir);
    if (fs::exists(fs::symlink_status(LocalVersionPath, ec))) fs::remove(LocalVersionPath, ec);
}

// Decides between unpacking and going on with what is there. The root, version file and bundle
// folder must all exist, and the file list as well, for the folder to count as unpacked; if one is
// missing, the folder is cleared and the package fetched again. ExtractAll then runs only if a
// package is available.
engine::Routine VersionUpdateMgr::CheckAssetPackage() {
    bool isExtracted = false;
    if (!Exists(LocalRoot) || !Exists(LocalVersionPath) || !Exists(LocalABDir)) {
        // Also creates the root folder, which the copy that follows writes into.
        ClearLocalAssets();
        co_await CopyAssetPackage();
    } else {
        isExtracted = Exists(LocalABFilesPath);
        if (!isExtracted) {
            ClearLocalAssets();
            co_await CopyAssetPackage();
        }
    }
    if (!AppSetting::HasAssetPackage || isExtracted)
        co_await HotUpdateAsset();
    else
        co_await ExtractAll();
}

// Gets the archive to where ExtractAll will read it. On Android that means copying it to
// LocalZipPath; elsewhere ExtractAll reads the packaged archive in place, so its presence is all
// that is checked.
engine::Routine VersionUpdateMgr::CopyAssetPackage() {
    LogUtil::Log(std::string(kTag) + "Start Copy Asset Package");
    AppFacade::SetLoadStep("载入资源包...", 5, false);
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        // The packaged folder is read whole and copied out, as from inside a package.
        co_await engine::NextFrame{};
        auto bytes = engine::Files::ReadFile(StreamingZipPath);
        // A failed write ends up in the same place as a failed read: the run goes on as if there
        // were no package.
        if (bytes && WriteLocal(LocalZipPath, *bytes)) co_return;
        LogUtil::LogError(std::string(kTag) + "Android Check Asset Package Error: cannot read " +
                          AssetZipName);
        MarkNoAssetPackage();
    } else if (!Exists(StreamingZipPath)) {
        MarkNoAssetPackage();
    }
}

void VersionUpdateMgr::MarkNoAssetPackage() {
    // CheckAssetPackage reads this setting right after the copy step, and false sends it to
    // HotUpdateAsset instead of ExtractAll.
    AppSetting::HasAssetPackage = false;
    LogUtil::Log(std::string(kTag) + "App Has Asset Package : " + BoolText(false));
}

engine::Routine VersionUpdateMgr::ExtractAll() {
    LogUtil::Log(std::string(kTag) + "Start Extract Asset");
    AppFacade::SetLoadStep("解压资源包...", 10, false);
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    const std::string readZipPath = android ? LocalZipPath : StreamingZipPath;
    // The result and the running flag are shared with the worker, which captures copies and no
    // `this`, so it does not touch the manager's fields from its own thread.
    auto result = std::make_shared<bool>(false);
    running_ = std::make_shared<std::atomic<bool>>(true);
    // Assigning to a std::thread that is still joinable would end the process, so an earlier
    // worker is joined first.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([zip = readZipPath, target = LocalRoot, result, running = running_] {
        *result = ZipUtil::Unzip(zip, target);
        // Stored after the result, as it is what ends the wait below.
        running->store(false);
    });
    // A named wait: GCC 12 frees a capturing lambda inside a co_await expression twice.
    const engine::WaitWhile unpacking([running = running_] { return running->load(); });
    co_await unpacking;
    // The flag is already down, so this returns almost at once; after it the plain bool can be
    // read without a race.
    worker_.join();
    const bool isZipResult = *result;
    LogUtil::Log(std::string(kTag) + "Extract " + AssetZipName +
                 " Inside Asset Complete Result : " + BoolText(isZipResult));
    co_await engine::WaitForEndOfFrame{};
    if (!isZipResult) {
        failed_ = true;
        co_return;
    }
    std::error_code ec;
    if (android) {
        // The copied archive has served its purpose; leaving it would keep the assets on the
        // device twice.
        fs::remove(readZipPath, ec);
        LogUtil::Log(std::string(kTag) + "Clear Android External AssetZip");
        co_await engine::WaitForEndOfFrame{};
    }
    // Removed first, so that if the copy fails no version file remains and the next start's
    // CheckAssetPackage begins again from a cleared folder.
    fs::remove(LocalVersionPath, ec);
    if (!CopyFileOver(StreamingVersionPath, LocalVersionPath)) {
        ReportFailure(std::string(kTag) + "WWW Failed: " + StreamingVersionPath +
                      " Error: cannot read Text: ");
        co_return;
    }
    LogUtil::Log(std::string(kTag) + "Extract Local " + VersionFileName + " Complete");
    co_await engine::WaitForEndOfFrame{};
    LogUtil::Log(std::string(kTag) + "All Extract Complete");
    co_await HotUpdateAsset();
}

engine::Routine VersionUpdateMgr::HotUpdateAsset() {
    if (!AppSetting::HotUpdateAssets) {
        HotUpdateComplete();
        co_return;
    }
    AppFacade::SetLoadingStepName("检测资源...");
    LogUtil::Log(std::string(kTag) + "HotUpdateAsset");
    // A start without a package arrives here with nothing unpacked, so the folder may not exist
    // yet.
    PathHelper::EnsureDirectory(LocalABDir);
    co_await CheckAssetVersion();
}

// Downloads the server's version text and compares asset numbers. With the server at 12, a local
// 12 or 13 completes at once and a local 11 goes on to the file list. Without a local version file
// the update is needed.
engine::Routine VersionUpdateMgr::CheckAssetVersion() {
    LogUtil::Log(std::string(kTag) + "Check AssetVersion");
    LogUtil::Log(std::string(kTag) + "Downing " + ServerVersionUrl);
    auto req = Get(ServerVersionUrl, kVersionTimeout);
    const engine::WaitForOperation answered(req);
    co_await answered;
    if (!Succeeded(*req)) {
        ReportDownloadFailure(*req);
        co_return;
    }
    std::string error;
    auto server = VersionFiles::ParseVersionText(req->text(), &error);
    if (!server) {
        ReportFailure(std::string(kTag) + "WebRequest Failed: " + ServerVersionUrl + " Error: " + error);
        co_return;
    }
    // The raw text is kept, not written: on disk it would claim the new version before the files
    // have arrived. HotUpdateDownload writes it at the end.
    ServerVersionBytes = req->text();
    AppSetting::ServerAssetVersion = *server;
    const std::int32_t serverNumber = VersionFiles::AssetNumberOf(*server);
    bool isNeedAssetUpdate = true;
    if (Exists(LocalVersionPath)) {
        auto text = engine::Files::ReadFile(LocalVersionPath);
        auto local = text ? VersionFiles::ParseVersionText(*text) : std::nullopt;
        // A damaged local version file counts as the oldest version: the update repairs it.
        if (local) {
            AppSetting::LocalAssetVersion = *local;
            if (VersionFiles::AssetNumberOf(*local) >= serverNumber) isNeedAssetUpdate = false;
        }
        LogUtil::Log(std::string(kTag) + "AssetVersion Info:LocalVersion: " +
                     VersionFiles::JoinVersion(AppSetting::LocalAssetVersion) +
                     " | ServerVersion: " + VersionFiles::JoinVersion(*server));
    } else {
        LogUtil::Log(std::string(kTag) + "Curr AssetVersion:No Have LocalVersion File");
    }
    co_await engine::WaitForEndOfFrame{};
    if (!isNeedAssetUpdate) {
        HotUpdateComplete();
        co_return;
    }
    bool ok = false;
    // The coroutine returns no value, so the outcome comes back through `ok`, which lives in this
    // frame for as long as the wait lasts. It stays false when the list cannot be used, and the
    // player is then not asked.
    co_await DownloadABFiles(ok);
    if (ok) ConfirmHotUpdate();
}

engine::Routine VersionUpdateMgr::DownloadABFiles(bool& ok) {
    LogUtil::Log(std::string(kTag) + "Downing:" + ServerABFilesUrl);
    auto req = Get(ServerABFilesUrl, kVersionTimeout);
    const engine::WaitForOperation answered(req);
    co_await answered;
    if (!Succeeded(*req)) {
        // Without the list the player goes on with the assets at hand: nothing is pending.
        ReportDownloadFailure(*req, false);
        ok = true;
        co_return;
    }
    std::optional<std::string> localText;
    // A missing or unreadable local list is compared as an empty one.
    if (Exists(LocalABFilesPath)) localText = engine::Files::ReadFile(LocalABFilesPath);
    // The lines are views into the texts, so the request and localText have to outlive the
    // comparison below.
    const auto serverLines = VersionFiles::SplitLines(req->text());
    const auto localLines =
        localText ? VersionFiles::SplitLines(*localText) : std::vector<std::string_view>{};
    std::string error;
    auto diff = VersionFiles::DiffABFiles(ServerABDir, LocalABDir, serverLines, localLines, &error);
    if (!diff) {
        ReportFailure(std::string(kTag) + "WebRequest Failed: " + ServerABFilesUrl + " Error: " + error);
        co_return;
    }
    ServerABFilesBytes = req->text();
    for (auto& f : *diff) PendingFiles.push_back(std::move(f));
    co_await engine::WaitForEndOfFrame{};
    ok = true;
}

void VersionUpdateMgr::ConfirmHotUpdate() {
    const std::int64_t total = VersionFiles::TotalSize(PendingFiles);
    // An empty list, which is also what a failed list download leaves behind, completes without
    // asking the player.
    if (total <= 0) {
        HotUpdateComplete();
        return;
    }
    std::string text = "检测到有";
    text += VersionFiles::FormatSize(total);
    text += "资源更新，是否更新？";
    // The download starts in a coroutine of its own, because this method returns as soon as the
    // box is posted; the flow rests until a button is pressed.
    auto confirm = [this] { StartCoroutine(HotUpdateDownload()); };
    auto cancel = [] { GameMgr::Instance()->Quit(); };
    if (!PostMessageBox) {
        LogUtil::LogError(std::string(kTag) + "No message box to ask for the update");
        return;
    }
    PostMessageBox(text, "更新", "退出", confirm, cancel);
}

// Fetches the pending files one after another and stops at the first failure. Files already
// replaced stay, but the version and list files are still the old ones, so the next start finds
// the local version behind and offers the update again.
engine::Routine VersionUpdateMgr::HotUpdateDownload() {
    LogUtil::Log(std::string(kTag) + "Start Hot Update Down");
    AppFacade::SetLoadingStepName("资源更新中...");
    const std::size_t totalUpdateCount = PendingFiles.size();
    for (std::size_t i = 0; i < totalUpdateCount; ++i) {
        // A copy, because the loop is suspended during each download while PendingFiles stays open
        // to change.
        const UpdateFileInfo file = PendingFiles[i];
        std::string step = "更新资源";
        step += file.Name;
        step += ' ';
        step += VersionFiles::FormatSize(file.Size);
        AppFacade::SetLoadingStepName(step);
        const std::string localABFile = file.LocalDir + file.Name;
        const std::string url = file.ServerDir + file.Name;
        LogUtil::Log(std::string(kTag) + "Hot Downing " + url);
        auto req = Get(url, kFileTimeout);
        const engine::WaitForOperation answered(req);
        co_await answered;
        if (!Succeeded(*req)) {
            ReportDownloadFailure(*req);
            co_return;
        }
        // Checked before it replaces anything; the old file stays until the new one is whole.
        const std::string& body = req->text();
        // The cheap check comes first: a cut-off body is refused without computing its MD5.
        if (body.size() != static_cast<std::size_t>(file.Size)) {
            ReportFailure(std::string(kTag) + "WebRequest Failed: " + url + " Error: size " +
                          std::to_string(body.size()) + " is not the listed " + std::to_string(file.Size));
            co_return;
        }
        std::string hash = file.Hash;
        // Lowered so that a list written in capitals compares the same way: "AB12" is checked as
        // "ab12". The cast to unsigned char is needed because tolower is undefined for negative
        // values.
        for (char& c : hash) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (VersionFiles::Md5Hex(body) != hash) {
            ReportFailure(std::string(kTag) + "WebRequest Failed: " + url +
                          " Error: MD5 does not match the list");
            co_return;
        }
        if (!WriteLocal(localABFile, body)) {
            ReportFailure(std::string(kTag) + "WebRequest Failed: " + url + " Error: cannot write the file");
            co_return;
        }
        // Moves the bar from 10 to 89. With four files the first gives 1/4 * 79 = 19.75, cut to
        // 19, so 29 is shown; the last gives 79, so 89.
        const float share = static_cast<float>(i + 1) / static_cast<float>(totalUpdateCount) * 79.0f;
        AppFacade::SetLoadingUIProgress(10 + static_cast<int>(share), false);
    }
    // Written last, so an interrupted update is repeated at the next start.
    if (ServerVersionBytes) WriteLocal(LocalVersionPath, *ServerVersionBytes);
    if (ServerABFilesBytes) WriteLocal(LocalABFilesPath, *ServerABFilesBytes);
    ServerVersionBytes.reset();
    ServerABFilesBytes.reset();
    co_await engine::WaitForEndOfFrame{};
    HotUpdateComplete();
}

void VersionUpdateMgr::HotUpdateComplete() {
    LogUtil::Log(std::string(kTag) + "Hot Update Complete");
    AppSetting::LocalAssetVersion = AppSetting::ServerAssetVersion;
    // Set before the callback, so that code run from it already sees finished() as true. An empty
    // callback is skipped.
    finished_ = true;
    if (OnComplete) OnComplete();
}

// The body is cut to 512 characters, so a long error page does not fill the log.
void VersionUpdateMgr::ReportDownloadFailure(const WebRequest& req, bool stops) {
    ReportFailure(std::string(kTag) + "WebRequest Failed: " + req.url() + " Error: " + req.error() +
                      " Code: " + std::to_string(req.responseCode()) + " Text: " + req.text().substr(0, 512),
                  stops);
}

// The player sees the same network message whatever the cause; the cause itself is in the logged
// line. With `stops` false the failure is shown and logged but failed() stays as it was, which is
// how a missing file list lets the start go on.
void VersionUpdateMgr::ReportFailure(const std::string& line, bool stops) {
    if (stops) failed_ = true;
    AppFacade::SetLoadingStepName("下载失败，请检查网络状态。");
    LogUtil::LogError(line);
}

}  // namespace tovrane
