#pragma once
// Start-up's version update: makes sure the packaged asset archive is unpacked into the writable
// data folder, notices a different package installed over an old one, and with hot update on
// compares the asset version with the asset server (setting "ASSET_SERVER") and downloads the
// changed files, each checked against the list's size and MD5 before it replaces the old one.
// Frame-stepped on the manager's scene object; only the unpacking runs on a worker thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Routine.h"
#include "services/version/VersionFiles.h"

namespace tovrane::engine {
class WebRequest;
}

namespace tovrane {

class VersionUpdateMgr : public BaseMonoMgr<VersionUpdateMgr> {
public:
    // The two-button message box of the loading window: text, confirm label, cancel label,
    // confirm action, cancel action. Filled at start-up by whoever owns the message box.
    using MessageBoxHook = std::function<void(const std::string&, const std::string&, const std::string&,
                                              std::function<void()>, std::function<void()>)>;
    static inline MessageBoxHook PostMessageBox;

    // Seconds of engine real time without a byte received after which a request fails; a large
    // file on a slow link that keeps arriving is never cut off.
    static constexpr int kVersionTimeout = 15;
    static constexpr int kFileTimeout = 120;

    std::string AssetZipName = "www.zip";
    std::string ABFilesName = "abfiles.txt";
    std::string VersionFileName = "version.txt";
    std::string StreamingRoot;
    std::string LocalRoot;
    std::string ServerRoot;
    std::string ServerABDir;
    std::string LocalABDir;
    std::string StreamingZipPath;
    std::string LocalZipPath;
    std::string StreamingVersionPath;
    std::string LocalVersionPath;
    std::string ServerVersionUrl;
    std::string LocalABFilesPath;
    std::string ServerABFilesUrl;
    std::vector<UpdateFileInfo> PendingFiles;
    std::function<void()> OnComplete;
    std::optional<std::string> ServerVersionBytes;
    std::optional<std::string> ServerABFilesBytes;

    ~VersionUpdateMgr() override;

    void StartUpProcess(std::function<void()> onComplete);

    // Steps, public for the tests that drive them one by one.
    void InitPaths(std::function<void()> onComplete);
    void CheckInstallCode();
    void ClearLocalAssets();
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }

private:
    engine::Routine CheckAssetPackage();
    engine::Routine CopyAssetPackage();
    void MarkNoAssetPackage();
    engine::Routine ExtractAll();
    engine::Routine HotUpdateAsset();
    engine::Routine CheckAssetVersion();
    engine::Routine DownloadABFiles(bool& ok);
    void ConfirmHotUpdate();
    engine::Routine HotUpdateDownload();
    void HotUpdateComplete();
    // Reports the failure on the loading window and in the log; `stops`: the flow ends here.
    void ReportDownloadFailure(const engine::WebRequest& req, bool stops = true);
    void ReportFailure(const std::string& line, bool stops = true);

    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> running_;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace tovrane
