#pragma once
// The game-settings file for clients on plain ws:// addresses: they take it by HTTP, named in the
// login answer as `game_settings_url`. The file is served from a folder of its own under the data
// folder, named by its stem, so the address's last segment is "<stem>.json". Without a file of its
// own the stem is the client's packaged stamp, which the client recognises and does not fetch.
#include <filesystem>
#include <memory>
#include <string>

#include "server/AssetServer.h"

namespace tovrane::server {

class GameSettingsServer {
public:
    static constexpr const char* kPackagedStamp = "20210720145226";

    // `file` empty: the packaged stamp. The stem is the file's name without its extension.
    GameSettingsServer(std::filesystem::path dataDir, std::filesystem::path file);
    bool Start(std::string& why);
    void Stop();
    const std::string& stem() const { return stem_; }
    // The address for the login answer; empty until started.
    const std::string& Url() const { return url_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::string stem_;
    std::string url_;
    std::unique_ptr<AssetServer> http_;
};

}  // namespace tovrane::server
