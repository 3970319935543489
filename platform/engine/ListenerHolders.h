#pragma once
// Teardown by owner. Every listener table, timer and tick list registers here, so a receiver that
// is disposed is dropped from all of them in one call. In debug and test builds, anything still
// held at that point is logged as an error naming the table: the owner forgot a removal, and the
// tests find it rather than a crash later.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Delegate.h"

namespace tovrane::engine {

class ListenerHolder {
public:
    virtual ~ListenerHolder() = default;
    virtual std::string_view HolderName() const = 0;
    virtual bool HoldsReceiver(ReceiverId receiver) const = 0;
    // Everything registered for the receiver, in one call; answers how many entries went.
    virtual std::size_t RemoveReceiver(ReceiverId receiver) = 0;
};

class ListenerHolders {
public:
    static void Register(ListenerHolder* holder);
    static void Unregister(ListenerHolder* holder);

    // Drops the receiver from every holder. What is the receiver is named in the error line.
    // Answers the number of entries dropped.
    static std::size_t Release(ReceiverId receiver, std::string_view what);
    template <typename T>
    static std::size_t Release(const T* receiver) {
        return Release(ReceiverId(receiver), ShortTypeName(typeid(*receiver)));
    }

    // Whether some holder still holds the receiver (tests).
    static bool AnyHolds(ReceiverId receiver);

    // Errors for leftovers are written in debug builds only.
    static constexpr bool kReportLeftovers =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    // The class name without namespace or template arguments ("TimerMgr").
    static std::string ShortTypeName(const std::type_info& type);
};

// A holder that registers itself for its whole life.
class RegisteredHolder : public ListenerHolder {
public:
    RegisteredHolder() { ListenerHolders::Register(this); }
    RegisteredHolder(const RegisteredHolder&) = delete;
    RegisteredHolder& operator=(const RegisteredHolder&) = delete;
    ~RegisteredHolder() override { ListenerHolders::Unregister(this); }
};

}  // namespace tovrane::engine
