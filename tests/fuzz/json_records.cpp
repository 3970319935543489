// Server and native records read from JSON text: the first byte picks the record type, the rest is
// the text. What reads must write a text that reads back to the same record and writes the same.
#include <cstdlib>

#include "channel/core/ChannelRecords.h"
#include "framework/util/JsonUtil.h"
#include "tests/framework/util/JsonTestRecords.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

namespace {

template <typename T>
concept Comparable = requires(const T& a) { a == a; };

template <typename T>
void RoundTrip(std::string_view text) {
    auto record = JsonUtil::FromJson<T>(text);
    if (!record) return;
    const std::string written = JsonUtil::ToJson(*record);
    auto again = JsonUtil::FromJson<T>(written);
    if (!again) std::abort();
    if (JsonUtil::ToJson(*again) != written) std::abort();
    if constexpr (Comparable<T>) {
        if (!(*again == *record)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TheEngine();
    if (size == 0) return 0;
    const auto text = fuzz::AsText(data + 1, size - 1);
    switch (data[0] % 10) {
        case 0: RoundTrip<jsontest::AllKinds>(text); break;
        case 1: RoundTrip<jsontest::Holder>(text); break;
        case 2: RoundTrip<jsontest::Node>(text); break;
        case 3: RoundTrip<jsontest::LoginMsg>(text); break;
        case 4: RoundTrip<jsontest::Started>(text); break;
        case 5: RoundTrip<channel::FirebaseUserInfo>(text); break;
        case 6: RoundTrip<channel::PurchaseData>(text); break;
        case 7: RoundTrip<channel::IapPurchaseData>(text); break;
        case 8: RoundTrip<channel::PurchaseIAPItem>(text); break;
        default: RoundTrip<channel::ProductDetailsData>(text); break;
    }
    return 0;
}
