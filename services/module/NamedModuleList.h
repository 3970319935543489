#pragma once
// Modules by name, kept in registration order. Registering a name again replaces the entry in
// its place, so the order of first registration is the order every phase walks.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tovrane {

template <class T>
class NamedModuleList {
public:
    void Set(std::string_view name, T value) {
        std::string key(name);
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
    }

    const T* Find(std::string_view name) const {
        auto found = index_.find(std::string(name));
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    // A copy, so a phase can walk it while a module registers or replaces another.
    std::vector<T> Values() const {
        std::vector<T> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    std::size_t Count() const { return entries_.size(); }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

private:
    std::vector<std::pair<std::string, T>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace tovrane
