#pragma once
// A certificate authority made at test time (EC P-256) and a server certificate it signed for
// 127.0.0.1. Nothing is stored in the source tree: the keys exist only in memory and in a private
// temporary folder for the life of the process.
#include <filesystem>
#include <string>

namespace tovrane::test {

struct TestCertificates {
    std::string caPem;
    std::string serverCertPem;
    std::string serverKeyPem;
    // caPem written to a file, for the client's trust setting.
    std::filesystem::path caFile;
};

class TestCa {
public:
    // The process's trusted test CA and its server certificate, made on first use.
    static const TestCertificates& Trusted();
    // Another CA with its own server certificate, which no client trusts.
    static const TestCertificates& Untrusted();
};

}  // namespace tovrane::test
