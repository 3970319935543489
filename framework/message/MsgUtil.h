#pragma once
// Message names <-> ids through the id tables' own entry lists, and dispatch by name. A dotted name
// is a group name, ".", an entry name ("AppMsg.AppQuit").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/message/ids/MsgTable.h"

namespace tovrane {

class MsgUtil {
public:
    // One of the nine groups, or null.
    static const MsgTable* GetMsgGroupType(std::string_view groupName);
    static std::optional<std::string> GetMsgGroupName(const MsgTable& table);

    // 0 when the group or the entry is unknown.
    static std::uint32_t GetMsgId(const MsgTable& table, std::string_view entryName);
    static std::uint32_t GetMsgId(std::string_view groupName, std::string_view entryName);
    static std::uint32_t GetMsgId(std::string_view dottedName);

    // "Group.Entry" of the first entry with that id, or nothing.
    static std::optional<std::string> GetMsgName(const MsgTable& table, std::uint32_t id);
    static std::optional<std::string> GetMsgName(std::string_view groupName, std::uint32_t id);

    // No payload. The main-thread and channel groups post for the next frame update.
    static void DispatchByName(std::string_view groupName, std::uint32_t id);
    static void DispatchByName(const MsgTable& table, std::uint32_t id);
    static void DispatchByName(std::string_view dottedName);
};

}  // namespace tovrane
