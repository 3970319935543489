#pragma once
// An id table as data: its group name and its entries in declaration order, so names and ids can be
// resolved both ways without a second list to keep in step.
//
// Each table's constants carry the table's own id type, and each dispatcher takes only its table's
// type, so an id sent on the wrong dispatcher is a compile error. The numbers are unchanged: an id
// reads as its number wherever one is wanted (logs, names, switches).
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace tovrane {

template <typename Tag>
class MsgId {
public:
    constexpr MsgId() noexcept = default;
    // Explicit: a bare number, or another table's id, never becomes this table's id by accident.
    constexpr explicit MsgId(std::uint32_t value) noexcept : value_(value) {}

    constexpr std::uint32_t value() const noexcept { return value_; }
    constexpr operator std::uint32_t() const noexcept { return value_; }  // NOLINT: reads as its number

    friend constexpr bool operator==(MsgId, MsgId) noexcept = default;

private:
    std::uint32_t value_ = 0;
};

struct AppMsgTag;
struct MainThreadMsgTag;
struct ModelMsgTag;
struct CtrlMsgTag;
struct UICtrlMsgTag;
struct GameMsgTag;
// ChannelMsg and ChannelRawMsg are both carried by ChannelDispatcher, on disjoint numbers.
struct ChannelMsgTag;
struct RedDotMsgTag;

using AppMsgId = MsgId<AppMsgTag>;
using MainThreadMsgId = MsgId<MainThreadMsgTag>;
using ModelMsgId = MsgId<ModelMsgTag>;
using CtrlMsgId = MsgId<CtrlMsgTag>;
using UICtrlMsgId = MsgId<UICtrlMsgTag>;
using GameMsgId = MsgId<GameMsgTag>;
using ChannelMsgId = MsgId<ChannelMsgTag>;
using RedDotMsgId = MsgId<RedDotMsgTag>;

struct MsgEntry {
    std::string_view name;
    std::uint32_t value;
};

struct MsgTable {
    std::string_view groupName;
    std::span<const MsgEntry> entries;
};

}  // namespace tovrane

template <typename Tag>
struct std::hash<tovrane::MsgId<Tag>> {
    std::size_t operator()(tovrane::MsgId<Tag> id) const noexcept { return std::hash<std::uint32_t>{}(id.value()); }
};

#define TOVRANE_MSG_CONSTANT(name, value) static constexpr Id name{value};
#define TOVRANE_MSG_ENTRY(name, value) ::tovrane::MsgEntry{#name, value},
