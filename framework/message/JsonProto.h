#pragma once
// The envelope every server exchange shares: `type` (the message name) always, `id` only on a
// request and its reply, `data` when present, `err` when the server refused. The per-name records
// derive from these (net/protocol); the server-message dispatcher only needs the bases.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "framework/util/JsonRecordDecl.h"
#include "framework/util/LightOptional.h"

namespace tovrane {

struct BaseJsonProto {
    std::int64_t id = 0;
    std::string type;

    BaseJsonProto() = default;
    BaseJsonProto(const BaseJsonProto&) = default;
    BaseJsonProto& operator=(const BaseJsonProto&) = default;
    BaseJsonProto(BaseJsonProto&&) = default;
    BaseJsonProto& operator=(BaseJsonProto&&) = default;
    // Records are handed around as the base and told apart by their registered class.
    virtual ~BaseJsonProto() = default;
};
TOVRANE_JSON_DECLARE(BaseJsonProto)

// What the session's send operations take.
struct BaseC2SJsonProto : BaseJsonProto {};
TOVRANE_JSON_DECLARE(BaseC2SJsonProto)

struct BaseS2CJsonProto : BaseJsonProto {
    std::optional<std::string> err;

    // Text alone (a record made or stored on the client): readers of the tree parse it themselves.
    void SetRawJson(std::string text) {
        rawJson_ = std::move(text);
        rawTree_.reset();
    }
    // The received text with the tree it was read from, so no later reader parses it again.
    void SetReceived(std::string text, std::shared_ptr<const JsonValue> tree) {
        rawJson_ = std::move(text);
        rawTree_ = std::move(tree);
    }
    const std::string& GetRawJson() const { return rawJson_; }
    // The tree of the received text; none for a record given only its text or nothing.
    const std::shared_ptr<const JsonValue>& GetRawTree() const { return rawTree_; }
    const std::string& Err() const {
        static const std::string none;
        return err ? *err : none;
    }

private:
    // The exact received text and its tree, set by the receiver; never part of the record's own JSON.
    std::string rawJson_;
    std::shared_ptr<const JsonValue> rawTree_;
};
TOVRANE_JSON_DECLARE(BaseS2CJsonProto)

// The payload is created by the sender; a record without one writes no `data`. A light optional:
// every message class instantiates one, and std::optional made the records header costly to include.
template <typename T>
struct C2SJsonProto : BaseC2SJsonProto {
    LightOptional<T> data;
};

template <typename T>
struct S2CJsonProto : BaseS2CJsonProto {
    LightOptional<T> data;
};

// The envelope's members come from the declared bases; only `data` is listed here.
template <typename T>
constexpr auto TovraneJsonBase(std::type_identity<C2SJsonProto<T>>) {
    return std::type_identity<BaseC2SJsonProto>{};
}
template <typename T>
constexpr auto TovraneJsonFields(std::type_identity<C2SJsonProto<T>>) {
    return std::make_tuple(JsonField<C2SJsonProto<T>, LightOptional<T>>{"data", &C2SJsonProto<T>::data});
}

template <typename T>
constexpr auto TovraneJsonBase(std::type_identity<S2CJsonProto<T>>) {
    return std::type_identity<BaseS2CJsonProto>{};
}
template <typename T>
constexpr auto TovraneJsonFields(std::type_identity<S2CJsonProto<T>>) {
    return std::make_tuple(JsonField<S2CJsonProto<T>, LightOptional<T>>{"data", &S2CJsonProto<T>::data});
}

}  // namespace tovrane
