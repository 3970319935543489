#pragma once
// An id table as data: its group name and its entries in declaration order, so names and ids can be
// resolved both ways without a second list to keep in step.
#include <cstdint>
#include <span>
#include <string_view>

namespace tovrane {

struct MsgEntry {
    std::string_view name;
    std::uint32_t value;
};

struct MsgTable {
    std::string_view groupName;
    std::span<const MsgEntry> entries;
};

}  // namespace tovrane

#define TOVRANE_MSG_CONSTANT(name, value) static constexpr std::uint32_t name = value;
#define TOVRANE_MSG_ENTRY(name, value) ::tovrane::MsgEntry{#name, value},
