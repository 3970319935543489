// The frame decoder and the envelope reader on arbitrary bytes: as a binary frame (each form by
// its first byte), and the result, or the bytes themselves, as a server text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/util/AesUtil.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoFrames.h"
#include "net/protocol/ProtoRegistry.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrane;
    static const bool ready = [] {
        fuzz::TheEngine();
        AesUtil::Key = "FuzzKey012345678";
        AesUtil::Iv = "FuzzIvABCDEFGHIJ";
        ProtoCodec::logEnabled = false;
        ProtoRegistry::RegisterAll();
        return true;
    }();
    (void)ready;
    const std::span<const std::uint8_t> frame(data, size);
    if (auto text = ProtoFrames::DecodeBinary(frame)) (void)ProtoCodec::ReadServerText(*text);
    (void)ProtoCodec::ReadServerText(fuzz::AsText(data, size));
    return 0;
}
