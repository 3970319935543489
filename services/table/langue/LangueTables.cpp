#include "services/table/langue/LangueTables.h"

namespace tovrane {

namespace {

std::vector<std::string> Columns(bool withMs) {
    std::vector<std::string> columns{"id", "key"};
    for (const auto& language : BaseLangueVOField::Languages()) columns.push_back(language);
    if (withMs) columns.emplace_back(LangueVOField::ms);
    return columns;
}

}  // namespace

const std::vector<std::string>& BaseLangueVOField::Languages() {
    static const std::vector<std::string> languages{"en", "zh", "zh_CN", "es", "fr", "ja", "de", "ru", "pt", "@in", "hi_IN", "vi", "tr", "ar", "pl", "th", "ko", "uk", "ro"};
    return languages;
}

const std::vector<std::string_view>& LangueVOSKey::All() {
    static const std::vector<std::string_view> keys{
        Not_enough_diamonds,
        Can_be_turned_on_again_tomorrow,
        Please_input_correct_code,
        Conditions_not_met,
        You_can_only_enter_the_redemption_store_after_reaching_the_quota,
        ContinuousLogin,
        Use_Function,
        Has_Max_Level,
        Money_Not_Enough,
        You_received_money,
        Please_bind_email,
        Earn_PayPal_Confirm,
        Get_In_Day,
        ExcahngeTimeTips,
        NewPayPal_Condition,
        NewPayPal_Failed,
        NewPayPal_Success,
        Inventory_shortage,
        Not_enough_cash,
        Stock_shortage,
        Day,
        guidance_1,
        guidance_2,
        guidance_3,
        guidance_4,
        guidance_5,
        guidance_9,
        guidance_10,
        guidance_11,
        guidance_12,
        guidance_13,
        guidance_14,
        exchange_sdk1,
        exchange_sdk2,
        exchange_sdk3,
        exchange_sdk4,
        exchange_sdk5,
        exchange_sdk6,
        exchange_sdk7,
        exchange_sdk8,
        exchange_sdk9,
        turntable_1,
        turntable_2,
        turntable_3,
        draw_1,
        draw_2,
        exchange_large1,
        exchange_large2,
        exchange_large3,
        exchange_large4,
        exchange_large5,
        exchange_large6,
        exchange_large7,
        exchange_day1,
        exchange_day2,
        exchange_day3,
        iapexchange_1,
        iapexchange_2,
        iapexchange_3,
        iapexchange_4,
        iapexchange_5,
        exchange_common1,
        exchange_common2,
        exchange_common3,
        exchange_common4,
        exchange_common5,
        exchange_common6,
        exchange_common7,
        exchange_common8,
        exchange_common9,
        exchange_common10,
        invite_1,
        initialization_failed,
        Become_a_VIP,
        Use_VIP_function,
        DOUBLE,
        Receive,
        exchange_tips1,
        not_enough};
    return keys;
}

std::string_view LangueVOModel::DescName() const { return "_Excel/本地配置表/D_多语言通用表_L (动态多语言).xlsx"; }
std::string_view LangueConfigVOModel::DescName() const {
    return "_Excel/本地配置表/D_多语言配置模块表_L (动态多语言) .xlsx";
}
std::string_view LangueGameVOModel::DescName() const { return "_Excel/本地配置表/D_多语言玩法表_L (动态多语言).xlsx"; }

const std::vector<std::string>& LangueVOModel::HeadFields() const {
    static const std::vector<std::string> fields = Columns(true);
    return fields;
}
const std::vector<std::string>& LangueConfigVOModel::HeadFields() const {
    static const std::vector<std::string> fields = Columns(false);
    return fields;
}
const std::vector<std::string>& LangueGameVOModel::HeadFields() const {
    static const std::vector<std::string> fields = Columns(false);
    return fields;
}

}  // namespace tovrane
