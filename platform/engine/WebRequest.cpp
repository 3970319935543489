/*
 * Runs each HTTP or HTTPS request on its own worker thread and hands the answer over when the
 * request is ticked. SendWebRequest parses the address and starts Run as a coroutine, which
 * connects and lets Exchange send the request and read the reply. The two sides meet in Shared,
 * whose plain result fields may be read only once the worker has set finished or been joined. Tick
 * watches for progress and timeout, then Finish moves the results out, decodes a texture if one
 * was asked for, and completes the operation.
 */
#include "platform/engine/AsioCoroutines.h"  // first: it sets how Asio sees coroutines

#include "platform/engine/WebRequest.h"

#include <openssl/ssl.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tovrane::engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// Guards extraTrustFile, which one thread may set while workers read it during TLS set-up.
std::mutex trustMutex;
std::string extraTrustFile;
std::atomic<std::size_t> liveWorkers{0};

struct Target {
    bool secure = false;
    std::string host;
    std::string port;
    std::string path;
};

// Splits an address into its connection parts, or returns nothing if it is refused. An authority
// of host:8443 followed by ?a=1 gives port 8443 and path /?a=1; without a port the scheme decides
// between 443 and 80. The scheme must be in lower case.
std::optional<Target> ParseTarget(std::string_view url) {
    Target t;
    std::string_view rest;
    if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else if (url.starts_with("https://")) {
        t.secure = true;
        rest = url.substr(8);
    } else {
        return std::nullopt;
    }
    const auto slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    t.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (t.path.front() == '?') t.path.insert(0, "/");
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in addresses
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        t.host = std::string(authority.substr(0, colon));
        t.port = std::string(authority.substr(colon + 1));
        if (t.port.empty() || t.port.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
    } else {
        t.host = std::string(authority);
        t.port = t.secure ? "443" : "80";
    }
    if (t.host.empty()) return std::nullopt;
    for (char c : t.path) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;  // no header injection
    }
    return t;
}

// Parses the text only; no name lookup takes place.
bool IsIpAddress(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

}  // namespace

struct WebRequest::Shared {
    asio::io_context io;
    std::mutex mutex;
    std::atomic<bool> finished{false};
    // Written by the worker before `finished`, read by the main thread after it.
    bool networkError = false;
    long code = 0;
    std::string error;
    std::string body;
    // Bytes read off the connection so far; the main thread watches it for progress.
    std::atomic<std::size_t> received{0};
    std::thread worker;

    // Joining here ends the thread before any member it uses is destroyed; destroying a joinable
    // std::thread would also terminate the process.
    ~Shared() {
        if (worker.joinable()) worker.join();
    }
};

namespace {

// Limit on bytes received that the parser has not yet consumed.
constexpr std::size_t kMaxUnparsedBytes = std::size_t{1} << 20;

// A string body that holds at most the cap: a stated length past it fails before anything is
// kept, and every byte put is counted, so the cap holds however the parser was fed.
struct CappedBody {
    using value_type = std::string;

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>& length, beast::error_code& ec) {
            // The length is absent for chunked replies and those ended by closing the connection;
            // for them put alone enforces the cap.
            if (length && *length > WebRequest::kMaxBodyBytes) {
                ec = http::error::body_limit;
                return;
            }
            if (length) body_.reserve(static_cast<std::size_t>(*length));
            ec = {};
        }

        template <class ConstBufferSequence>
        std::size_t put(const ConstBufferSequence& buffers, beast::error_code& ec) {
            const std::size_t n = asio::buffer_size(buffers);
            // The stored size never passes the cap, so this subtraction cannot wrap, as adding n
            // to the size could. A piece that does not fit is refused whole.
            if (n > WebRequest::kMaxBodyBytes - body_.size()) {
                ec = http::error::body_limit;
                return 0;
            }
            const std::size_t at = body_.size();
            body_.resize(at + n);
            asio::buffer_copy(asio::buffer(body_.data() + at, n), buffers);
            ec = {};
            return n;
        }

        void finish(beast::error_code& ec) { ec = {}; }

    private:
        value_type& body_;
    };
};

// A template so the plain TCP stream and the TLS stream share one exchange. It fills code and body
// only after a complete reply; any failure leaves as an exception for the completion handler in
// SendWebRequest.
template <class Stream>
asio::awaitable<void> Exchange(Stream& stream, const Target& target, WebRequest::Kind kind,
                               const std::string& upload, WebRequest::Shared& shared) {
    http::request<http::string_body> req{
        kind == WebRequest::Kind::PostForm ? http::verb::post : http::verb::get, target.path, 11};
    req.set(http::field::host, target.host);
    req.set(http::field::user_agent, "tovrane");
    // Each connection carries one request, so the server may mark the end of the body by closing.
    req.set(http::field::connection, "close");
    if (kind == WebRequest::Kind::PostForm) {
        req.set(http::field::content_type, "application/x-www-form-urlencoded");
        req.body() = upload;
    }
    // Sets the content length from the body, so it must come after the body is filled in.
    req.prepare_payload();
    co_await http::async_write(stream, req, asio::use_awaitable);
    // Read and parsed by hand, so every byte that arrives counts as progress.
    beast::flat_buffer buffer;
    http::response_parser<CappedBody> parser;
    parser.body_limit(WebRequest::kMaxBodyBytes);
    parser.header_limit(64 * 1024);
    // Without this, put would stop once the header is parsed instead of going on into the body.
    parser.eager(true);
    while (!parser.is_done()) {
        beast::error_code ec;
        const std::size_t n = co_await stream.async_read_some(buffer.prepare(64 * 1024),
                                                              asio::redirect_error(asio::use_awaitable, ec));
        if (ec == asio::error::eof) {
            beast::error_code end;
            // A body that ends with the connection becomes complete here; a reply cut short of its
            // stated length yields an error instead.
            parser.put_eof(end);
            if (end) throw boost::system::system_error(end);
            break;
        }
        if (ec) throw boost::system::system_error(ec);
        buffer.commit(n);
        shared.received += n;
        // One put may take only part of the buffer, so it is called until the parser is done or
        // needs more. Unused bytes stay for the next read, and a put that takes nothing ends the
        // loop so it cannot spin.
        while (buffer.size() > 0 && !parser.is_done()) {
            beast::error_code parsed;
            const std::size_t used = parser.put(buffer.data(), parsed);
            buffer.consume(used);
            if (parsed == http::error::need_more) break;
            if (parsed) throw boost::system::system_error(parsed);
            if (used == 0) break;
        }
        // What the parser cannot take yet is a part line; one that never ends is no answer.
        if (buffer.size() > kMaxUnparsedBytes) throw boost::system::system_error(http::error::header_limit);
    }
    shared.code = static_cast<long>(parser.get().result_int());
    shared.body = std::move(parser.get().body());
}

// Target and upload are taken by value because the coroutine outlives the call that starts it, and
// the request itself may go away while it is suspended. Shared is a reference and must outlive the
// run.
asio::awaitable<void> Run(Target target, WebRequest::Kind kind, std::string upload,
                          WebRequest::Shared& shared) {
    auto ex = co_await asio::this_coro::executor;
    tcp::resolver resolver(ex);
    auto endpoints = co_await resolver.async_resolve(target.host, target.port, asio::use_awaitable);
    if (!target.secure) {
        beast::tcp_stream stream(ex);
        co_await stream.async_connect(endpoints, asio::use_awaitable);
        co_await Exchange(stream, target, kind, upload, shared);
        boost::system::error_code ignored;
        // The reply is already stored, so a failed shutdown does not matter.
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        co_return;
    }
    ssl::context context(ssl::context::tls_client);
    context.set_verify_mode(ssl::verify_peer);
    boost::system::error_code ec;
    context.set_default_verify_paths(ec);
    {
        std::lock_guard lock(trustMutex);
        if (!extraTrustFile.empty()) {
            // Adds to the default roots rather than replacing them. A file that cannot be loaded
            // fails the request before it connects.
            context.load_verify_file(extraTrustFile, ec);
            if (ec) throw boost::system::system_error(ec, "trusted roots file");
        }
    }
    beast::ssl_stream<beast::tcp_stream> stream(ex, context);
    // The server name extension carries host names only, so it is left out for a literal address.
    if (!IsIpAddress(target.host)) SSL_set_tlsext_host_name(stream.native_handle(), target.host.c_str());
    // Chain checking alone would accept a valid certificate issued for another host; this also
    // ties it to the name asked for. It must be set before the handshake.
    stream.set_verify_callback(ssl::host_name_verification(target.host));
    co_await beast::get_lowest_layer(stream).async_connect(endpoints, asio::use_awaitable);
    co_await stream.async_handshake(ssl::stream_base::client, asio::use_awaitable);
    co_await Exchange(stream, target, kind, upload, shared);
    // The answer is complete; a peer that drops the connection without a TLS close changes nothing.
    beast::get_lowest_layer(stream).close();
}

// The 24 bytes are the signature (8), chunk length (4), type (4), width (4) and height (4), which
// makes the later Be32 reads at 16 and 20 fall inside the data.
bool IsPng(std::string_view b) {
    return b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
           b.substr(12, 4) == "IHDR";
}

// Goes through uint8_t because a signed char of 0x80 or more would spread its sign over the upper
// bits. Bytes 00 00 01 2C give 300. The caller must make sure four bytes exist at that offset.
std::uint32_t Be32(std::string_view b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

}  // namespace

WebRequest::WebRequest(Kind kind, std::string url) : kind_(kind), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    // Stopping makes the worker's run() return soon; the join in Shared's destructor then waits
    // for it, so destroying a request can block briefly.
    if (shared_) shared_->io.stop();
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Kind::Get, std::move(url));
}

// The body is encoded here, before sending. The pairs (a b, 1) and (c, &) become a+b=1&c=%26.
std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url,
                                                 std::vector<std::pair<std::string, std::string>> fields) {
    auto req = std::make_shared<WebRequest>(Kind::PostForm, std::move(url));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) req->upload_ += '&';
        req->upload_ += UrlEncode(fields[i].first);
        req->upload_ += '=';
        req->upload_ += UrlEncode(fields[i].second);
    }
    return req;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    return std::make_shared<WebRequest>(Kind::Texture, std::move(url));
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. A slash, 0x2F,
// becomes %2F, and a space becomes a plus as form encoding has it.
std::string WebRequest::UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
            u == '_' || u == '.' || u == '~') {
            out += c;
        } else if (u == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// Sends at most once; later calls do nothing. The request must be owned by a shared_ptr, as the
// factory functions arrange, because tracking calls shared_from_this.
void WebRequest::SendWebRequest() {
    if (sent_) return;
    sent_ = true;
    // Starts the timeout clock, so time spent resolving and connecting counts as silence.
    lastProgressAt_ = Time::realtimeSinceStartup();
    shared_ = std::make_shared<Shared>();
    auto target = ParseTarget(url_);
    if (!target) {
        // A refused address is stored like a network failure and reported through Tick, so callers
        // see one path for both. No worker exists then, which is why the joins elsewhere check
        // joinable first.
        shared_->networkError = true;
        shared_->error = "Cannot resolve destination host";
        shared_->finished = true;
    } else {
        // Everything the worker touches lives in Shared, whose destructor joins it; the handlers
        // hold plain pointers so the io_context owns no reference back to its owner.
        Shared* shared = shared_.get();
        asio::co_spawn(
            shared->io, Run(*target, kind_, upload_, *shared), [shared](std::exception_ptr failure) {
                // Runs on the worker inside io.run(), before finished is set, so writing the plain
                // fields here is in order.
                if (failure) {
                    shared->networkError = true;
                    try {
                        std::rethrow_exception(failure);
                    } catch (const boost::system::system_error& e) {
                        shared->error = e.code() == http::error::body_limit ? "Response body too large"
                                                                            : e.code().message();
                    } catch (const std::exception& e) {
                        shared->error = e.what();
                    }
                }
            });
        // Raised before the thread exists, so the worker's decrement cannot come first and wrap
        // the unsigned count.
        ++liveWorkers;
        shared_->worker = std::thread([raw = shared_.get()] {
            try {
                raw->io.run();
            } catch (...) {
                raw->networkError = true;
                raw->error = "Request failed";
            }
            // Must come after the result fields are written: this atomic store is what publishes
            // them to the other thread.
            raw->finished = true;
            --liveWorkers;
        });
    }
    AsyncOperation::Track(shared_from_this());
}

// Does nothing before sending, after completion, or once the worker has finished by itself. It
// blocks until the worker has left, and leaves completing the operation to Tick.
void WebRequest::Abort() {
    if (!sent_ || isDone()) return;
    if (shared_->io.stopped() && shared_->finished) return;
    shared_->io.stop();
    if (shared_->worker.joinable()) shared_->worker.join();
    // Written only after the join, so the worker cannot be writing the same fields.
    shared_->networkError = true;
    shared_->code = 0;
    shared_->body.clear();
    shared_->error = "Request aborted";
}

void WebRequest::Tick() {
    if (!shared_) return;
    const double now = Time::realtimeSinceStartup();
    // Checked before the timeout, so bytes that arrived since the last tick extend the wait.
    if (const std::size_t received = shared_->received.load(); received != received_) {
        received_ = received;
        lastProgressAt_ = now;
    }
    // Measures silence, not total time. With a timeout of 10, bytes noticed at second 9 move the
    // limit to second 19. A timeout of zero or less turns the check off.
    if (!shared_->finished && timeout > 0 && now - lastProgressAt_ >= timeout) {
        Abort();
        // Set after Abort, which puts in its own message.
        shared_->error = "Request timeout";
    }
    if (!shared_->finished && !shared_->io.stopped()) return;
    Finish();
}

void WebRequest::Finish() {
    // Waits out the worker's last instructions and makes its writes visible before they are
    // copied.
    if (shared_->worker.joinable()) shared_->worker.join();
    networkError_ = shared_->networkError;
    error_ = shared_->error;
    if (!networkError_) {
        responseCode_ = shared_->code;
        body_ = std::move(shared_->body);
        // A status such as 404 is an HTTP error, not a network error: the body is kept, the error
        // text becomes HTTP/1.1 404, and no texture decode is tried.
        httpError_ = responseCode_ >= 400;
        if (httpError_) error_ = "HTTP/1.1 " + std::to_string(responseCode_);
        if (kind_ == Kind::Texture && !httpError_) {
            texture_ = DecodeTexture(body_, url_);
            if (!texture_) {
                networkError_ = true;
                error_ = "Failed to decode texture";
            }
        }
    }
    // With Shared gone, a further Tick returns at once, so the request cannot finish twice.
    shared_.reset();
    Complete();
}

// Reads the kind and size of a PNG or JPEG from its header without decoding pixels. Other data, a
// zero size or a truncated header gives nothing.
std::optional<WebRequest::PictureHeader> WebRequest::ReadPictureHeader(std::string_view b) {
    PictureHeader header;
    if (IsPng(b)) {
        // The decoder refuses a size past 31 bits, so a header stating one is no picture.
        const std::uint32_t width = Be32(b, 16), height = Be32(b, 20);
        if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
        header.png = true;
        header.width = static_cast<int>(width);
        header.height = static_cast<int>(height);
        return header;
    }
    if (b.size() < 4 || std::uint8_t(b[0]) != 0xFF || std::uint8_t(b[1]) != 0xD8) return std::nullopt;
    // Walked as the JPEG library walks markers (bytes before a marker skipped, 0xFF fill
    // swallowed, stuffed zeros and the standalone markers passed), so the frame header found
    // here is the one it will decode, never one hidden from it.
    std::size_t at = 2;
    for (;;) {
        while (at < b.size() && std::uint8_t(b[at]) != 0xFF) ++at;
        while (at < b.size() && std::uint8_t(b[at]) == 0xFF) ++at;
        if (at >= b.size()) return std::nullopt;
        const auto marker = std::uint8_t(b[at++]);
        // These markers carry no length field, so the search goes straight on to the next one.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame first
        if (at + 2 > b.size()) return std::nullopt;
        const std::size_t len = (std::size_t(std::uint8_t(b[at])) << 8) | std::uint8_t(b[at + 1]);
        // The length counts its own two bytes, so a smaller value is malformed; refusing it also
        // keeps the walk moving forward.
        if (len < 2) return std::nullopt;
        // Markers C0 to CF open a frame, except C4 (Huffman tables) and CC (arithmetic coding
        // conditions), which are skipped by length like other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
            // Only the frame kinds the library decodes; it stops on the others.
            const bool decodable = marker <= 0xC3 || (marker >= 0xC9 && marker <= 0xCB);
            // Seven bytes are needed from here: length (2), precision (1), height (2) and width
            // (2).
            if (!decodable || at + 7 > b.size()) return std::nullopt;
            // Height comes before width. Bytes 01 E0 02 80 mean 480 high and 640 wide.
            header.height = (int(std::uint8_t(b[at + 3])) << 8) | std::uint8_t(b[at + 4]);
            header.width = (int(std::uint8_t(b[at + 5])) << 8) | std::uint8_t(b[at + 6]);
            if (header.width <= 0 || header.height <= 0) return std::nullopt;
            return header;
        }
        // Counted from the length field itself, so a length of 16 lands just past the segment. A
        // jump beyond the end is caught by the bounds checks at the top of the loop.
        at += len;
    }
}

// Keeps the encoded file bytes in rawData as they came, with only the size and format taken from
// the header. Returns null when the header is not recognised.
std::shared_ptr<Texture> WebRequest::DecodeTexture(std::string_view b, std::string name) {
    const auto header = ReadPictureHeader(b);
    if (!header) return nullptr;
    auto tex = std::make_shared<Texture>();
    tex->name = std::move(name);
    tex->width = header->width;
    tex->height = header->height;
    // JPEG has no alpha channel; a PNG keeps the texture's default format.
    if (!header->png) tex->format = TextureFormat::RGB24;
    tex->rawData.assign(b.begin(), b.end());
    return tex;
}

// Applies to requests whose TLS set-up comes later; a connection already past that point keeps the
// roots it loaded.
void WebRequest::SetExtraTrustFile(std::string path) {
    std::lock_guard lock(trustMutex);
    extraTrustFile = std::move(path);
}

// Drops as each worker ends its run, which can be before its request has been ticked to
// completion.
std::size_t WebRequest::LiveCount() { return liveWorkers.load(); }

}  // namespace tovrane::engine
