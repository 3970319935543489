#pragma once
// A pool of plain objects handed out as shared pointers, so an item given back too early is still
// alive for whoever kept it, as the holders of these objects expect.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tovrane {

namespace detail {
void LogPoolDoubleRelease();
}

template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    ObjectPool() = default;
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {}
    ObjectPool(Action actionOnNew, Action actionOnGet, Action actionOnRelease)
        : actionOnNew_(std::move(actionOnNew)),
          actionOnGet_(std::move(actionOnGet)),
          actionOnRelease_(std::move(actionOnRelease)) {}

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> item;
        if (!freeItems_.empty()) {
            item = std::move(freeItems_.back());
            freeItems_.pop_back();
        } else {
            item = std::make_shared<T>();
            ++countAll_;
            if (actionOnNew_) actionOnNew_(*item);
        }
        if (actionOnGet_) actionOnGet_(*item);
        return item;
    }

    void Release(std::shared_ptr<T> item) {
        if (!item) return;
        // An item already free is not pushed again: the next two Gets would hand it to two holders.
        // The most recent release is checked first, as it is by far the usual mistake.
        if (!freeItems_.empty() && freeItems_.back() == item) {
            detail::LogPoolDoubleRelease();
            return;
        }
        if (std::find(freeItems_.begin(), freeItems_.end(), item) != freeItems_.end()) {
            detail::LogPoolDoubleRelease();
            return;
        }
        if (actionOnRelease_) actionOnRelease_(*item);
        freeItems_.push_back(std::move(item));
    }

    // Forgets the free items; countAll keeps counting what the pool ever made.
    void Clear() { freeItems_.clear(); }

    void Dispose() {
        freeItems_.clear();
        freeItems_.shrink_to_fit();
        actionOnNew_ = nullptr;
        actionOnGet_ = nullptr;
        actionOnRelease_ = nullptr;
    }

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(freeItems_.size()); }
    int countActive() const { return countAll_ - countInactive(); }

private:
    std::vector<std::shared_ptr<T>> freeItems_;  // last released on top
    Action actionOnNew_;
    Action actionOnGet_;
    Action actionOnRelease_;
    int countAll_ = 0;
};

}  // namespace tovrane
