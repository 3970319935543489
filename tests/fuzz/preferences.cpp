// The player's preference record as the login reply carries it, the big-integer coin texts inside
// it, and the decimal text operations: the first byte picks the reader, the rest is its input.
#include <string>

#include "framework/util/JsonUtil.h"
#include "net/prefs/Preferences.h"
#include "services/math/BigDecimal.h"
#include "services/math/BigInteger.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TheEngine();
    if (size == 0) return 0;
    std::string_view rest = fuzz::AsText(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            if (auto record = JsonUtil::FromJson<Preferences>(rest)) {
                (void)JsonUtil::ToJson(*record);
                (void)BigInteger::Parse(record->_coin);
                (void)BigInteger::Parse(record->_acc_coin);
            }
            break;
        }
        case 1: {
            if (auto value = BigInteger::Parse(rest)) (void)value->ToString();
            break;
        }
        default: {
            // Powers are left out: their size grows with the exponent, by design.
            const std::size_t half = rest.size() / 2;
            const std::string_view a = rest.substr(0, half), b = rest.substr(half);
            (void)BigDecimal::Add(a, b);
            (void)BigDecimal::Subtract(a, b);
            (void)BigDecimal::Multiply(a, b);
            (void)BigDecimal::CompareTo(a, b);
            (void)BigDecimal::Round(a, static_cast<int>(b.size() % 40));
            try {
                (void)BigDecimal::Divide(a, b, 20);
                (void)BigDecimal::Modulus(a, b);
            } catch (const BigDecimalDivideByZero&) {
            }
            break;
        }
    }
    return 0;
}
