#pragma once
// The one cipher of the app's own files and messages: AES in CBC mode with zero padding (the
// text's UTF-8 bytes followed by zero bytes up to a whole block; an empty text gives no block).
// Deciphering removes nothing itself; the text is cut at its first NUL instead, unless that NUL
// is the very first character. Key and vector are the UTF-8 bytes of their texts; start-up fills
// the defaults from the settings "AES_KEY" and "AES_IV". They are secrets: never log or show them.
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/ByteUtil.h"

namespace tovrane {

class AesUtil {
public:
    static inline std::string Key;
    static inline std::string Iv;

    // None (with an error line naming only the lengths) for a key that is not 16, 24 or 32 bytes
    // or a vector that is not 16 bytes.
    static std::optional<Bytes> Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::optional<Bytes> Encrypt(std::string_view text) { return Encrypt(text, Key, Iv); }

    // None, with an error line, for a bad key or vector or bytes that are not whole blocks. Bytes
    // enciphered under another key give a garbled text, not an error: callers find out when they
    // read it.
    static std::optional<std::string> Decrypt(ByteSpan bytes, std::string_view key, std::string_view iv);
    static std::optional<std::string> Decrypt(ByteSpan bytes) { return Decrypt(bytes, Key, Iv); }

    static constexpr std::size_t kBlockSize = 16;
};

}  // namespace tovrane
