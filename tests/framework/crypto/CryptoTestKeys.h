#pragma once
// Keys made at test time, never stored: an RSA key of the decoder's size and its public-key blob.
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/crypto/RsaKey.h"
#include "framework/util/ByteUtil.h"

namespace tovrane::test {

inline RsaKeyPtr MakeTestRsaKey() {
    std::string error;
    return RsaKey::Generate(1024, error);
}

// The 148-byte public-key blob of a key: header, then the modulus least significant byte first.
inline Bytes PublicKeyBlob(EVP_PKEY* key) {
    RsaKeyParts parts = RsaKey::ToParts(key);
    Bytes blob = {0x06, 0x02, 0x00, 0x00, 0x00, 0xA4, 0x00, 0x00, 'R', 'S', 'A', '1', 0x00, 0x04, 0x00, 0x00};
    Bytes e(4, 0);
    for (std::size_t i = 0; i < parts.e.size() && i < 4; ++i) e[i] = parts.e[parts.e.size() - 1 - i];
    blob.insert(blob.end(), e.begin(), e.end());
    Bytes n(128 - parts.n.size(), 0);
    n.insert(n.end(), parts.n.begin(), parts.n.end());
    std::reverse(n.begin(), n.end());
    blob.insert(blob.end(), n.begin(), n.end());
    return blob;
}

// The text raised to the private exponent: one 128-byte block, the text at its end.
inline Bytes RaiseWithPrivateKey(EVP_PKEY* key, const std::string& text) {
    Bytes m(128 - text.size(), 0);
    m.insert(m.end(), text.begin(), text.end());
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr),
                                                                     &EVP_PKEY_CTX_free);
    Bytes c(128);
    std::size_t length = c.size();
    EVP_PKEY_decrypt_init(ctx.get());
    EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING);
    if (EVP_PKEY_decrypt(ctx.get(), c.data(), &length, m.data(), m.size()) != 1) return {};
    c.resize(length);
    return c;
}

}  // namespace tovrane::test
