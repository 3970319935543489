#pragma once
// Enciphered JSON text: Base64 of the AES text cipher (AesUtil) with the default key and vector.
// Files written by the app go through the platform channel's text cipher, which may keep them in
// the device's protected storage instead; the channel library fills the two hooks at start-up
// (arrows point down), and without it the default cipher below serves.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/JsonUtil.h"

namespace tovrane {

class JsonEncryptUtil {
public:
    // (path, text, extra text) -> text; path and extra mean something only to a platform's cipher.
    using TextCipher = std::function<std::string(const std::string&, const std::string&, const std::string&)>;
    static inline TextCipher ChannelEncrypt;
    static inline TextCipher ChannelDecrypt;

    // Empty text, with an error line, when the cipher cannot run; path and extra are not used.
    static std::string EncryptText(std::string_view path, std::string_view text, std::string_view extra = {});
    // None, with an error line, for text that is no Base64 or no whole AES blocks.
    static std::optional<std::string> TryDecryptText(std::string_view text);
    // The same, answering the empty text on failure.
    static std::string DecryptText(std::string_view path, std::string_view text, std::string_view extra = {});

    // The channel's cipher, or the default one when no channel registered.
    static std::string ChannelEncryptText(const std::string& path, const std::string& text, const std::string& extra);
    static std::string ChannelDecryptText(const std::string& path, const std::string& text, const std::string& extra);

    // The channel's decipher of the text, parsed as T; none when deciphering gives no text (logged
    // with the path) or the text is no T.
    template <typename T>
    static std::optional<T> ReadFormText(const std::string& path, const std::string& text, const std::string& extra) {
        std::string plain = ChannelDecryptText(path, text, extra);
        if (plain.empty()) {
            LogDecryptFail(path);
            return std::nullopt;
        }
        return JsonUtil::FromJson<T>(plain);
    }

    // The same for a JSON object read as a tree, without a copy of it.
    static std::optional<JsonValue> ReadFormTextObject(const std::string& path, const std::string& text,
                                                       const std::string& extra);

private:
    static void LogDecryptFail(std::string_view path);
};

}  // namespace tovrane
