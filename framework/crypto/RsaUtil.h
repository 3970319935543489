#pragma once
// RSA keys in the XML key-value form (<RSAKeyValue><Modulus>…</Modulus><Exponent>…</Exponent>, and
// for a private key <P>, <Q>, <DP>, <DQ>, <InverseQ>, <D>; each Base64 of a big-endian number), and
// one-block encryption with PKCS #1 v1.5 padding.
// A private key text is a secret: never log or show it.
#include <string>
#include <string_view>

#include "framework/util/ByteUtil.h"

namespace tovrane {

struct RsaKeyPair {
    std::string privateKey;
    std::string publicKey;
};

class RsaUtil {
public:
    // A new 1024-bit pair; both texts empty (with an error line) when OpenSSL cannot make one.
    static RsaKeyPair GenerateKeyPair();
    // A malformed key or data longer than one block (key bytes - 11) answers no bytes, with an error line.
    static Bytes Encrypt(ByteSpan data, std::string_view publicKeyXml);
    // A malformed key, ciphertext of another length than the key's, or a bad padding answers no
    // bytes, with an error line.
    static Bytes Decrypt(ByteSpan data, std::string_view privateKeyXml);
};

}  // namespace tovrane
