#pragma once
// One table of a dispatcher: message key -> the listeners of that key, in the order they were added,
// each key's listeners in a pass-safe list. A key never keeps an empty list once no walk is under way.
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Delegate.h"
#include "platform/engine/PassList.h"

namespace tovrane {

template <typename Key>
struct MsgKeyTraits {
    using View = Key;
    using Hash = std::hash<Key>;
    using Equal = std::equal_to<Key>;
};

// Text keys are looked up by view, so dispatching a literal builds no string.
template <>
struct MsgKeyTraits<std::string> {
    using View = std::string_view;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Equal = std::equal_to<>;
};

namespace detail {
void LogListenerException(std::string_view tag, std::string_view step, const char* what);
}

template <typename Key, typename Param>
class ListenerTable {
public:
    using Listener = Delegate<void(Param)>;
    using List = engine::PassList<Listener>;
    using KeyView = typename MsgKeyTraits<Key>::View;

    ListenerTable() = default;
    ListenerTable(const ListenerTable&) = delete;
    ListenerTable& operator=(const ListenerTable&) = delete;

    // Keys are dropped under this lock when one is set (a table that another thread reads).
    void SetSweepLock(std::mutex* lock) { sweepLock_ = lock; }

    void Add(KeyView key, const Listener& listener) {
        auto it = map_.find(key);
        if (it == map_.end()) it = map_.try_emplace(Key(key)).first;
        it->second.Add(listener);
    }

    void Remove(KeyView key, const Listener& listener) {
        auto it = map_.find(key);
        if (it == map_.end() || !it->second.Remove(listener)) return;
        if (it->second.Empty()) DropOrDefer(it);
    }

    bool Has(KeyView key, const Listener& listener) const {
        auto it = map_.find(key);
        return it != map_.end() && it->second.Contains(listener);
    }

    bool Contains(KeyView key) const {
        if (map_.empty()) return false;
        auto it = map_.find(key);
        return it != map_.end() && !it->second.Empty();
    }

    // Listeners added meanwhile wait for the next dispatch; listeners removed meanwhile are not
    // called (their receiver may be gone). A lone listener is called unguarded, so its failure
    // reaches the sender; among several, a failure is logged and the rest still run.
    void Invoke(KeyView key, Param param, std::string_view tag, std::string_view step = "Dispatch") {
        if (map_.empty()) return;
        auto it = map_.find(key);
        if (it == map_.end()) return;
        List& list = it->second;
        if (Listener* only = list.Single()) {
            // A copy: the listener may remove itself and with it the entry and the key.
            const Listener call = *only;
            call(param);
            return;
        }
        WalkScope scope(*this);
        list.ForEach([&](Listener& listener) {
            try {
                listener(param);
            } catch (const std::exception& e) {
                detail::LogListenerException(tag, step, e.what());
            } catch (...) {
                detail::LogListenerException(tag, step, "unknown exception");
            }
        });
    }

    // The once table empties a key after the key's dispatch.
    void ReleaseKey(KeyView key) {
        if (map_.empty()) return;
        auto it = map_.find(key);
        if (it == map_.end()) return;
        it->second.Clear();
        DropOrDefer(it);
    }

    std::size_t RemoveReceiver(ReceiverId receiver) {
        std::size_t removed = 0;
        for (auto it = map_.begin(); it != map_.end();) {
            removed += it->second.RemoveIf([&](const Listener& l) { return l.IsBoundTo(receiver); });
            if (it->second.Empty() && walks_ == 0) {
                it = map_.erase(it);
            } else {
                if (it->second.Empty()) sweep_ = true;
                ++it;
            }
        }
        return removed;
    }

    bool HoldsReceiver(ReceiverId receiver) const {
        for (const auto& [key, list] : map_) {
            if (list.AnyOf([&](const Listener& l) { return l.IsBoundTo(receiver); })) return true;
        }
        return false;
    }

    void Clear() {
        if (walks_ == 0) {
            map_.clear();
            return;
        }
        for (auto& [key, list] : map_) list.Clear();
        sweep_ = true;
    }

    bool Empty() const { return map_.empty(); }

private:
    using Map = std::unordered_map<Key, List, typename MsgKeyTraits<Key>::Hash, typename MsgKeyTraits<Key>::Equal>;

    // While a walk holds a key's list, the key stays; the outermost walk drops emptied keys.
    class WalkScope {
    public:
        explicit WalkScope(ListenerTable& table) : table_(table) { ++table_.walks_; }
        ~WalkScope() {
            if (--table_.walks_ == 0 && table_.sweep_) table_.Sweep();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        ListenerTable& table_;
    };

    void DropOrDefer(typename Map::iterator it) {
        if (walks_ == 0) {
            map_.erase(it);
        } else {
            sweep_ = true;
        }
    }

    void Sweep() {
        sweep_ = false;
        auto drop = [this] { std::erase_if(map_, [](const auto& entry) { return entry.second.Empty(); }); };
        if (sweepLock_ != nullptr) {
            std::lock_guard lock(*sweepLock_);
            drop();
        } else {
            drop();
        }
    }

    Map map_;
    std::mutex* sweepLock_ = nullptr;
    int walks_ = 0;
    bool sweep_ = false;
};

}  // namespace tovrane
