/*
 * Turns one X list into typed constants, so a message's name and number are written together and
 * cannot drift apart. TOVRANE_MSG_CONSTANT makes each line a constant of type AppMsgId, and the
 * aliases then copy some of those constants under further names. The numbers run from 0 to 58 with
 * no gap and no repeat, the Reserved names included. A repeated number would make two entries
 * compare equal and act as one message.
 */
#pragma once
// Message ids: framework and application lifecycle, on AppDispatcher.
// Each entry is written once here; MsgUtil reads the same list for names.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_APP_MSG_ENTRIES(X) \
    X(Start, 0)                          \
    X(StartUpAppProcess, 1)              \
    X(AppQuit, 2)                        \
    X(AppFocusLost, 3)                   \
    X(AppPause, 4)                       \
    X(Reserved5, 5)                      \
    X(Reserved6, 6)                      \
    X(AssetsInitEnd, 7)                  \
    X(PermanentAssetsInitEnd, 8)         \
    X(LocalConfigParseEnd, 9)            \
    X(ClientConfigParseEnd, 10)          \
    X(ConfigParseError, 11)              \
    X(GlobalStartUpEnd, 12)              \
    X(ShowLoadingUI, 13)                 \
    X(HideLoadingUI, 14)                 \
    X(SetLoadingUIText, 15)              \
    X(SetLoadingUIProgress, 16)          \
    X(SetLoadingUIProgressComplete, 17)  \
    X(ShowGameLoadingTimed, 18)          \
    X(ShowGameLoading, 19)               \
    X(HideGameLoading, 20)               \
    X(ShowTips, 21)                      \
    X(ShowMessageBox, 22)                \
    X(ShowToast, 23)                     \
    X(Reserved24, 24)                    \
    X(Reserved25, 25)                    \
    X(Reserved26, 26)                    \
    X(Reserved27, 27)                    \
    X(Reserved28, 28)                    \
    X(Reserved29, 29)                    \
    X(Reserved30, 30)                    \
    X(ConnectLoginFail, 31)              \
    X(NetConnecting, 32)                 \
    X(NetConnected, 33)                  \
    X(Reserved34, 34)                    \
    X(NetClosed, 35)                     \
    X(NetError, 36)                      \
    X(Reserved37, 37)                    \
    X(PreferencesParseError, 38)         \
    X(NetStateChanged, 39)               \
    X(LoginConfigRequest, 40)            \
    X(UIOpened, 41)                      \
    X(UIClosed, 42)                      \
    X(UIDisplayed, 43)                   \
    X(UIHidden, 44)                      \
    X(Reserved45, 45)                    \
    X(Reserved46, 46)                    \
    X(Reserved47, 47)                    \
    X(Reserved48, 48)                    \
    X(Reserved49, 49)                    \
    X(Reserved50, 50)                    \
    X(Reserved51, 51)                    \
    X(Reserved52, 52)                    \
    X(AppHomeClicked, 53)                \
    X(AppEscapeClicked, 54)              \
    X(SceneEnter, 55)                    \
    X(TimeScaleChanged, 56)              \
    X(CameraRaycastChanged, 57)          \
    X(Reserved58, 58)
// clang-format on

namespace tovrane {

// Holds only static members, so it is used as a scope and needs no instance.
struct AppMsg {
    using Id = AppMsgId;
    static constexpr std::string_view GroupName = "AppMsg";
    // Id must be declared above this line because the macro names it, and the aliases must follow
    // because they read these constants. X(AppQuit, 2) becomes static constexpr Id AppQuit{2}.
    // Start is 0, so it equals a default-constructed Id.
    TOVRANE_APP_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    // Other spellings of the same messages; the names above are the ones MsgUtil reports.
    static constexpr Id AppPaused = AppPause;
    // This is 9, the local config; the three aliases after it concern 10 and 11.
    static constexpr Id LocalConfigParsed = LocalConfigParseEnd;
    static constexpr Id ClientConfigParsed = ClientConfigParseEnd;
    // The general name means the client config, 10, and not the local one, 9. As it equals
    // ClientConfigParsed, one switch cannot have a case for both.
    static constexpr Id ConfigParseEnd = ClientConfigParseEnd;
    static constexpr Id ConfigParseFailed = ConfigParseError;
    static constexpr Id LoadingComplete = SetLoadingUIProgressComplete;
    // The timed form is 18 and the plain form below is 19, so code that handles both has to name
    // both.
    static constexpr Id ShowWaitingTimed = ShowGameLoadingTimed;
    static constexpr Id ShowWaiting = ShowGameLoading;
    static constexpr Id HideWaiting = HideGameLoading;
    static constexpr Id LoginConnectFailed = ConnectLoginFail;
    static constexpr Id SceneEntered = SceneEnter;

    // Aliases are not in the X list, so a table built from that list has one row per number and a
    // number resolves to a single name.
    static const MsgTable& Table();
};

// The same table under the name some modules use; its group name stays "AppMsg".
using FrameMsg = AppMsg;

}  // namespace tovrane
