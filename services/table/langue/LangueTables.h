#pragma once
// The language tables: one text per row, named by its key, one column per language. "Langue" is
// the table the text lookup reads (by key and column, through its raw rows); "LangueConfig" and
// "LangueGame" are loaded and indexed the same way.
#include <string>
#include <string_view>
#include <vector>

#include "services/table/BaseVOModel.h"

namespace tovrane {

// The language columns, in table order. The Indonesian column is "@in" in the documents; its row
// member is `in`.
struct BaseLangueVOField {
    static constexpr std::string_view en = "en";
    static constexpr std::string_view zh = "zh";
    static constexpr std::string_view zh_CN = "zh_CN";
    static constexpr std::string_view es = "es";
    static constexpr std::string_view fr = "fr";
    static constexpr std::string_view ja = "ja";
    static constexpr std::string_view de = "de";
    static constexpr std::string_view ru = "ru";
    static constexpr std::string_view pt = "pt";
    static constexpr std::string_view in = "@in";
    static constexpr std::string_view hi_IN = "hi_IN";
    static constexpr std::string_view vi = "vi";
    static constexpr std::string_view tr = "tr";
    static constexpr std::string_view ar = "ar";
    static constexpr std::string_view pl = "pl";
    static constexpr std::string_view th = "th";
    static constexpr std::string_view ko = "ko";
    static constexpr std::string_view uk = "uk";
    static constexpr std::string_view ro = "ro";
    static const std::vector<std::string>& Languages();
};

struct BaseLangueVO : BaseVO {
    std::string en, zh, zh_CN, es, fr, ja, de, ru, pt, in, hi_IN, vi, tr, ar, pl, th, ko, uk, ro;
};

// The fields by JSON name ("@in" for `in`), after the base row's.
constexpr auto TovraneJsonFields(std::type_identity<BaseLangueVO>) {
    return std::tuple_cat(TovraneJsonFields(std::type_identity<BaseVO>{}),
                          std::make_tuple(
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"en", &BaseLangueVO::en},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"zh", &BaseLangueVO::zh},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"zh_CN", &BaseLangueVO::zh_CN},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"es", &BaseLangueVO::es},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"fr", &BaseLangueVO::fr},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"ja", &BaseLangueVO::ja},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"de", &BaseLangueVO::de},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"ru", &BaseLangueVO::ru},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"pt", &BaseLangueVO::pt},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"@in", &BaseLangueVO::in},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"hi_IN", &BaseLangueVO::hi_IN},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"vi", &BaseLangueVO::vi},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"tr", &BaseLangueVO::tr},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"ar", &BaseLangueVO::ar},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"pl", &BaseLangueVO::pl},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"th", &BaseLangueVO::th},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"ko", &BaseLangueVO::ko},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"uk", &BaseLangueVO::uk},
                              ::tovrane::JsonField<BaseLangueVO, std::string>{"ro", &BaseLangueVO::ro}));
}
TOVRANE_JSON_HOOKS_(BaseLangueVO)

struct LangueVOField : BaseLangueVOField {
    static constexpr std::string_view ms = "ms";
};

struct LangueVO : BaseLangueVO {
    std::string ms;
};
TOVRANE_JSON_RECORD_DERIVED(LangueVO, BaseLangueVO, ms)

struct LangueConfigVO : BaseLangueVO {};
TOVRANE_JSON_RECORD_DERIVED(LangueConfigVO, BaseLangueVO)

struct LangueGameVO : BaseLangueVO {};
TOVRANE_JSON_RECORD_DERIVED(LangueGameVO, BaseLangueVO)

// Keys of "Langue" rows the code looks up; each constant's name is its text with blanks made "_".
struct LangueVOSKey {
    static constexpr std::string_view Not_enough_diamonds = "Not enough diamonds";
    static constexpr std::string_view Can_be_turned_on_again_tomorrow = "Can be turned on again tomorrow";
    static constexpr std::string_view Please_input_correct_code = "Please input correct code";
    static constexpr std::string_view Conditions_not_met = "Conditions not met";
    static constexpr std::string_view You_can_only_enter_the_redemption_store_after_reaching_the_quota = "You can only enter the redemption store after reaching the quota";
    static constexpr std::string_view ContinuousLogin = "ContinuousLogin";
    static constexpr std::string_view Use_Function = "Use Function";
    static constexpr std::string_view Has_Max_Level = "Has Max Level";
    static constexpr std::string_view Money_Not_Enough = "Money Not Enough";
    static constexpr std::string_view You_received_money = "You_received_money";
    static constexpr std::string_view Please_bind_email = "Please bind email";
    static constexpr std::string_view Earn_PayPal_Confirm = "Earn PayPal Confirm";
    static constexpr std::string_view Get_In_Day = "Get In Day";
    static constexpr std::string_view ExcahngeTimeTips = "ExcahngeTimeTips";
    static constexpr std::string_view NewPayPal_Condition = "NewPayPal_Condition";
    static constexpr std::string_view NewPayPal_Failed = "NewPayPal_Failed";
    static constexpr std::string_view NewPayPal_Success = "NewPayPal_Success";
    static constexpr std::string_view Inventory_shortage = "Inventory shortage";
    static constexpr std::string_view Not_enough_cash = "Not enough cash";
    static constexpr std::string_view Stock_shortage = "Stock shortage";
    static constexpr std::string_view Day = "Day";
    static constexpr std::string_view guidance_1 = "guidance_1";
    static constexpr std::string_view guidance_2 = "guidance_2";
    static constexpr std::string_view guidance_3 = "guidance_3";
    static constexpr std::string_view guidance_4 = "guidance_4";
    static constexpr std::string_view guidance_5 = "guidance_5";
    static constexpr std::string_view guidance_9 = "guidance_9";
    static constexpr std::string_view guidance_10 = "guidance_10";
    static constexpr std::string_view guidance_11 = "guidance_11";
    static constexpr std::string_view guidance_12 = "guidance_12";
    static constexpr std::string_view guidance_13 = "guidance_13";
    static constexpr std::string_view guidance_14 = "guidance_14";
    static constexpr std::string_view exchange_sdk1 = "exchange_sdk1";
    static constexpr std::string_view exchange_sdk2 = "exchange_sdk2";
    static constexpr std::string_view exchange_sdk3 = "exchange_sdk3";
    static constexpr std::string_view exchange_sdk4 = "exchange_sdk4";
    static constexpr std::string_view exchange_sdk5 = "exchange_sdk5";
    static constexpr std::string_view exchange_sdk6 = "exchange_sdk6";
    static constexpr std::string_view exchange_sdk7 = "exchange_sdk7";
    static constexpr std::string_view exchange_sdk8 = "exchange_sdk8";
    static constexpr std::string_view exchange_sdk9 = "exchange_sdk9";
    static constexpr std::string_view turntable_1 = "turntable_1";
    static constexpr std::string_view turntable_2 = "turntable_2";
    static constexpr std::string_view turntable_3 = "turntable_3";
    static constexpr std::string_view draw_1 = "draw_1";
    static constexpr std::string_view draw_2 = "draw_2";
    static constexpr std::string_view exchange_large1 = "exchange_large1";
    static constexpr std::string_view exchange_large2 = "exchange_large2";
    static constexpr std::string_view exchange_large3 = "exchange_large3";
    static constexpr std::string_view exchange_large4 = "exchange_large4";
    static constexpr std::string_view exchange_large5 = "exchange_large5";
    static constexpr std::string_view exchange_large6 = "exchange_large6";
    static constexpr std::string_view exchange_large7 = "exchange_large7";
    static constexpr std::string_view exchange_day1 = "exchange_day1";
    static constexpr std::string_view exchange_day2 = "exchange_day2";
    static constexpr std::string_view exchange_day3 = "exchange_day3";
    static constexpr std::string_view iapexchange_1 = "iapexchange_1";
    static constexpr std::string_view iapexchange_2 = "iapexchange_2";
    static constexpr std::string_view iapexchange_3 = "iapexchange_3";
    static constexpr std::string_view iapexchange_4 = "iapexchange_4";
    static constexpr std::string_view iapexchange_5 = "iapexchange_5";
    static constexpr std::string_view exchange_common1 = "exchange_common1";
    static constexpr std::string_view exchange_common2 = "exchange_common2";
    static constexpr std::string_view exchange_common3 = "exchange_common3";
    static constexpr std::string_view exchange_common4 = "exchange_common4";
    static constexpr std::string_view exchange_common5 = "exchange_common5";
    static constexpr std::string_view exchange_common6 = "exchange_common6";
    static constexpr std::string_view exchange_common7 = "exchange_common7";
    static constexpr std::string_view exchange_common8 = "exchange_common8";
    static constexpr std::string_view exchange_common9 = "exchange_common9";
    static constexpr std::string_view exchange_common10 = "exchange_common10";
    static constexpr std::string_view invite_1 = "invite_1";
    static constexpr std::string_view initialization_failed = "initialization failed";
    static constexpr std::string_view Become_a_VIP = "Become_a_VIP";
    static constexpr std::string_view Use_VIP_function = "Use_VIP_function";
    static constexpr std::string_view DOUBLE = "DOUBLE";
    static constexpr std::string_view Receive = "Receive";
    static constexpr std::string_view exchange_tips1 = "exchange_tips1";
    static constexpr std::string_view not_enough = "not_enough";
    static const std::vector<std::string_view>& All();
};

struct LangueGameVOSKey {
    static constexpr std::string_view shortage = "shortage";
    static constexpr std::string_view scratches = "scratches";
    static constexpr std::string_view siginInfo = "siginInfo";
};

// The three tables share their shape; only the name, the source and the columns differ.
template <class Model, class VO>
class BaseLangueVOModel : public BaseVOModel<Model, VO> {
public:
    std::string_view FileName() const override { return "Local"; }
    std::string_view BaseVOName() const override { return "BaseLangue"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::Local; }
    bool HasStringKey() const override { return true; }
    bool HasStaticField() const override { return false; }
    bool IsUseFieldKeyObjDict() const override { return true; }
};

class LangueVOModel : public BaseLangueVOModel<LangueVOModel, LangueVO> {
public:
    std::string_view DescName() const override;
    std::string_view VOName() const override { return "Langue"; }
    const std::vector<std::string>& HeadFields() const override;
};

class LangueConfigVOModel : public BaseLangueVOModel<LangueConfigVOModel, LangueConfigVO> {
public:
    std::string_view DescName() const override;
    std::string_view VOName() const override { return "LangueConfig"; }
    const std::vector<std::string>& HeadFields() const override;
};

class LangueGameVOModel : public BaseLangueVOModel<LangueGameVOModel, LangueGameVO> {
public:
    std::string_view DescName() const override;
    std::string_view VOName() const override { return "LangueGame"; }
    const std::vector<std::string>& HeadFields() const override;
};

}  // namespace tovrane
