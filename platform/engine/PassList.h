#pragma once
// The one list that is walked while its walkers change it: listeners of dispatchers and events,
// ticks, timers' queues, frame hooks.
//
// - An entry added during a walk waits outside the walked storage and joins after the outermost
//   walk, so no walk sees it and no walked entry moves while it is being called.
// - An entry removed during a walk is only marked, and every walk skips it from that moment.
// - Marked entries are compacted away after the outermost walk.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace tovrane::engine {

template <typename T>
class PassList {
public:
    PassList() = default;
    PassList(const PassList&) = delete;
    PassList& operator=(const PassList&) = delete;
    PassList(PassList&& other) noexcept = default;
    PassList& operator=(PassList&& other) noexcept = default;

    void Add(T value) {
        if (depth_ > 0) {
            pending_.push_back(std::move(value));
        } else {
            items_.push_back(Slot{std::move(value), true});
        }
        ++live_;
    }

    // The first live equal entry, in order of addition.
    bool Remove(const T& value) {
        return RemoveOne([&](const T& v) { return v == value; }, false);
    }
    // The most recently added live equal entry.
    bool RemoveLast(const T& value) {
        return RemoveOne([&](const T& v) { return v == value; }, true);
    }
    template <typename Pred>
    bool RemoveFirstIf(Pred&& pred) {
        return RemoveOne(pred, false);
    }
    template <typename Pred>
    bool RemoveLastIf(Pred&& pred) {
        return RemoveOne(pred, true);
    }
    template <typename Pred>
    std::size_t RemoveIf(Pred&& pred) {
        std::size_t removed = 0;
        for (Slot& slot : items_) {
            if (slot.live && pred(std::as_const(slot.value))) {
                slot.live = false;
                ++removed;
            }
        }
        removed += static_cast<std::size_t>(std::erase_if(pending_, [&](const T& v) { return pred(v); }));
        live_ -= removed;
        if (removed > 0) {
            if (depth_ > 0) {
                dirty_ = true;
            } else {
                Compact();
            }
        }
        return removed;
    }

    bool Contains(const T& value) const {
        return AnyOf([&](const T& v) { return v == value; });
    }
    template <typename Pred>
    bool AnyOf(Pred&& pred) const {
        for (const Slot& slot : items_) {
            if (slot.live && pred(slot.value)) return true;
        }
        return std::any_of(pending_.begin(), pending_.end(), pred);
    }

    // Reads every live entry, those waiting to join included, without starting a walk: for
    // queries and flag changes that call nothing which could change the list.
    template <typename Visit>
    void ForEachLive(Visit&& visit) const {
        for (const Slot& slot : items_) {
            if (slot.live) visit(slot.value);
        }
        for (const T& value : pending_) visit(value);
    }

    // Live entries, those waiting to join included.
    std::size_t Count() const { return live_; }
    bool Empty() const { return live_ == 0; }
    bool Walking() const { return depth_ > 0; }

    void Clear() {
        pending_.clear();
        if (depth_ > 0) {
            for (Slot& slot : items_) slot.live = false;
            dirty_ = !items_.empty();
        } else {
            items_.clear();
        }
        live_ = 0;
    }

    // Calls visit(T&) for every entry live now, in order. When visit answers bool, false drops the
    // entry. An exception from visit leaves the walk with the list consistent.
    template <typename Visit>
    void ForEach(Visit&& visit) {
        WalkScope scope(*this);
        // The storage neither grows nor shrinks until the outermost walk ends, so its address holds.
        Slot* const slots = items_.data();
        const std::size_t end = items_.size();
        for (std::size_t i = 0; i < end; ++i) {
            Slot& slot = slots[i];
            if (!slot.live) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, T&>, bool>) {
                if (!visit(slot.value) && slot.live) {
                    slot.live = false;
                    dirty_ = true;
                    --live_;
                }
            } else {
                visit(slot.value);
            }
        }
    }

    // The one entry when the list holds exactly one and no walk is under way (for callers that
    // call a lone entry without a walk), else null.
    T* Single() {
        if (depth_ > 0 || live_ != 1 || items_.size() != 1) return nullptr;
        return &items_.front().value;
    }

    // Storage kept for reuse (lists that empty and fill every frame).
    void Reserve(std::size_t n) { items_.reserve(n); }

private:
    struct Slot {
        T value;
        bool live;
    };

    class WalkScope {
    public:
        explicit WalkScope(PassList& list) : list_(list) { ++list_.depth_; }
        ~WalkScope() {
            if (--list_.depth_ == 0) list_.Settle();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        PassList& list_;
    };

    template <typename Pred>
    bool RemoveOne(Pred&& pred, bool fromBack) {
        if (fromBack) {
            for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
                if (pred(*it)) {
                    pending_.erase(std::next(it).base());
                    --live_;
                    return true;
                }
            }
            for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
                if (it->live && pred(it->value)) return KillAt(static_cast<std::size_t>(items_.rend() - it - 1));
            }
            return false;
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].live && pred(items_[i].value)) return KillAt(i);
        }
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (pred(*it)) {
                pending_.erase(it);
                --live_;
                return true;
            }
        }
        return false;
    }

    bool KillAt(std::size_t index) {
        --live_;
        if (depth_ > 0) {
            items_[index].live = false;
            dirty_ = true;
        } else {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return true;
    }

    void Compact() {
        std::erase_if(items_, [](const Slot& s) { return !s.live; });
        dirty_ = false;
    }

    void Settle() {
        if (dirty_) Compact();
        if (!pending_.empty()) {
            for (T& value : pending_) items_.push_back(Slot{std::move(value), true});
            pending_.clear();
        }
    }

    std::vector<Slot> items_;
    std::vector<T> pending_;
    std::size_t live_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace tovrane::engine
