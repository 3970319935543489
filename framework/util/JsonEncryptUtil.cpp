/*
 * Turns text into Base64 over AES bytes and back, and keeps such text in files. File and form
 * access goes through the channel functions, which ask ChannelCipherPort; the port's default
 * methods lead back to EncryptText and DecryptText here. Failure travels along that path as empty
 * text, which the readers turn into none and the writer into false, with an error line.
 */
#include "framework/util/JsonEncryptUtil.h"

#include "platform/engine/Files.h"

#include "framework/log/LogUtil.h"
#include "framework/util/AesUtil.h"
#include "framework/util/Base64Util.h"

namespace tovrane {

std::string JsonEncryptUtil::EncryptText(std::string_view /*path*/, std::string_view text, std::string_view /*extra*/) {
    auto bytes = AesUtil::Encrypt(text);
    if (!bytes) return {};
    return Base64Util::EncodeBytes(*bytes);
}

// Undoes EncryptText in reverse order, Base64 first and then AES. None keeps a failure apart from
// text that deciphers to nothing, a difference DecryptText drops.
std::optional<std::string> JsonEncryptUtil::TryDecryptText(std::string_view text) {
    Bytes bytes;
    if (!Base64Util::TryDecodeBytes(text, bytes)) return std::nullopt;
    return AesUtil::Decrypt(bytes);
}

std::string JsonEncryptUtil::DecryptText(std::string_view /*path*/, std::string_view text, std::string_view /*extra*/) {
    return TryDecryptText(text).value_or(std::string{});
}

// Must call EncryptText, not ChannelEncryptText: the latter comes back to this port and would
// recurse without end.
std::string ChannelCipherPort::Encrypt(const std::string& path, const std::string& text, const std::string& extra) {
    return JsonEncryptUtil::EncryptText(path, text, extra);
}

std::string ChannelCipherPort::Decrypt(const std::string& path, const std::string& text, const std::string& extra) {
    return JsonEncryptUtil::DecryptText(path, text, extra);
}

std::string JsonEncryptUtil::ChannelEncryptText(const std::string& path, const std::string& text,
                                                const std::string& extra) {
    return Port<ChannelCipherPort>::Get().Encrypt(path, text, extra);
}

std::string JsonEncryptUtil::ChannelDecryptText(const std::string& path, const std::string& text,
                                                const std::string& extra) {
    return Port<ChannelCipherPort>::Get().Decrypt(path, text, extra);
}

std::optional<JsonValue> JsonEncryptUtil::ReadFormTextObject(const std::string& path, const std::string& text,
                                                             const std::string& extra) {
    std::string plain = ChannelDecryptText(path, text, extra);
    if (plain.empty()) {
        LogDecryptFail(path);
        return std::nullopt;
    }
    return JsonUtil::ParseObject(plain);
}

bool JsonEncryptUtil::WriteTextToLocalFile(const std::string& path, const std::string& text, const std::string& extra) {
    std::string cipher = ChannelEncryptText(path, text, extra);
    // Empty cipher text counts as failure only when there was something to encipher: "{}" giving
    // "" stops here, before the write, so the existing file stays untouched.
    if (cipher.empty() && !text.empty()) {
        LogUtil::LogError(std::string("[JsonEncryptUtil]WriteTextToLocalFile encrypt Fail: ") + path);
        return false;
    }
    return engine::Files::WriteText(path, cipher);
}

std::optional<std::string> JsonEncryptUtil::ReadLocalFilePlain(const std::string& path, const std::string& extra) {
    auto text = engine::Files::ReadText(engine::FileRoot::Persistent, path);
    // A file that can't be read becomes empty text, so it shares the error branch with a failed
    // decipher. A file holding enciphered empty text also ends there and reads as none.
    std::string plain = text ? ChannelDecryptText(path, *text, extra) : std::string();
    if (plain.empty()) {
        LogUtil::LogError(std::string("[JsonEncryptUtil]ReadFormLocalFile decryptedString Fail: ") + path);
        return std::nullopt;
    }
    return plain;
}

void JsonEncryptUtil::LogDecryptFail(std::string_view path) {
    LogUtil::LogError(std::string("[JsonEncryptUtil]ReadFormText decryptedString Fail: ") + std::string(path));
}

}  // namespace tovrane
