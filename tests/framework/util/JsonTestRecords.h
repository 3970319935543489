/*
 * Provides the record types that the JSON tests write and read, each built around one kind of
 * difficulty: many member types, non-default starting values, nesting, self-reference,
 * inheritance, no members at all, or a date. Each struct is followed by the macro that lists its
 * members for the JSON code, so a member added to a struct has to be added to that list as well.
 */
#pragma once
// Records shared by the JSON tests.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/JsonRecord.h"

namespace tovrane::jsontest {

// The jump from 1 to 7 makes a mix-up between an enumerator's value and its position visible.
enum class Kind { None = 0, Coin = 1, Diamond = 7 };

struct Reward {
    int id = 0;
    std::string name;
    // Can tell a missing count from a count of 0, which a plain int could not.
    std::optional<int> count;
    bool operator==(const Reward&) const = default;
};
TOVRANE_JSON_RECORD(Reward, id, name, count)

struct AllKinds {
    bool flag = false;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    Kind kind = Kind::None;
    std::string text;
    std::optional<std::string> maybeText;
    std::optional<int> maybeInt;
    std::shared_ptr<Reward> sharedReward;
    std::vector<int> numbers;
    std::map<std::string, int> byName;
    // JSON object names are strings, so these int keys have to be converted to text and back.
    std::map<int, std::string> byId;
    std::chrono::local_seconds when{};
    JsonValue raw;
    // Written out because a defaulted comparison would compare sharedReward by address, and a
    // record read back from JSON holds a new object. Two null pointers are equal, and two set ones
    // are equal when their rewards are. A field added to the struct must be added here too, or a
    // difference in it goes unnoticed.
    bool operator==(const AllKinds& o) const {
        return flag == o.flag && i32 == o.i32 && u32 == o.u32 && i64 == o.i64 && u64 == o.u64 && f == o.f &&
               d == o.d && kind == o.kind && text == o.text && maybeText == o.maybeText && maybeInt == o.maybeInt &&
               ((!sharedReward && !o.sharedReward) ||
                (sharedReward && o.sharedReward && *sharedReward == *o.sharedReward)) &&
               numbers == o.numbers && byName == o.byName && byId == o.byId && when == o.when && raw == o.raw;
    }
};
TOVRANE_JSON_RECORD(AllKinds, flag, i32, u32, i64, u64, f, d, kind, text, maybeText, maybeInt, sharedReward, numbers,
                    byName, byId, when, raw)

// Members that start away from their type's default.
struct Started {
    int level = 5;
    bool sound = true;
    std::string lang = "en";
    // Starts filled, so an empty slot differs from the default, the reverse of the usual optional.
    std::optional<int> slot = 3;
    std::vector<int> picks{1, 2};
};
TOVRANE_JSON_RECORD(Started, level, sound, lang, slot, picks)

struct Holder {
    Reward inner;
    std::optional<Reward> maybe;
    std::vector<Reward> list;
    // Single elements can be empty, so a gap inside the list has to keep its place for the later
    // ones to stay at their index.
    std::vector<std::optional<int>> holes;
    std::map<std::string, Reward> table;
};
TOVRANE_JSON_RECORD(Holder, inner, maybe, list, holes, table)

struct Node {
    std::string name;
    // Links to its own type allow chains, shared nodes and loops. Nodes that form a loop keep each
    // other alive until one of the pointers is reset.
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> links;
};
TOVRANE_JSON_RECORD(Node, name, next, links)

struct BaseMsg {
    std::string cmd;
    int seq = 0;
};
TOVRANE_JSON_RECORD(BaseMsg, cmd, seq)

struct LoginMsg : BaseMsg {
    std::int64_t uid = 0;
};
// Names the base as well as the new member, since cmd and seq are listed only in the base's own
// declaration.
TOVRANE_JSON_RECORD_DERIVED(LoginMsg, BaseMsg, uid)

struct Ping : BaseMsg {};
// Adds no members of its own, which makes the macro cope with an empty list after the base.
TOVRANE_JSON_RECORD_DERIVED(Ping, BaseMsg)

struct Empty {};
TOVRANE_JSON_RECORD(Empty)

struct Dated {
    // Starts at 1970-01-01 00:00:00 as a local time, with no time zone attached and whole seconds
    // only.
    std::chrono::local_seconds at{};
};
TOVRANE_JSON_RECORD(Dated, at)

}  // namespace tovrane::jsontest
