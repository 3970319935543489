#pragma once
// Names carried inside the common record of CtrlMsg::CommonMsg; texts, not ids, so no dispatcher
// and no MsgUtil group.
#include <string_view>

namespace tovrane {

struct CtrlCommonMsg {
    static constexpr std::string_view GroupName = "CtrlCommonMsg";
    static constexpr std::string_view WatchVideo = "WatchVideo";
    static constexpr std::string_view WatchInterstitial = "WatchInterstitial";
    static constexpr std::string_view PPCardChange = "PPCardChange";
    static constexpr std::string_view PassLevel = "PassLevel";
};

}  // namespace tovrane
