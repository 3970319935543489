/*
 * Turns message names into ids and back, and dispatches a message known only by its name. Lookups
 * by group name go through one list of groups, whose rows pair an enum value with a function
 * giving that group's table. The overloads taking names resolve them to a table and then share the
 * search over its entries. Dispatch uses the enum value to pick the dispatcher and wraps the bare
 * number in the id type it expects. No state is kept between calls.
 */
#include "framework/message/MsgUtil.h"

#include <array>

#include "framework/log/LogUtil.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/RedDotDispatcher.h"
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

namespace {

enum class Group { App, MainThread, ChannelRaw, Channel, Ctrl, UICtrl, Model, Game, RedDot };

struct GroupInfo {
    Group group;
    // A function rather than the table itself: its address is a constant, so the list can be
    // constexpr, and the table is asked for only during a lookup.
    const MsgTable& (*table)();
};

// The count has to match the rows. If it were larger, the leftover rows would hold a null
// function, which the lookup loops would call.
constexpr std::array<GroupInfo, 9> kGroups{{
    {Group::App, &AppMsg::Table},
    {Group::MainThread, &MainThreadMsg::Table},
    {Group::ChannelRaw, &ChannelRawMsg::Table},
    {Group::Channel, &ChannelMsg::Table},
    {Group::Ctrl, &CtrlMsg::Table},
    {Group::UICtrl, &UICtrlMsg::Table},
    {Group::Model, &ModelMsg::Table},
    {Group::Game, &GameMsg::Table},
    {Group::RedDot, &RedDotMsg::Table},
}};

const GroupInfo* FindGroup(std::string_view groupName) {
    for (const GroupInfo& info : kGroups) {
        if (info.table().groupName == groupName) return &info;
    }
    return nullptr;
}

// A dotted name without a full stop names nothing.
bool SplitDotted(std::string_view dottedName, std::string_view& group, std::string_view& entry) {
    // Only the first two parts count: "AppMsg.AppQuit.x" gives "AppMsg" and "AppQuit", while
    // "AppMsg." gives an empty entry. Both results are views into the caller's text, so they last
    // no longer than it does.
    auto dot = dottedName.find('.');
    if (dot == std::string_view::npos) {
        LogUtil::LogWarningFormat("[MsgUtil]Not a dotted message name: {0}", dottedName);
        return false;
    }
    group = dottedName.substr(0, dot);
    auto rest = dottedName.substr(dot + 1);
    entry = rest.substr(0, rest.find('.'));
    return true;
}

}  // namespace

const MsgTable* MsgUtil::GetMsgGroupType(std::string_view groupName) {
    const GroupInfo* info = FindGroup(groupName);
    return info ? &info->table() : nullptr;
}

std::optional<std::string> MsgUtil::GetMsgGroupName(const MsgTable& table) {
    for (const GroupInfo& info : kGroups) {
        // Compared by address, not by content, so a copy of a group's table is not recognised.
        if (&info.table() == &table) return std::string(table.groupName);
    }
    return std::nullopt;
}

std::uint32_t MsgUtil::GetMsgId(const MsgTable& table, std::string_view entryName) {
    for (const MsgEntry& entry : table.entries) {
        if (entry.name == entryName) return entry.value;
    }
    // Callers can't tell an unknown entry from one whose value is 0.
    return 0;
}

std::uint32_t MsgUtil::GetMsgId(std::string_view groupName, std::string_view entryName) {
    const MsgTable* table = GetMsgGroupType(groupName);
    return table ? GetMsgId(*table, entryName) : 0;
}

std::uint32_t MsgUtil::GetMsgId(std::string_view dottedName) {
    std::string_view group;
    std::string_view entry;
    if (!SplitDotted(dottedName, group, entry)) return 0;
    return GetMsgId(group, entry);
}

// Works on whatever table it is given, listed in kGroups or not.
std::optional<std::string> MsgUtil::GetMsgName(const MsgTable& table, std::uint32_t id) {
    for (const MsgEntry& entry : table.entries) {
        if (entry.value == id) {
            std::string name(table.groupName);
            name += '.';
            name += entry.name;
            return name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> MsgUtil::GetMsgName(std::string_view groupName, std::uint32_t id) {
    const MsgTable* table = GetMsgGroupType(groupName);
    if (table == nullptr) return std::nullopt;
    return GetMsgName(*table, id);
}

void MsgUtil::DispatchByName(std::string_view groupName, std::uint32_t id) {
    const GroupInfo* info = FindGroup(groupName);
    if (info == nullptr) return;
    // There is no default, so a new Group value needs its own case here or its messages are
    // dropped silently.
    switch (info->group) {
        case Group::App:
            AppDispatcher::Instance().Dispatch(AppMsgId{id});
            break;
        case Group::MainThread:
            MainThreadDispatcher::Instance().Dispatch(MainThreadMsgId{id});
            break;
        // Both channel groups share one dispatcher and one id type, so listeners can't tell from
        // the id which group named it.
        case Group::ChannelRaw:
        case Group::Channel:
            ChannelDispatcher::Instance().Dispatch(ChannelMsgId{id});
            break;
        case Group::Ctrl:
            CtrlDispatcher::Instance().Dispatch(CtrlMsgId{id});
            break;
        case Group::UICtrl:
            UICtrlDispatcher::Instance().Dispatch(UICtrlMsgId{id});
            break;
        case Group::Model:
            ModelDispatcher::Instance().Dispatch(ModelMsgId{id});
            break;
        case Group::Game:
            GameDispatcher::Instance().Dispatch(GameMsgId{id});
            break;
        case Group::RedDot:
            // Listeners here receive the node of that id, so nothing is heard until such a node
            // exists.
            RedDotDispatcher::Instance()->Dispatch(RedDotMsgId{id});
            break;
    }
}

void MsgUtil::DispatchByName(const MsgTable& table, std::uint32_t id) {
    // Goes back through the group name, so a table outside kGroups dispatches nothing.
    if (auto name = GetMsgGroupName(table)) DispatchByName(*name, id);
}

void MsgUtil::DispatchByName(std::string_view dottedName) {
    std::string_view group;
    std::string_view entry;
    if (!SplitDotted(dottedName, group, entry)) return;
    DispatchByName(group, GetMsgId(group, entry));
}

}  // namespace tovrane
