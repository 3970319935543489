#pragma once
// One table of a dispatcher: message key -> the listeners of that key, in the order they were added.
// Lists come from ListPool, and a key never keeps an empty list.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/util/pool/ListPool.h"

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
void LogListenerException(std::string_view tag, const char* what);
}

template <typename Key, typename Param>
class ListenerTable {
public:
    using Listener = Delegate<void(Param)>;
    using List = std::vector<Listener>;
    using KeyView = typename MsgKeyTraits<Key>::View;

    void Add(KeyView key, const Listener& listener) {
        auto it = map_.find(key);
        if (it == map_.end()) {
            it = map_.emplace(Key(key), ListPool<Listener>::Get()).first;
        }
        Writable(it->second).push_back(listener);
    }

    void Remove(KeyView key, const Listener& listener) {
        auto it = map_.find(key);
        if (it == map_.end()) return;
        const List& current = *it->second;
        auto found = std::find(current.begin(), current.end(), listener);
        if (found == current.end()) return;
        if (current.size() == 1) {
            Drop(it);
            return;
        }
        const auto index = found - current.begin();
        List& list = Writable(it->second);
        list.erase(list.begin() + index);
    }

    bool Has(KeyView key, const Listener& listener) const {
        auto it = map_.find(key);
        return it != map_.end() &&
               std::find(it->second->begin(), it->second->end(), listener) != it->second->end();
    }

    bool Contains(KeyView key) const { return !map_.empty() && map_.find(key) != map_.end(); }

    // Calls the key's listeners as they were when the call began: listeners added meanwhile wait
    // for the next dispatch, and listeners removed meanwhile still hear this one. A single listener
    // is called unguarded, so its failure reaches the sender; among several, a failure is logged
    // and the rest still run.
    void Invoke(KeyView key, Param param, std::string_view tag) const {
        if (map_.empty()) return;
        auto it = map_.find(key);
        if (it == map_.end()) return;
        if (it->second->size() == 1) {
            // A local copy, because the listener may remove itself and with it the list entry.
            const Listener only = it->second->front();
            only(param);
            return;
        }
        // The walk holds the list itself instead of copying it; any change made while it is held
        // goes to a fresh list (see Writable), so this one stays exactly as it was.
        std::shared_ptr<List> snapshot = it->second;
        for (const Listener& listener : *snapshot) {
            try {
                listener(param);
            } catch (const std::exception& e) {
                detail::LogListenerException(tag, e.what());
            } catch (...) {
                detail::LogListenerException(tag, "unknown exception");
            }
        }
        // Replaced or dropped by the table meanwhile: the walk was its last holder.
        if (snapshot.use_count() == 1) ListPool<Listener>::Release(std::move(snapshot));
    }

    // The once table gives its list back after the key's dispatch.
    void ReleaseKey(KeyView key) {
        if (map_.empty()) return;
        auto it = map_.find(key);
        if (it != map_.end()) Drop(it);
    }

    // Lists are dropped, not given back: a restart should not leave a pool full of old lists.
    void Clear() { map_.clear(); }

    bool Empty() const { return map_.empty(); }

private:
    using Map = std::unordered_map<Key, std::shared_ptr<List>, typename MsgKeyTraits<Key>::Hash,
                                   typename MsgKeyTraits<Key>::Equal>;

    // Copy on write: a list that a dispatch is walking is replaced by a pooled copy first.
    static List& Writable(std::shared_ptr<List>& list) {
        if (list.use_count() > 1) {
            auto fresh = ListPool<Listener>::Get();
            fresh->assign(list->begin(), list->end());
            list = std::move(fresh);
        }
        return *list;
    }

    // A list still walked by a dispatch goes back to the pool when that walk ends, not now.
    void Drop(typename Map::iterator it) {
        if (it->second.use_count() == 1) ListPool<Listener>::Release(std::move(it->second));
        map_.erase(it);
    }

    Map map_;
};

}  // namespace tovrane
