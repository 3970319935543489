/*
 * Binds two configuration sheets to typed rows: a row struct lists its columns for the JSON record
 * macro, and its model gives the table name, the source workbook and the head fields. Supply
 * passes the models on for registration, and FirstPacingRow turns a loaded row into a plain struct
 * that holds no pointer into the table.
 */
#include "channel/game/ChannelTables.h"

#include <string>
#include <string_view>
#include <vector>

#include "net/config/ConfigTableRegistry.h"
#include "net/config/AppTables.h"

namespace tovrane {

struct InsterstitialVOField {
    static constexpr std::string_view activation = "activation";
    static constexpr std::string_view insertMax = "insertMax";
    static constexpr std::string_view insertInterval = "insertInterval";
    static constexpr std::string_view intervalInvalid = "intervalInvalid";
};
// The members, the record macro, HeadFields and the name constants above spell the same columns,
// so a renamed column has to change in all four places.
struct InsterstitialVO : BaseVO {
    std::int32_t activation = 0;
    std::int32_t insertMax = 0;
    std::int32_t insertInterval = 0;
    std::int32_t intervalInvalid = 0;
};
TOVRANE_JSON_RECORD_DERIVED(InsterstitialVO, BaseVO, activation, insertMax, insertInterval, intervalInvalid)

class InsterstitialVOModel : public AppVOModel<InsterstitialVOModel, InsterstitialVO> {
public:
    std::string_view DescName() const override { return "_Excel/激励配置表/C_插屏表_A.xlsx"; }
    std::string_view VOName() const override { return "Insterstitial"; }
    const std::vector<std::string>& HeadFields() const override {
        // Built on the first call and kept, so the returned reference stays valid.
        static const std::vector<std::string> fields{"id", "activation", "insertMax", "insertInterval", "intervalInvalid"};
        return fields;
    }
};

struct ShareConfigVOField {
    static constexpr std::string_view jump = "jump";
    static constexpr std::string_view androidLink = "androidLink";
    static constexpr std::string_view iosLink = "iosLink";
};
struct ShareConfigVO : BaseVO {
    std::string jump;
    std::string androidLink;
    std::string iosLink;
};
TOVRANE_JSON_RECORD_DERIVED(ShareConfigVO, BaseVO, jump, androidLink, iosLink)

class ShareConfigVOModel : public AppVOModel<ShareConfigVOModel, ShareConfigVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用配置表/S_社媒入口_C.xlsx"; }
    std::string_view VOName() const override { return "ShareConfig"; }
    // The interstitial model keeps the inherited type; this table sets Client.
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::Client; }
    const std::vector<std::string>& HeadFields() const override {
        static const std::vector<std::string> fields{"id", "jump", "androidLink", "iosLink"};
        return fields;
    }
};

IVOModel* ChannelTables::InsterstitialModel() { return InsterstitialVOModel::Instance(); }
IVOModel* ChannelTables::ShareConfigModel() { return ShareConfigVOModel::Instance(); }

std::optional<InterstitialPacing> ChannelTables::FirstPacingRow() {
    const InsterstitialVO* row = InsterstitialVOModel::Instance()->GetFirstVO();
    if (row == nullptr) return std::nullopt;
    // Filled by position: all four are int32, so a swapped pair would still compile. A row of 2,
    // 5, 60, 3 gives activation 2, insertMax 5, insertInterval 60 and intervalInvalid 3.
    return InterstitialPacing{row->activation, row->insertMax, row->insertInterval, row->intervalInvalid};
}

void ChannelTables::Supply() {
    // Each name equals its model's VOName. The lambdas reach for a model only when run, so Supply
    // itself touches neither singleton.
    ConfigTableRegistry::Supply("Insterstitial", [] { return InsterstitialModel(); });
    ConfigTableRegistry::Supply("ShareConfig", [] { return ShareConfigModel(); });
}

}  // namespace tovrane
