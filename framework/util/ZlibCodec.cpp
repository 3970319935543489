/*
 * Runs zlib over the input in pieces, collecting the output through a stack buffer. The text
 * versions add Base64 around this: CompressText encodes what Compress gives, and DecompressText
 * decodes before inflating under the default size limit. Failures in Compress and Decompress
 * return empty bytes, just as empty input does, so only the log tells them apart.
 */
#include "framework/util/ZlibCodec.h"

#include <zlib.h>

#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/util/Base64Util.h"

namespace tovrane {

namespace {

// Size of both the input pieces and the stack buffer; it must fit zlib's uInt, as the casts below
// rely on it.
constexpr std::size_t kChunk = 10000;

// zlib leaves msg null for some failures; zError then gives the general text for the code.
const char* Reason(const z_stream& z, int code) { return z.msg ? z.msg : zError(code); }

}  // namespace

Bytes ZlibCodec::Compress(ByteSpan bytes, int level) {
    if (bytes.empty()) return {};
    z_stream z{};
    int code = deflateInit(&z, level);
    if (code != Z_OK) {
        LogUtil::LogErrorFormat("[ZlibCodec]Compress level {0}: {1}", level, Reason(z, code));
        return {};
    }
    Bytes out;
    std::uint8_t chunk[kChunk];
    std::size_t offset = 0;
    do {
        std::size_t take = std::min(kChunk, bytes.size() - offset);
        z.next_in = const_cast<Bytef*>(bytes.data() + offset);
        z.avail_in = static_cast<uInt>(take);
        offset += take;
        // Only the last piece may finish the stream: 25,000 bytes go in as 10,000, 10,000 and
        // 5,000, the third with Z_FINISH.
        int flush = offset == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        // A full buffer means deflate may hold more output; space left over means the piece is
        // used up and next_in can move on.
        do {
            z.next_out = chunk;
            z.avail_out = kChunk;
            code = deflate(&z, flush);
            out.insert(out.end(), chunk, chunk + (kChunk - z.avail_out));
        } while (z.avail_out == 0);
    } while (offset < bytes.size());
    deflateEnd(&z);
    if (code != Z_STREAM_END) {
        LogUtil::LogErrorFormat("[ZlibCodec]Compress: {0}", zError(code));
        return {};
    }
    return out;
}

Bytes ZlibCodec::Decompress(ByteSpan bytes, std::size_t maxBytes) {
    if (bytes.empty()) return {};
    z_stream z{};
    int code = inflateInit(&z);
    if (code != Z_OK) {
        LogUtil::LogErrorFormat("[ZlibCodec]Decompress: {0}", Reason(z, code));
        return {};
    }
    Bytes out;
    std::uint8_t chunk[kChunk];
    std::size_t offset = 0;
    code = Z_OK;
    while (code != Z_STREAM_END) {
        if (z.avail_in == 0) {
            if (offset == bytes.size()) break;
            std::size_t take = std::min(kChunk, bytes.size() - offset);
            z.next_in = const_cast<Bytef*>(bytes.data() + offset);
            z.avail_in = static_cast<uInt>(take);
            offset += take;
        }
        z.next_out = chunk;
        z.avail_out = kChunk;
        code = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR only means no progress was possible with this input and space, so the loop
        // goes on.
        if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR) {
            LogUtil::LogErrorFormat("[ZlibCodec]Decompress: {0}", Reason(z, code));
            inflateEnd(&z);
            return {};
        }
        out.insert(out.end(), chunk, chunk + (kChunk - z.avail_out));
        // Checked after each chunk, so out passes the limit by at most kChunk bytes.
        if (out.size() > maxBytes) {
            LogUtil::LogErrorFormat("[ZlibCodec]Decompress: more than {0} bytes", maxBytes);
            inflateEnd(&z);
            return {};
        }
    }
    inflateEnd(&z);
    if (code != Z_STREAM_END) {
        LogUtil::LogError("[ZlibCodec]Decompress: the stream ends before its end mark");
        return {};
    }
    return out;
}

std::string ZlibCodec::CompressText(std::string_view text, int level) {
    return Base64Util::EncodeBytes(Compress(ByteUtil::ToBytes(text), level));
}

std::string ZlibCodec::DecompressText(std::string_view base64) {
    Bytes compressed;
    if (!Base64Util::TryDecodeBytes(base64, compressed)) return {};
    return BytesToText(Decompress(compressed));
}

std::string ZlibCodec::BytesToText(ByteSpan bytes) { return ByteUtil::ToText(bytes); }

}  // namespace tovrane
