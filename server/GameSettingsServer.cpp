/*
 * Gives AssetServer a folder holding at most one settings file and builds the address of that file
 * from its stem.
 */
#include "server/GameSettingsServer.h"

#include <system_error>

namespace tovrane::server {

namespace fs = std::filesystem;

GameSettingsServer::GameSettingsServer(fs::path dataDir, fs::path file)
    : folder_(std::move(dataDir) / "game-settings"), file_(std::move(file)) {
    stem_ = file_.empty() ? std::string(kPackagedStamp) : file_.stem().string();
}

bool GameSettingsServer::Start(std::string& why) {
    std::error_code ec;
    // Emptied first, so a file left by an earlier run under another stem is not served.
    fs::remove_all(folder_, ec);
    fs::create_directories(folder_, ec);
    if (ec) {
        why = "cannot make " + folder_.string() + ": " + ec.message();
        return false;
    }
    if (!file_.empty()) {
        // The extension becomes .json whatever it was: "alpha.txt" is copied as "alpha.json".
        fs::copy_file(file_, folder_ / (stem_ + ".json"), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            why = "cannot copy " + file_.string() + ": " + ec.message();
            return false;
        }
    }
    http_ = std::make_unique<AssetServer>(folder_);
    if (!http_->Start(why)) return false;
    // Read after Start, when the port is known.
    url_ = http_->Url();  // ends with the slash
    url_.append(stem_).append(".json");
    return true;
}

void GameSettingsServer::Stop() {
    if (http_) http_->Stop();
}

}  // namespace tovrane::server
