#pragma once
// DES in CBC mode with PKCS #7 padding; key and vector are 8 bytes each, from the caller.
// Single DES is weak: kept for data that already exists in this form, not for new secrets.
#include "framework/util/ByteUtil.h"

namespace tovrane {

class DesUtil {
public:
    // A key or vector of another length answers no bytes, with an error line.
    static Bytes Encrypt(ByteSpan data, ByteSpan key, ByteSpan iv);
    // Ciphertext that is not whole blocks or whose padding is wrong answers no bytes, with an error line.
    static Bytes Decrypt(ByteSpan data, ByteSpan key, ByteSpan iv);
};

}  // namespace tovrane
