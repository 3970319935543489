/*
 * Defines Table() for nine message groups from the entry lists in their headers. Each expansion
 * builds a static constexpr array from its list, and a table that pairs that array with the
 * group's name. A blank entry closes the array, so an empty list such as RedDotMsg's still gives a
 * legal, non-empty array; the span is one shorter and leaves the blank out.
 */
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/ChannelMsg.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/GameMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/message/ids/RedDotMsg.h"
#include "framework/message/ids/UICtrlMsg.h"

namespace tovrane {

// A table whose entries are not known yet still has a group name.
#define TOVRANE_MSG_TABLE(Type, ENTRIES)                                                             \
    const MsgTable& Type::Table() {                                                                  \
        static constexpr MsgEntry entries[] = {ENTRIES(TOVRANE_MSG_ENTRY) MsgEntry{{}, 0}};          \
        static constexpr MsgTable table{GroupName,                                                   \
                                        std::span<const MsgEntry>(entries, std::size(entries) - 1)}; \
        return table;                                                                                \
    }

// Expansion needs the group's struct and its entry list to be visible already. The table is a
// compile-time constant, so the returned reference stays valid for the whole run.
TOVRANE_MSG_TABLE(AppMsg, TOVRANE_APP_MSG_ENTRIES)
TOVRANE_MSG_TABLE(MainThreadMsg, TOVRANE_MAIN_THREAD_MSG_ENTRIES)
TOVRANE_MSG_TABLE(ModelMsg, TOVRANE_MODEL_MSG_ENTRIES)
TOVRANE_MSG_TABLE(CtrlMsg, TOVRANE_CTRL_MSG_ENTRIES)
TOVRANE_MSG_TABLE(UICtrlMsg, TOVRANE_UI_CTRL_MSG_ENTRIES)
TOVRANE_MSG_TABLE(GameMsg, TOVRANE_GAME_MSG_ENTRIES)
TOVRANE_MSG_TABLE(ChannelMsg, TOVRANE_CHANNEL_MSG_ENTRIES)
TOVRANE_MSG_TABLE(ChannelRawMsg, TOVRANE_CHANNEL_RAW_MSG_ENTRIES)
TOVRANE_MSG_TABLE(RedDotMsg, TOVRANE_RED_DOT_MSG_ENTRIES)

#undef TOVRANE_MSG_TABLE

}  // namespace tovrane
