/*
 * Makes two independent certificate chains with OpenSSL, one for Trusted() and one for
 * Untrusted(), each on its first use. Make() creates a self-signed CA, uses its key to sign a
 * server certificate, turns the results into PEM text and writes the CA's PEM into a temporary
 * folder shared by both chains. Failures in key generation, extensions, signing or folder creation
 * throw std::runtime_error.
 */
#include "tests/support/TestCa.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace tovrane::test {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

KeyPtr MakeKey() {
    KeyPtr key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    if (!key) throw std::runtime_error("test CA: key generation failed");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context supplies the subject certificate, whose public key the "hash" key identifier is
    // computed from, so the key must be set before extensions are added.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("test CA: bad extension");
    // X509_add_ext stores a copy (-1 appends it), so ext is still owned here and has to be freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

CertPtr MakeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial, bool ca) {
    CertPtr cert(X509_new(), &X509_free);
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // A day either side of now, so a clock a little off still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -86400);
    // The end lies 604800 seconds, seven days, ahead.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400 * 7);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    // Without an issuer the certificate names itself, so its subject has to be filled in first.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (ca) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers all the fields set above. A null issuerKey
    // makes the certificate self-signed.
    if (X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) == 0)
        throw std::runtime_error("test CA: signing failed");
    return cert;
}

std::string CertPem(X509* cert) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    // data points into the BIO's own buffer, so the text is copied before the BIO is freed.
    long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(n));
}

std::string KeyPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    // The null cipher writes the key unencrypted, so it loads without a passphrase.
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(n));
}

// The folder goes with the process; each CA file is written once.
std::filesystem::path PrivateFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrane-ca-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("test CA: no temporary folder");
        std::filesystem::path p = pattern;
        // Static, so removal waits for normal process exit rather than the lambda's return. It
        // keeps its own path because folder, finished later, is destroyed earlier.
        static struct Remover {
            std::filesystem::path path;
            ~Remover() {
                std::error_code ec;
                std::filesystem::remove_all(path, ec);
            }
        } remover{p};
        return p;
    }();
    return folder;
}

TestCertificates Make(const char* caName, long serialBase) {
    KeyPtr caKey = MakeKey();
    CertPtr caCert = MakeCert(caKey.get(), caName, nullptr, nullptr, serialBase, true);
    KeyPtr serverKey = MakeKey();
    // Serials differ under one issuer: base 1000 gives the CA 1000 and the server 1001.
    CertPtr serverCert = MakeCert(serverKey.get(), "127.0.0.1", caCert.get(), caKey.get(), serialBase + 1, false);
    TestCertificates out;
    out.caPem = CertPem(caCert.get());
    out.serverCertPem = CertPem(serverCert.get());
    out.serverKeyPem = KeyPem(serverKey.get());
    out.caFile = PrivateFolder() / (std::string(caName) + ".pem");
    std::ofstream(out.caFile, std::ios::binary) << out.caPem;
    return out;
}

}  // namespace

const TestCertificates& TestCa::Trusted() {
    // If Make() throws, the static stays uninitialised and the next call tries again.
    static const TestCertificates certs = Make("tovrane-test-ca", 1000);
    return certs;
}

const TestCertificates& TestCa::Untrusted() {
    static const TestCertificates certs = Make("tovrane-stranger-ca", 2000);
    return certs;
}

}  // namespace tovrane::test
