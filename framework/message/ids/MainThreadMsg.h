#pragma once
// Message ids: platform notices queued for the next frame, on MainThreadDispatcher.
// Each entry is written once here; MsgUtil reads the same list for names.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_MAIN_THREAD_MSG_ENTRIES(X) \
    X(Start, 0)            \
    X(AppFocusGained, 1)   \
    X(AppResumed, 2)
// clang-format on

namespace tovrane {

struct MainThreadMsg {
    using Id = MainThreadMsgId;
    static constexpr std::string_view GroupName = "MainThreadMsg";
    TOVRANE_MAIN_THREAD_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    // Other spellings of the same messages; the names above are the ones MsgUtil reports.
    static constexpr Id ApplicationFocus = AppFocusGained;

    static const MsgTable& Table();
};

}  // namespace tovrane
