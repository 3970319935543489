#pragma once
// The OpenSSL set-up the cipher helpers share. Single DES lives in OpenSSL's legacy provider, so the
// helpers use a library context of their own with the legacy and default providers loaded, leaving
// the process-wide default context as it is.
#include <string>

#include <openssl/types.h>

namespace tovrane {

class CryptoContext {
public:
    // Null when the providers cannot be loaded (logged once).
    static OSSL_LIB_CTX* Get();
    // The oldest queued OpenSSL error as text (the queue is emptied), or "unknown error".
    static std::string TakeError();
};

}  // namespace tovrane
