#pragma once
// Small generic containers: sorting by a computed key, a list whose changes wait for a chosen
// moment, a two-level dictionary and a cache filled on first use. Main thread only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/log/LogUtil.h"

namespace tovrane {

class SortByKeyUtil {
public:
    // Sorts by ascending key, calling `key` once per item; equal keys may change order. The entry
    // pool is kept per item type, so sorting again allocates nothing once it is large enough.
    template <class T, class KeyFn>
    static void SortByKey(std::span<T> items, KeyFn&& key) {
        if (items.size() < 2) return;
        auto& pool = Pool<T>();
        pool.clear();
        pool.reserve(items.size());
        for (T& item : items) {
            const std::int32_t k = static_cast<std::int32_t>(key(std::as_const(item)));
            pool.push_back(Entry<T>{std::move(item), k});
        }
        std::sort(pool.begin(), pool.end(), [](const Entry<T>& a, const Entry<T>& b) { return a.key < b.key; });
        for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(pool[i].item);
        pool.clear();
    }
    template <class T, class KeyFn>
    static void SortByKey(std::vector<T>* items, KeyFn&& key) {
        if (items != nullptr) SortByKey(std::span<T>(*items), std::forward<KeyFn>(key));
    }
    template <class T, class KeyFn>
    static void SortByKey(std::vector<T>& items, KeyFn&& key) {
        SortByKey(std::span<T>(items), std::forward<KeyFn>(key));
    }

private:
    template <class T>
    struct Entry {
        T item;
        std::int32_t key;
    };
    template <class T>
    static std::vector<Entry<T>>& Pool() {
        static std::vector<Entry<T>> pool;
        return pool;
    }
};

class IRemovable {
public:
    virtual ~IRemovable() = default;
    virtual bool IsRemoved() const = 0;
    virtual void SetIsRemoved(bool removed) = 0;
};

// Items are pointer-like (raw or shared pointers to an IRemovable). Additions and removals take
// effect in ApplyPending: removals first, then additions in the order they came.
template <class T>
class DeferredList {
public:
    void AddDeferred(T item) {
        pending_.push_back(std::move(item));
        additionsPending_ = true;
    }
    void RemoveDeferred(const T& item) {
        if (item) item->SetIsRemoved(true);
        removalsPending_ = true;
    }
    // Removes, at once, the first element equal to the one at `index`; an index outside the list
    // does nothing (false) with an error line.
    bool RemoveAtNow(std::size_t index) {
        if (index >= list_.size()) {
            LogUtil::LogErrorFormat("[DeferredList]RemoveAtNow: index {0} outside a list of {1}", index, list_.size());
            return false;
        }
        const T item = list_[index];
        list_.erase(std::find(list_.begin(), list_.end(), item));
        return true;
    }
    void ApplyPending() {
        if (removalsPending_) {
            std::erase_if(list_, [](const T& item) { return !item || item->IsRemoved(); });
            removalsPending_ = false;
        }
        if (additionsPending_) {
            for (T& item : pending_) list_.push_back(std::move(item));
            pending_.clear();
            additionsPending_ = false;
        }
    }

    const std::vector<T>& Items() const { return list_; }
    const std::vector<T>& PendingAdditions() const { return pending_; }
    bool AdditionsPending() const { return additionsPending_; }
    bool RemovalsPending() const { return removalsPending_; }

private:
    std::vector<T> list_;
    std::vector<T> pending_;
    bool additionsPending_ = false;
    bool removalsPending_ = false;
};

template <class Outer, class Inner, class Value>
class NestedDictionary {
public:
    using InnerMap = std::unordered_map<Inner, Value>;

    InnerMap& GetOrAddInner(const Outer& key) { return map_[key]; }
    bool ContainsPair(const Outer& outer, const Inner& inner) const {
        const auto it = map_.find(outer);
        return it != map_.end() && it->second.contains(inner);
    }
    const std::unordered_map<Outer, InnerMap>& Map() const { return map_; }

private:
    std::unordered_map<Outer, InnerMap> map_;
};

// Values made by the factory on first use of their key and kept, also an empty one.
template <class Key, class Value>
class LazyCache {
public:
    using Factory = std::function<Value(const Key&)>;

    explicit LazyCache(Factory onNewValueObjFunc) : factory_(std::move(onNewValueObjFunc)) {}

    // After Clear the cache is spent: every Get answers an empty value with an error line.
    Value Get(const Key& key) {
        if (!map_ || !factory_) {
            LogUtil::LogError("[LazyCache]Get after Clear: the cache is no longer usable");
            return Value{};
        }
        if (const auto it = map_->find(key); it != map_->end()) return it->second;
        Value value = factory_(key);
        return map_->emplace(key, std::move(value)).first->second;
    }
    // Empty after Clear.
    const std::unordered_map<Key, Value>& GetAll() const {
        static const std::unordered_map<Key, Value> none;
        return map_ ? *map_ : none;
    }
    void Clear() {
        if (map_) map_->clear();
        map_.reset();
        factory_ = nullptr;
    }

private:
    std::optional<std::unordered_map<Key, Value>> map_{std::in_place};
    Factory factory_;
};

class IntArrayUtil {
public:
    static std::vector<std::int32_t> Append(const std::vector<std::int32_t>& array, std::int32_t value);
    // Nothing for an index outside the array.
    static void SetAt(std::vector<std::int32_t>& array, std::int64_t index, std::int32_t value);
    static std::int64_t IndexOf(const std::vector<std::int32_t>& array, std::int32_t value);
    // False, with an error line, for an index outside the array.
    static bool EqualsAt(const std::vector<std::int32_t>& array, std::int64_t index, std::int32_t value);
    // Fisher–Yates, on a fresh clock-seeded generator or the one given.
    static void Shuffle(std::vector<std::int32_t>& array);
    template <class Gen>
    static void Shuffle(std::vector<std::int32_t>& array, Gen& generator);
};

class Flags64 {
public:
    explicit Flags64(std::int64_t flag = 0) : Value(flag) {}
    std::int64_t Add(std::int64_t mask) { return Value |= mask; }
    std::int64_t Change(bool clear, std::int64_t mask) { return clear ? (Value &= ~mask) : (Value |= mask); }
    bool HasAny(std::int64_t mask) const { return (Value & mask) != 0; }

    std::int64_t Value;
};

class BitFlags {
public:
    BitFlags(std::size_t _length, bool _defaultValue) : bits_(_length, _defaultValue) {}
    // False, with an error line, for an index outside the array.
    bool Set(std::size_t index, bool value);
    bool Get(std::size_t index) const { return index < bits_.size() && bits_[index]; }
    bool AllSet() const { return std::find(bits_.begin(), bits_.end(), false) == bits_.end(); }
    std::size_t Length() const { return bits_.size(); }

private:
    std::vector<bool> bits_;
};

}  // namespace tovrane

#include <random>

namespace tovrane {

template <class Gen>
void IntArrayUtil::Shuffle(std::vector<std::int32_t>& array, Gen& generator) {
    for (std::size_t i = array.size(); i > 1; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i - 1);
        std::swap(array[i - 1], array[pick(generator)]);
    }
}

}  // namespace tovrane
