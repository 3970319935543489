#pragma once
// Serves an asset folder over plain HTTP on 127.0.0.1 for the client's version update: GET of
// "version.txt", "www/<platform>/abfiles.txt" and the files the list names. Only regular files
// inside the folder are served (links followed only while they stay inside); anything else is 404.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>  // before Asio in the source: its awaitable needs std::exchange

namespace tovrane::server {

class AssetServer {
public:
    explicit AssetServer(std::filesystem::path root, std::uint16_t port = 0);
    ~AssetServer();
    AssetServer(const AssetServer&) = delete;
    AssetServer& operator=(const AssetServer&) = delete;

    // Listens and serves on a thread of its own; false (with `why`) when the folder or port fails.
    bool Start(std::string& why);
    void Stop();
    std::uint16_t port() const { return port_; }
    std::string Url() const;

    // The file a request target names, or none (percent-decoded, query dropped, confined).
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                        std::string_view target);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::filesystem::path root_;
    std::uint16_t port_;
};

}  // namespace tovrane::server
