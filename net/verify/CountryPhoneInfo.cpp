/*
 * Holds a built-in table of country calling codes and uses it to recognise, format and check phone
 * numbers. PhoneInputState::OnChanged is the typing path: Detect finds the country from the
 * leading digits, SeparatorFor looks up a mark for the new length, and the text comes back with
 * the mark put in. The separator rules count the characters of the whole text, including a leading
 * plus and marks added earlier, so the returned text has to be what the next call builds on.
 */
#include "net/verify/CountryPhoneInfo.h"

#include <algorithm>
#include <regex>

#include "framework/text/StringUtil.h"

namespace tovrane {

namespace {

// Ordered by the two-letter code; ITU-T E.164 calling codes (North American plan countries all "1").
constexpr std::string_view kCountries =
    "376:AD:Andorra|971:AE:United Arab Emirates|93:AF:Afghanistan|1:AG:Antigua and Barbuda|"
    "1:AI:Anguilla|355:AL:Albania|374:AM:Armenia|244:AO:Angola|54:AR:Argentina|1:AS:American Samoa|"
    "43:AT:Austria|61:AU:Australia|297:AW:Aruba|994:AZ:Azerbaijan|387:BA:Bosnia and Herzegovina|"
    "1:BB:Barbados|880:BD:Bangladesh|32:BE:Belgium|226:BF:Burkina Faso|359:BG:Bulgaria|"
    "973:BH:Bahrain|257:BI:Burundi|229:BJ:Benin|1:BM:Bermuda|673:BN:Brunei|591:BO:Bolivia|"
    "599:BQ:Caribbean Netherlands|55:BR:Brazil|1:BS:Bahamas|975:BT:Bhutan|267:BW:Botswana|"
    "375:BY:Belarus|501:BZ:Belize|1:CA:Canada|243:CD:Democratic Republic of the Congo|"
    "236:CF:Central African Republic|242:CG:Republic of the Congo|41:CH:Switzerland|"
    "225:CI:Ivory Coast|682:CK:Cook Islands|56:CL:Chile|237:CM:Cameroon|86:CN:China|57:CO:Colombia|"
    "506:CR:Costa Rica|53:CU:Cuba|238:CV:Cape Verde|599:CW:Curacao|357:CY:Cyprus|"
    "420:CZ:Czech Republic|49:DE:Germany|253:DJ:Djibouti|45:DK:Denmark|1:DM:Dominica|"
    "1:DO:Dominican Republic|213:DZ:Algeria|593:EC:Ecuador|372:EE:Estonia|20:EG:Egypt|"
    "212:EH:Western Sahara|291:ER:Eritrea|34:ES:Spain|251:ET:Ethiopia|358:FI:Finland|679:FJ:Fiji|"
    "500:FK:Falkland Islands|691:FM:Micronesia|298:FO:Faroe Islands|33:FR:France|241:GA:Gabon|"
    "44:GB:United Kingdom|1:GD:Grenada|995:GE:Georgia|594:GF:French Guiana|44:GG:Guernsey|"
    "233:GH:Ghana|350:GI:Gibraltar|299:GL:Greenland|220:GM:Gambia|224:GN:Guinea|590:GP:Guadeloupe|"
    "240:GQ:Equatorial Guinea|30:GR:Greece|502:GT:Guatemala|1:GU:Guam|245:GW:Guinea-Bissau|"
    "592:GY:Guyana|852:HK:Hong Kong|504:HN:Honduras|385:HR:Croatia|509:HT:Haiti|36:HU:Hungary|"
    "62:ID:Indonesia|353:IE:Ireland|972:IL:Israel|44:IM:Isle of Man|91:IN:India|"
    "246:IO:British Indian Ocean Territory|964:IQ:Iraq|98:IR:Iran|354:IS:Iceland|39:IT:Italy|"
    "44:JE:Jersey|1:JM:Jamaica|962:JO:Jordan|81:JP:Japan|254:KE:Kenya|996:KG:Kyrgyzstan|"
    "855:KH:Cambodia|686:KI:Kiribati|269:KM:Comoros|1:KN:Saint Kitts and Nevis|850:KP:North Korea|"
    "82:KR:South Korea|965:KW:Kuwait|1:KY:Cayman Islands|7:KZ:Kazakhstan|856:LA:Laos|961:LB:Lebanon|"
    "1:LC:Saint Lucia|423:LI:Liechtenstein|94:LK:Sri Lanka|231:LR:Liberia|266:LS:Lesotho|"
    "370:LT:Lithuania|352:LU:Luxembourg|371:LV:Latvia|218:LY:Libya|212:MA:Morocco|377:MC:Monaco|"
    "373:MD:Moldova|382:ME:Montenegro|261:MG:Madagascar|692:MH:Marshall Islands|"
    "389:MK:North Macedonia|223:ML:Mali|95:MM:Myanmar|976:MN:Mongolia|853:MO:Macau|"
    "1:MP:Northern Mariana Islands|596:MQ:Martinique|222:MR:Mauritania|1:MS:Montserrat|356:MT:Malta|"
    "230:MU:Mauritius|960:MV:Maldives|265:MW:Malawi|52:MX:Mexico|60:MY:Malaysia|258:MZ:Mozambique|"
    "264:NA:Namibia|687:NC:New Caledonia|227:NE:Niger|672:NF:Norfolk Island|234:NG:Nigeria|"
    "505:NI:Nicaragua|31:NL:Netherlands|47:NO:Norway|977:NP:Nepal|674:NR:Nauru|683:NU:Niue|"
    "64:NZ:New Zealand|968:OM:Oman|507:PA:Panama|51:PE:Peru|689:PF:French Polynesia|"
    "675:PG:Papua New Guinea|63:PH:Philippines|92:PK:Pakistan|48:PL:Poland|"
    "508:PM:Saint Pierre and Miquelon|1:PR:Puerto Rico|970:PS:Palestine|351:PT:Portugal|680:PW:Palau|"
    "595:PY:Paraguay|974:QA:Qatar|262:RE:Reunion|40:RO:Romania|381:RS:Serbia|7:RU:Russia|"
    "250:RW:Rwanda|966:SA:Saudi Arabia|677:SB:Solomon Islands|248:SC:Seychelles|249:SD:Sudan|"
    "46:SE:Sweden|65:SG:Singapore|290:SH:Saint Helena|386:SI:Slovenia|421:SK:Slovakia|"
    "232:SL:Sierra Leone|378:SM:San Marino|221:SN:Senegal|252:SO:Somalia|597:SR:Suriname|"
    "211:SS:South Sudan|239:ST:Sao Tome and Principe|503:SV:El Salvador|1:SX:Sint Maarten|"
    "963:SY:Syria|268:SZ:Eswatini|1:TC:Turks and Caicos Islands|235:TD:Chad|228:TG:Togo|"
    "66:TH:Thailand|992:TJ:Tajikistan|690:TK:Tokelau|670:TL:East Timor|993:TM:Turkmenistan|"
    "216:TN:Tunisia|676:TO:Tonga|90:TR:Turkey|1:TT:Trinidad and Tobago|688:TV:Tuvalu|886:TW:Taiwan|"
    "255:TZ:Tanzania|380:UA:Ukraine|256:UG:Uganda|1:US:United States|598:UY:Uruguay|"
    "998:UZ:Uzbekistan|1:VC:Saint Vincent and the Grenadines|58:VE:Venezuela|"
    "1:VG:British Virgin Islands|1:VI:U.S. Virgin Islands|84:VN:Vietnam|678:VU:Vanuatu|"
    "681:WF:Wallis and Futuna|685:WS:Samoa|383:XK:Kosovo|967:YE:Yemen|262:YT:Mayotte|"
    "27:ZA:South Africa|260:ZM:Zambia|263:ZW:Zimbabwe";

// One rule: when a text for dialCode has grown to length characters, mark goes in at the
// zero-based position.
struct Separator {
    std::string_view dialCode;
    std::size_t length;
    std::size_t position;
    char mark;
};
// The lengths fit text that begins with a plus and keeps its earlier marks. In each row position
// is length minus 1, so the mark lands before the last character. For code 86, "+861" becomes "+86
// 1", "+86 1381" becomes "+86 138 1", and "+86 138 12345" becomes "+86 138 1234 5". Adding or
// removing a row shifts the lengths that later rows of the same code need.
constexpr Separator kSeparators[] = {
    {"86", 4, 3, ' '},  {"86", 8, 7, ' '},  {"86", 13, 12, ' '}, {"1", 3, 2, ' '},   {"1", 7, 6, '-'},
    {"1", 11, 10, '-'}, {"62", 4, 3, ' '},  {"62", 8, 7, '-'},   {"62", 12, 11, '-'}, {"55", 4, 3, ' '},
    {"55", 7, 6, ' '},  {"55", 12, 11, '-'},
};


}  // namespace

std::vector<CountryPhoneInfo> CountryPhoneTable::GetCountryList() {
    std::vector<CountryPhoneInfo> list;
    std::string_view rest = kCountries;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        // The last entry has no bar after it, so rest becomes empty and the loop ends.
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        if (entry.empty()) break;
        const std::size_t first = entry.find(':');
        // For "376:AD:Andorra" the colons are at 3 and 6, which gives "376", "AD" and "Andorra".
        const std::size_t second = first == std::string_view::npos ? first : entry.find(':', first + 1);
        // A malformed entry ends the parsing; the entries read before it are kept.
        if (second == std::string_view::npos) break;
        list.push_back({std::string(entry.substr(0, first)), std::string(entry.substr(first + 1, second - first - 1)),
                        std::string(entry.substr(second + 1))});
    }
    return list;
}

std::optional<CountryPhoneInfo> CountryPhoneTable::getCountryPhoneInfo(std::string_view countryShortName) {
    for (CountryPhoneInfo& info : GetCountryList()) {
        // The list is built for this call alone, so the entry can be moved out of it. The
        // comparison is case-sensitive: "AD" matches, "ad" does not.
        if (info.shortName == countryShortName) return std::move(info);
    }
    return std::nullopt;
}

std::optional<CountryPhoneInfo> CountryPhoneTable::Detect(std::string_view input) {
    std::string digits;
    for (char c : input) {
        // Plus signs are dropped wherever they stand, while spaces and hyphens stay: "+86 138"
        // becomes "86 138".
        if (c != '+') digits += c;
    }
    const std::string s(StringUtil::Trim(digits));
    if (s.empty()) return std::nullopt;
    for (CountryPhoneInfo& info : GetCountryList()) {
        // A text shorter than a prefix is compared as far as it goes.
        for (std::size_t n = 1; n <= 3; ++n) {
            // "44 20" fails at one character and matches "44" at two. Countries that share a code
            // resolve to the first in table order, so a text starting with 1 gives AG.
            if (s.substr(0, n) == info.dialCode) return std::move(info);
        }
    }
    return std::nullopt;
}

std::optional<std::pair<std::size_t, char>> CountryPhoneTable::SeparatorFor(std::string_view dialCode,
                                                                            std::size_t length) {
    for (const Separator& s : kSeparators) {
        // The length must match exactly, so a text that jumps past a listed length, as in a paste,
        // gets no mark for it.
        if (s.dialCode == dialCode && s.length == length) return std::pair{s.position, s.mark};
    }
    return std::nullopt;
}

std::optional<std::string> CountryPhoneTable::Sendable(std::string_view input) {
    std::string compact;
    for (char c : input) {
        if (c != ' ' && c != '-') compact += c;
    }
    compact = std::string(StringUtil::Trim(compact));
    // The whole text must be optional plus signs, one to four digits that may have brackets around
    // them, then digits, dots, slashes or whitespace. "+1 202-555-0100" comes back as
    // "+12025550100"; empty text fails because a digit is required. The pattern is static, so it
    // is compiled once.
    static const std::regex pattern(R"(^[+]*[(]{0,1}[0-9]{1,4}[)]{0,1}[-\s\./0-9]*$)");
    if (!std::regex_match(compact, pattern)) return std::nullopt;
    return compact;
}

std::size_t CountryPhoneTable::ScrollIndexOf(const std::vector<CountryPhoneInfo>& list, std::string_view dialCode) {
    std::size_t n = 0;
    while (n < list.size() && list[n].dialCode != dialCode) ++n;
    // For a shared code this is the first match; with no match it equals list.size(), which
    // callers must not use as an index.
    return n;
}

std::string PhoneInputState::OnChanged(std::string text, bool deleting, bool* countryChanged) {
    auto found = CountryPhoneTable::Detect(text);
    // Set to true whenever a country is detected, even the same one as before.
    if (countryChanged != nullptr) *countryChanged = found.has_value();
    autoFormat = found.has_value();
    // Without a match the earlier country stays selected, but autoFormat is off and no mark is
    // added.
    if (found) selected = std::move(found);
    // Marks go in only while the text grows; otherwise deleting back to a listed length would put
    // the mark straight back.
    if (text.size() > lastLength && autoFormat && !deleting && selected) {
        if (auto separator = CountryPhoneTable::SeparatorFor(selected->dialCode, text.size())) {
            text.insert(std::min(separator->first, text.size()), 1, separator->second);
        }
    }
    // Measured after the insertion, so the next call compares with the text as returned: "+861"
    // stores 5, not 4.
    lastLength = text.size();
    return text;
}

}  // namespace tovrane
