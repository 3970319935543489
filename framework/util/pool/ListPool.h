#pragma once
// Process-wide pools of collections, cleared when given back. Main thread only, like the pools.
#include <any>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/util/pool/ObjectPool.h"

namespace tovrane {

template <typename Collection>
class CollectionPool {
public:
    static std::shared_ptr<Collection> Get() { return Pool().Get(); }
    // The collection is cleared and handed out again later: do not keep using it.
    static void Release(std::shared_ptr<Collection> collection) { Pool().Release(std::move(collection)); }

    static ObjectPool<Collection>& Pool() {
        static ObjectPool<Collection> pool(nullptr, nullptr, [](Collection& c) { c.clear(); });
        return pool;
    }
};

template <typename T>
using ListPool = CollectionPool<std::vector<T>>;

template <typename K, typename V>
using DictionaryPool = CollectionPool<std::unordered_map<K, V>>;

using ObjectListPool = CollectionPool<std::vector<std::any>>;

}  // namespace tovrane
