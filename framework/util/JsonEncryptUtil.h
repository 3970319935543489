#pragma once
// Enciphered JSON text: Base64 of the AES text cipher (AesUtil) with the default key and vector.
// Files written by the app go through the platform channel's text cipher, which may keep them in
// the device's protected storage instead; the channel library fills the port at start-up (arrows
// point down), and without it the default cipher below serves.
#include <optional>
#include <string>
#include <string_view>

#include "framework/port/Port.h"
#include "framework/util/JsonUtil.h"

namespace tovrane {

// The platform channel's text cipher: (path, text, extra text) -> text, where path and extra mean
// something only to the platform's. The default is JsonEncryptUtil's own.
struct ChannelCipherPort {
    TOVRANE_PORT(ChannelCipherPort, required);
    virtual std::string Encrypt(const std::string& path, const std::string& text, const std::string& extra);
    virtual std::string Decrypt(const std::string& path, const std::string& text, const std::string& extra);
};

class JsonEncryptUtil {
public:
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

    // Enciphered files under the persistent data folder (path relative to it; a path that leaves
    // the folder is refused). Written through a temporary file, so a failed write keeps the old one.
    template <typename T>
    static bool WriteToLocalFile(const std::string& path, const T& value, const std::string& extra) {
        return WriteTextToLocalFile(path, JsonUtil::ToJson(value), extra);
    }
    static bool WriteTextToLocalFile(const std::string& path, const std::string& text, const std::string& extra);

    // None when the file is missing or deciphers to no text (logged with the path), or is no T.
    template <typename T>
    static std::optional<T> ReadFormLocalFile(const std::string& path, const std::string& extra) {
        auto plain = ReadLocalFilePlain(path, extra);
        if (!plain) return std::nullopt;
        return JsonUtil::FromJson<T>(*plain);
    }

private:
    static void LogDecryptFail(std::string_view path);
    static std::optional<std::string> ReadLocalFilePlain(const std::string& path, const std::string& extra);
};

}  // namespace tovrane
