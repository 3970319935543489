// wss:// with a certificate made for the test, and the executable itself.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>

#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

// A self-signed certificate for 127.0.0.1 and its key, as PEM files.
void MakeCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    ASSERT_NE(pkey, nullptr);
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from an hour before to an hour after the real time. The TLS check goes by the system
    // clock, not by the test's `now`.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate, which makes it
    // self-signed.
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x, san, -1);
    // X509_add_ext stores a copy, so this extension still has to be freed here.
    X509_EXTENSION_free(san);
    // Signing comes after all fields are set, because the signature covers them.
    ASSERT_GT(X509_sign(x, pkey, EVP_sha256()), 0);
    FILE* f = std::fopen(cert.c_str(), "w");
    PEM_write_X509(f, x);
    std::fclose(f);
    f = std::fopen(key.c_str(), "w");
    // Without a cipher the key is written unencrypted, so it loads without a passphrase.
    PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(x);
    EVP_PKEY_free(pkey);
}

class SecureTest : public ServerTest {};

TEST_F(SecureTest, WssServesTextFramesToAClientThatTrustsItsCertificate) {
    options.certFile = data.path() / "cert.pem";
    options.keyFile = data.path() / "key.pem";
    // The files have to exist before the first Server() call, which starts the server and loads
    // them.
    MakeCertificate(options.certFile, options.keyFile);
    std::string url = "wss://127.0.0.1:";
    url += std::to_string(Server().port());
    EXPECT_EQ(Server().server().Url(), url);

    asio::ssl::context ssl(asio::ssl::context::tls_client);
    // A self-signed certificate is its own root, so loading it as the trusted one is enough. With
    // verify_peer, a server showing another certificate fails the handshake in the client's
    // constructor.
    ssl.load_verify_file(options.certFile.string());
    ssl.set_verify_mode(asio::ssl::verify_peer);
    SecureClient client(Server().port(), ssl);
    json reply = client.Call(Login("device-1"));
    EXPECT_EQ(reply["type"], "S2C_reg_login");
    EXPECT_EQ(reply.value("err", ""), "");
    // ReadFrame is used instead of Read because only the raw frame tells text from binary.
    auto frame = (client.Send(Message("C2S_heartbeat")), client.ReadFrame());
    ASSERT_TRUE(frame.has_value());
    EXPECT_FALSE(frame->binary);
}

TEST_F(SecureTest, UnreadableCertificateStopsTheStart) {
    options.certFile = data.path() / "missing.pem";
    options.keyFile = data.path() / "missing-key.pem";
    // A GameServer is made directly because RunningServer throws when the start fails, while this
    // test looks at the result and its reason.
    GameServer server(options);
    std::string why;
    EXPECT_FALSE(server.Start(why));
    EXPECT_NE(why.find("certificate"), std::string::npos);
}

// The executable prints the port it picked, serves, and stops cleanly on SIGTERM.
TEST(ServerProcessTest, PrintsItsPortAndServesUntilTerminated) {
    TempDir data;
    tovrane::test::ScopedTestAesKey key;
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child sends its standard output into the pipe and takes the same key and IV as the test,
    // so both sides can read each other's binary frames. 127 is reached only if execl fails.
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::setenv("TOVRANE_AES_KEY", tovrane::test::kTestAesKey, 1);
        ::setenv("TOVRANE_AES_IV", tovrane::test::kTestAesIv, 1);
        const std::string dataDir = data.path().string();
        ::execl(TOVRANE_SERVER_EXE, TOVRANE_SERVER_EXE, "--port", "0", "--data", dataDir.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent's copy of the write end is closed by now, so fgets meets the end of the stream if
    // the child dies early, instead of blocking forever.
    FILE* lines = ::fdopen(out[0], "r");
    char buffer[512];
    std::uint16_t port = 0;
    const std::regex listening(R"(^\[tovrane-server\] listening on ws://127\.0\.0\.1:(\d+))");
    while (port == 0 && std::fgets(buffer, sizeof buffer, lines)) {
        std::cmatch m;
        if (std::regex_search(buffer, m, listening)) port = static_cast<std::uint16_t>(std::stoi(m[1]));
    }
    ASSERT_NE(port, 0);
    {
        // This test does not use the ServerTest fixture, so it sets the package id itself.
        AppSetting::PackageId = "com.ostravane.tovrane";
        Client client(port, FrameKind::Binary);
        json beat = client.Call(json{{"type", "C2S_heartbeat"}});
        EXPECT_EQ(beat["type"], "S2C_heartbeat");
        EXPECT_TRUE(beat["data"]["time"].is_number_integer());
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // True only if the process ended by itself. One killed by an unhandled SIGTERM would count as
    // signaled, not exited.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The read end stays open until the child is gone, so output printed during its shutdown does
    // not hit a broken pipe.
    std::fclose(lines);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "players.sqlite"));
}

}  // namespace
}  // namespace tovrane::server::test
