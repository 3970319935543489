#pragma once
// Matches the device's language against the language columns a table or a strings list offers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

class LangueUtil {
public:
    // The code with "-" read as "_", when the list holds it, else "@" + that code when the list
    // holds that; none otherwise. Each answer is logged.
    static std::optional<std::string> GetLangue(std::string_view code, const std::vector<std::string>& langues);
    // The device language, then its language_region head, then its short code, then the default
    // country; the default country when none matches.
    static std::string ChooseLangue(const std::vector<std::string>& langues);
    // The channel's device language cut at its first "_"; empty without a channel.
    static std::string GetDeviceLangueCode();
};

}  // namespace tovrane
