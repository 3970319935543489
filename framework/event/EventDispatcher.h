#pragma once
// Events keyed by a 32-bit id whose callbacks take zero to four typed values. A lone callback is
// called as it is; with several, each call is guarded (a callback of another shape or one that
// throws is logged and the next runs) and the walk goes over a pooled copy, so callbacks may add
// or remove during it.
#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Delegate.h"
#include "framework/log/LogUtil.h"
#include "framework/singleton/SimpleSingleton.h"
#include "framework/util/pool/ListPool.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

// One callback of any shape, compared by its delegate.
struct EventCallback {
    std::type_index shape = typeid(void);
    std::any delegate;
    void (*call)(const std::any& delegate, void* arguments) = nullptr;
    bool (*equals)(const std::any& a, const std::any& b) = nullptr;
    bool (*boundTo)(const std::any& delegate, engine::ReceiverId receiver) = nullptr;
};

template <typename... A>
struct EventShape {};

template <class Self>
class EventDispatcher : public SimpleSingleton<Self>, public engine::RegisteredHolder {
public:
    using List = std::vector<EventCallback>;

    template <typename... A>
    void AddListener(std::int32_t id, Delegate<void(A...)> callback) {
        static_assert(sizeof...(A) <= 4, "an event carries at most four values");
        static_assert((!std::is_rvalue_reference_v<A> && ...), "callbacks take their values by value or reference");
        auto& list = table_[id];
        if (!list) list = ListPool<EventCallback>::Get();
        list->push_back(Make(std::move(callback)));
    }

    // Removes the first equal callback; an emptied list goes back to the pool.
    template <typename... A>
    void RemoveListener(std::int32_t id, const Delegate<void(A...)>& callback) {
        auto it = table_.find(id);
        if (it == table_.end()) return;
        const EventCallback probe = Make(callback);
        List& list = *it->second;
        for (auto entry = list.begin(); entry != list.end(); ++entry) {
            if (entry->shape == probe.shape && entry->equals(entry->delegate, probe.delegate)) {
                list.erase(entry);
                break;
            }
        }
        if (list.empty()) {
            ListPool<EventCallback>::Release(std::move(it->second));
            table_.erase(it);
        }
    }

    template <typename... Args>
    void Dispatch(std::int32_t id, const Args&... args) {
        static_assert(sizeof...(Args) <= 4, "an event carries at most four values");
        auto it = table_.find(id);
        if (it == table_.end()) return;
        std::tuple<std::decay_t<Args>...> values(args...);
        const std::type_index shape = typeid(EventShape<std::decay_t<Args>...>);
        if (it->second->size() == 1) {
            // A lone callback of the wrong shape is the caller's error and reaches the caller.
            Call((*it->second)[0], shape, &values, id);
            return;
        }
        auto copy = ListPool<EventCallback>::Get();
        copy->assign(it->second->begin(), it->second->end());
        for (const EventCallback& callback : *copy) {
            try {
                Call(callback, shape, &values, id);
            } catch (const std::exception& e) {
                LogUtil::LogError(std::string("[EventDispatcher]") + e.what());
            } catch (...) {
                LogUtil::LogError("[EventDispatcher]unknown exception in a callback of event " + std::to_string(id));
            }
        }
        ListPool<EventCallback>::Release(std::move(copy));
    }

    // The id's own list (not a copy), or null.
    const List* GetListeners(std::int32_t id) const {
        auto it = table_.find(id);
        return it == table_.end() ? nullptr : it->second.get();
    }

    std::string_view HolderName() const override { return "EventDispatcher"; }
    bool HoldsReceiver(engine::ReceiverId receiver) const override {
        for (const auto& [id, list] : table_) {
            for (const EventCallback& c : *list) {
                if (c.boundTo(c.delegate, receiver)) return true;
            }
        }
        return false;
    }
    // A dispatch under way walks its own copy, so it is not disturbed.
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override {
        std::size_t removed = 0;
        for (auto it = table_.begin(); it != table_.end();) {
            removed += static_cast<std::size_t>(
                std::erase_if(*it->second, [&](const EventCallback& c) { return c.boundTo(c.delegate, receiver); }));
            if (it->second->empty()) {
                ListPool<EventCallback>::Release(std::move(it->second));
                it = table_.erase(it);
            } else {
                ++it;
            }
        }
        return removed;
    }

    void Dispose() override {
        for (auto& [id, list] : table_) ListPool<EventCallback>::Release(std::move(list));
        table_.clear();
        SimpleSingleton<Self>::Dispose();
    }

private:
    template <typename... A>
    static EventCallback Make(Delegate<void(A...)> callback) {
        using D = Delegate<void(A...)>;
        EventCallback entry;
        entry.shape = typeid(EventShape<std::decay_t<A>...>);
        entry.delegate = std::move(callback);
        entry.call = [](const std::any& delegate, void* arguments) {
            auto& values = *static_cast<std::tuple<std::decay_t<A>...>*>(arguments);
            std::apply(*std::any_cast<D>(&delegate), values);
        };
        entry.equals = [](const std::any& a, const std::any& b) {
            const D* da = std::any_cast<D>(&a);
            const D* db = std::any_cast<D>(&b);
            return da && db && *da == *db;
        };
        entry.boundTo = [](const std::any& delegate, engine::ReceiverId receiver) {
            const D* d = std::any_cast<D>(&delegate);
            return d && d->IsBoundTo(receiver);
        };
        return entry;
    }

    static void Call(const EventCallback& callback, std::type_index shape, void* values, std::int32_t id) {
        if (callback.shape != shape) {
            throw std::invalid_argument("a callback of event " + std::to_string(id) +
                                        " takes other values than the dispatch carries");
        }
        callback.call(callback.delegate, values);
    }

    std::unordered_map<std::int32_t, std::shared_ptr<List>> table_;
};

}  // namespace tovrane
