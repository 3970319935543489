#pragma once
// The bytes of the server exchange. Text frames carry the JSON text when every server address is
// secure ("wss://"); otherwise the client sends enciphered binary frames. A received binary frame
// tells its form by its first byte: 0 plain UTF-8, 1 a 32-bit little-endian length and one LZ4
// block, any other value L: L filler bytes, then the AES ciphertext (key and vector: AesUtil's
// defaults). Frames are outside input: every length is checked before it is used, and a frame
// that fails answers none with a "[JsonEncryptUtil]" line (the session's parse-failure path).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/JsonProto.h"
#include "framework/util/ByteUtil.h"

namespace tovrane {

class ProtoFrames {
public:
    static constexpr std::string_view kFillerAlphabet = "0123456789qwertyuiopasdfghjklzxcvbnm";
    static constexpr std::uint8_t kPlainMarker = 0;
    static constexpr std::uint8_t kLz4Marker = 1;
    static constexpr std::size_t kPlainLimit = 128;

    // True when there is at least one address and all of them start with "wss://".
    static bool UseTextFrames(const std::vector<std::string>& urls);

    // Byte L = (name length + package id length) mod 256, L filler characters, the ciphertext.
    static std::optional<Bytes> EncryptJsonProto(const BaseJsonProto& message);
    static std::optional<Bytes> EncryptText(std::string_view name, std::string_view text);

    // Texts up to 128 bytes plain, longer ones compressed (plain again if compressing fails).
    static std::optional<Bytes> NoEncryptLZ4JsonProto(const BaseJsonProto& message);
    static Bytes NoEncryptLZ4Text(std::string_view text);

    static std::string DecodePlain(ByteSpan frame);
    static std::optional<std::string> DecompressLZ4JsonProto(ByteSpan frame);
    static std::optional<std::string> DecryptJsonProto(ByteSpan frame);

    // Any received binary frame, by its first byte.
    static std::optional<std::string> DecodeBinary(ByteSpan frame);
};

}  // namespace tovrane
