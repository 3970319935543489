#pragma once
// The configuration tables of the session and app-data layer: the three key/value tables
// ("AppCommon", "CommonActivity", "CommonFunc"), the module switches ("ModuleControl", by key)
// and three tables no code reads yet ("AppLocal", "Human", "Sheet2").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/table/BaseVOModel.h"

namespace tovrane {

// The shape every app table shares; each states its name, document, source and keys.
template <class Model, class VO>
class AppVOModel : public BaseVOModel<Model, VO> {
public:
    std::string_view FileName() const override { return IdentifyType() == VOIdentifyType::Local ? "Local" : "Client"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::All; }
    bool HasStringKey() const override { return false; }
    bool HasStaticField() const override { return false; }
};

// ---- AppCommon: one setting per row.
struct AppCommonVO : BaseVO {};
TOVRANE_JSON_RECORD_DERIVED(AppCommonVO, BaseVO)

class AppCommonVOModel : public AppVOModel<AppCommonVOModel, AppCommonVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用配置表/T_应用通用表_A.xlsx"; }
    std::string_view VOName() const override { return "AppCommon"; }
    const std::vector<std::string>& HeadFields() const override;
    bool HasStaticField() const override { return true; }

protected:
    void InitVOStaticField() override;
};

// ---- AppLocal.
struct AppLocalVOField {
    static constexpr std::string_view value = "value";
};
struct AppLocalVO : BaseVO {
    std::int32_t value = 0;
};
TOVRANE_JSON_RECORD_DERIVED(AppLocalVO, BaseVO, value)

class AppLocalVOModel : public AppVOModel<AppLocalVOModel, AppLocalVO> {
public:
    std::string_view DescName() const override { return "_Excel/本地配置表/Y_应用本地表_L.xlsx"; }
    std::string_view VOName() const override { return "AppLocal"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::Local; }
    const std::vector<std::string>& HeadFields() const override;
};

// ---- CommonActivity and CommonFunc: settings with a declared type column nobody reads.
struct CommonActivityVOField {
    static constexpr std::string_view staticType = "staticType";
};
struct CommonActivityVO : BaseVO {
    std::string staticType;
};
TOVRANE_JSON_RECORD_DERIVED(CommonActivityVO, BaseVO, staticType)

class CommonActivityVOModel : public AppVOModel<CommonActivityVOModel, CommonActivityVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用活动表/H_活动通用表_A.xlsx"; }
    std::string_view VOName() const override { return "CommonActivity"; }
    const std::vector<std::string>& HeadFields() const override;
    bool HasStaticField() const override { return true; }

protected:
    void InitVOStaticField() override;
};

struct CommonFuncVOField {
    static constexpr std::string_view staticType = "staticType";
};
struct CommonFuncVO : BaseVO {
    std::string staticType;
};
TOVRANE_JSON_RECORD_DERIVED(CommonFuncVO, BaseVO, staticType)

class CommonFuncVOModel : public AppVOModel<CommonFuncVOModel, CommonFuncVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用活动表/G_功能通用表_A.xlsx"; }
    std::string_view VOName() const override { return "CommonFunc"; }
    const std::vector<std::string>& HeadFields() const override;
    bool HasStaticField() const override { return true; }

protected:
    void InitVOStaticField() override;
};

// ---- Human.
struct HumanVOField {
    static constexpr std::string_view demandNumber = "demandNumber";
};
struct HumanVO : BaseVO {
    std::int32_t demandNumber = 0;
};
TOVRANE_JSON_RECORD_DERIVED(HumanVO, BaseVO, demandNumber)

class HumanVOModel : public AppVOModel<HumanVOModel, HumanVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用活动表/H_活动人数_A.xlsx"; }
    std::string_view VOName() const override { return "Human"; }
    const std::vector<std::string>& HeadFields() const override;
};

// ---- Sheet2: base columns only.
struct Sheet2VO : BaseVO {};
TOVRANE_JSON_RECORD_DERIVED(Sheet2VO, BaseVO)

class Sheet2VOModel : public AppVOModel<Sheet2VOModel, Sheet2VO> {
public:
    std::string_view DescName() const override { return "_Excel/激励配置表/B_激励本地化_A.xlsx"; }
    std::string_view VOName() const override { return "Sheet2"; }
    const std::vector<std::string>& HeadFields() const override;
};

// ---- ModuleControl: a module's switch and daily use limits, by the module's key.
struct ModuleControlVOField {
    static constexpr std::string_view isClose = "isClose";
    static constexpr std::string_view newUseCount = "newUseCount";
    static constexpr std::string_view useCount = "useCount";
};
struct ModuleControlVOSKey {
    static constexpr std::string_view reward = "reward";
    static constexpr std::string_view eggs = "eggs";
    static constexpr std::string_view redEnvelope = "redEnvelope";
    static constexpr std::string_view doubleCoin = "doubleCoin";
    static constexpr std::string_view doubleExp = "doubleExp";
    static constexpr std::string_view ppCardFish = "ppCardFish";
};
struct ModuleControlVO : BaseVO {
    bool isClose = false;
    std::int32_t newUseCount = 0;
    std::int32_t useCount = 0;
};
TOVRANE_JSON_RECORD_DERIVED(ModuleControlVO, BaseVO, isClose, newUseCount, useCount)

class ModuleControlVOModel : public AppVOModel<ModuleControlVOModel, ModuleControlVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用配置表/M_模块控制表_A.xlsx"; }
    std::string_view VOName() const override { return "ModuleControl"; }
    const std::vector<std::string>& HeadFields() const override;
    bool HasStringKey() const override { return true; }
};

}  // namespace tovrane
