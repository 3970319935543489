#pragma once
// RSA keys as OpenSSL objects, made from and read into their big-endian number parts. Shared by
// the RSA helpers; the parts are secrets whenever a private exponent is among them: never log them.
#include <memory>
#include <string>

#include <openssl/evp.h>

#include "framework/util/ByteUtil.h"

namespace tovrane {

struct RsaKeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using RsaKeyPtr = std::unique_ptr<EVP_PKEY, RsaKeyDeleter>;

// Big-endian magnitudes. Only n and e for a public key; d (and, when known, the CRT parts) for a
// private one.
struct RsaKeyParts {
    Bytes n, e, d, p, q, dp, dq, qinv;
    bool HasPrivate() const { return !d.empty(); }
};

class RsaKey {
public:
    // Null with the reason in `error` when OpenSSL refuses the parts.
    static RsaKeyPtr FromParts(const RsaKeyParts& parts, std::string& error);
    // Every part the key holds; byte lengths as OpenSSL gives them (no leading zeros).
    static RsaKeyParts ToParts(EVP_PKEY* key);
    static RsaKeyPtr Generate(int bits, std::string& error);
    // The modulus length in bytes.
    static std::size_t Size(EVP_PKEY* key);
};

}  // namespace tovrane
