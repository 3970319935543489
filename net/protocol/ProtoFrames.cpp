/*
 * Builds and opens the binary frames of the server exchange. Going out, a record becomes JSON
 * through ProtoCodec and is then either enciphered behind filler bytes or sent plain or as an LZ4
 * block; coming in, DecodeBinary picks the matching decoder and gives back text for ProtoCodec to
 * read. Packing and unpacking LZ4 share the one buffer of Lz4Util, so each result is copied into
 * its own Bytes or string before another call can overwrite it.
 */
#include "net/protocol/ProtoFrames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/util/AesUtil.h"
#include "net/protocol/Lz4Util.h"
#include "net/protocol/ProtoCodec.h"
#include "platform/engine/Random.h"

namespace tovrane {

namespace {
constexpr std::size_t kLz4Header = 4;

// Shifting an unsigned copy puts the lowest byte first whatever the host's byte order: 300 (0x12C)
// goes out as 2C 01 00 00.
void PutInt32Le(Bytes& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

// Does no range check: the caller must know that bytes at to at + 3 exist.
std::int32_t GetInt32Le(ByteSpan bytes, std::size_t at) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::string TextOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void LogLz4Fail(std::string_view why) {
    LogUtil::LogErrorFormat("[JsonEncryptUtil]DecompressLZ4JsonProto Fail! {0}", why);
}
}  // namespace

bool ProtoFrames::UseTextFrames(const std::vector<std::string>& urls) {
    // all_of is true for an empty list, so without this line having no address would select text
    // frames.
    if (urls.empty()) return false;
    return std::all_of(urls.begin(), urls.end(), [](const std::string& url) { return url.starts_with("wss://"); });
}

std::optional<Bytes> ProtoFrames::EncryptJsonProto(const BaseJsonProto& message) {
    auto text = ProtoCodec::ToJsonText(message);
    if (!text) return std::nullopt;
    return EncryptText(message.type, *text);
}

std::optional<Bytes> ProtoFrames::EncryptText(std::string_view name, std::string_view text) {
    auto cipher = AesUtil::Encrypt(text);
    if (!cipher) return std::nullopt;
    // The count has to fit the single byte in front, hence the modulo. "C2S_heartbeat" has 13
    // characters; with a package id of 20 the filler is 33 bytes and the cipher starts at index
    // 34.
    const std::size_t filler = (name.size() + AppSetting::PackageId.size()) % 256;
    Bytes frame;
    frame.reserve(1 + filler + cipher->size());
    frame.push_back(static_cast<std::uint8_t>(filler));
    for (std::size_t i = 0; i < filler; ++i) {
        // Rounding up maps 0.5 to 18, the letter 'o', and anything above 35/36 to 36, one past the
        // 36-character alphabet; the clamp turns that into 35, the final 'm'.
        const auto index = static_cast<int>(std::ceil(engine::Random::value() * 36.0f));
        frame.push_back(static_cast<std::uint8_t>(kFillerAlphabet[static_cast<std::size_t>(std::clamp(index, 0, 35))]));
    }
    frame.insert(frame.end(), cipher->begin(), cipher->end());
    return frame;
}

std::optional<Bytes> ProtoFrames::NoEncryptLZ4JsonProto(const BaseJsonProto& message) {
    auto text = ProtoCodec::ToJsonText(message);
    if (!text) return std::nullopt;
    return NoEncryptLZ4Text(*text);
}

Bytes ProtoFrames::NoEncryptLZ4Text(std::string_view text) {
    const ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    Bytes frame;
    // Exactly 128 bytes still go plain. Texts larger than the shared buffer go plain too, because
    // DecompressFixed refuses a declared length above kBufferSize.
    if (bytes.size() > kPlainLimit && bytes.size() <= Lz4Util::kBufferSize) {
        const int compressed = Lz4Util::CompressFixed(bytes);
        if (compressed >= 1) {
            frame.reserve(1 + kLz4Header + static_cast<std::size_t>(compressed));
            frame.push_back(kLz4Marker);
            // This is the length of the text, not of the block: the decoder uses it as its output
            // capacity and demands that the block fill it exactly.
            PutInt32Le(frame, static_cast<std::int32_t>(bytes.size()));
            frame.insert(frame.end(), Lz4Util::Buffer(), Lz4Util::Buffer() + compressed);
            return frame;
        }
        LogUtil::LogError("[JsonEncryptUtil]NoEncryptLZ4JsonProto Fail!");
    }
    frame.reserve(1 + bytes.size());
    frame.push_back(kPlainMarker);
    frame.insert(frame.end(), bytes.begin(), bytes.end());
    return frame;
}

std::string ProtoFrames::DecodePlain(ByteSpan frame) {
    if (frame.empty()) return {};
    // The first byte is dropped without being looked at, so the caller picks this form. A frame of
    // the marker alone gives an empty text.
    return TextOf(frame.data() + 1, frame.size() - 1);
}

std::optional<std::string> ProtoFrames::DecompressLZ4JsonProto(ByteSpan frame) {
    // Five bytes are the least that hold the marker and the length; GetInt32Le relies on this
    // check.
    if (frame.size() < 1 + kLz4Header) {
        LogLz4Fail("frame too short");
        return std::nullopt;
    }
    const std::int32_t declared = GetInt32Le(frame, 1);
    // Offset 1 skips the marker and the header length skips the four length bytes, so the block is
    // read from index 5. A declared length of zero or less, or above kBufferSize, comes back
    // negative.
    const int decoded = Lz4Util::DecompressFixed(frame, 1, kLz4Header, declared);
    if (decoded <= 0) {
        LogLz4Fail("bad length or block");
        return std::nullopt;
    }
    return TextOf(Lz4Util::Buffer(), static_cast<std::size_t>(decoded));
}

std::optional<std::string> ProtoFrames::DecryptJsonProto(ByteSpan frame) {
    if (frame.empty()) {
        LogUtil::LogError("[JsonEncryptUtil]DecryptJsonProto Fail! empty frame");
        return std::nullopt;
    }
    const std::size_t skip = 1 + static_cast<std::size_t>(frame[0]);
    // The size comparison must come first, as the unsigned subtraction would wrap for a shorter
    // frame. With filler 33, skip is 34: a frame of 66 bytes leaves 32, two AES blocks, and
    // passes, while 70 leaves 36 and is refused. A frame with no ciphertext behind the filler is
    // refused as well.
    if (frame.size() <= skip || (frame.size() - skip) % AesUtil::kBlockSize != 0) {
        LogUtil::LogErrorFormat("[JsonEncryptUtil]DecryptJsonProto Fail! frame of {0} bytes, filler {1}",
                                frame.size(), static_cast<int>(frame[0]));
        return std::nullopt;
    }
    auto text = AesUtil::Decrypt(frame.subspan(skip));
    if (!text) LogUtil::LogError("[JsonEncryptUtil]DecryptJsonProto Fail!");
    return text;
}

std::optional<std::string> ProtoFrames::DecodeBinary(ByteSpan frame) {
    if (frame.empty()) {
        LogUtil::LogError("[JsonEncryptUtil]Empty frame");
        return std::nullopt;
    }
    switch (frame[0]) {
        case kPlainMarker:
            return DecodePlain(frame);
        case kLz4Marker:
            return DecompressLZ4JsonProto(frame);
        default:
            return DecryptJsonProto(frame);
    }
}

}  // namespace tovrane
