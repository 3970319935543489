#pragma once
// A plain TCP peer on 127.0.0.1 that the test itself drives byte by byte: it accepts one
// connection at a time, reads the request head, and writes exactly what the test hands it, when
// the test says (slow links, crafted heads, bodies that lie about their size). Blocking calls are
// bounded by a wall-clock limit only so that a broken test cannot hang.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrane::test {

class RawHttpPeer {
public:
    RawHttpPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~RawHttpPeer() {
        Close();
        ::close(listener_);
    }
    RawHttpPeer(const RawHttpPeer&) = delete;
    RawHttpPeer& operator=(const RawHttpPeer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Takes the next connection and reads its request up to the blank line; false when none came.
    bool Accept() {
        Close();
        if (!Ready(listener_)) return false;
        conn_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn_ < 0) return false;
        std::string head;
        char c;
        while (head.size() < 65536 && head.find("\r\n\r\n") == std::string::npos) {
            if (!Ready(conn_) || ::recv(conn_, &c, 1, 0) != 1) return false;
            head += c;
        }
        return true;
    }
    // Writes the bytes in one call (the kernel may still split them); false once the client left.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(conn_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    void Close() {
        if (conn_ >= 0) ::close(conn_);
        conn_ = -1;
    }

private:
    static bool Ready(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 10000) == 1;
    }

    int listener_ = -1;
    int conn_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace tovrane::test
