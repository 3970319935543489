/*
 * Keeps returned objects in one stack per item URL and hands them out again before a new one is
 * created. The pool shares ownership of what it holds and disposes it on Clear or destruction.
 */
#include "platform/ui/GObjectPool.h"

#include "platform/ui/GObject.h"
#include "platform/ui/UIPackage.h"

namespace tovrane::ui {

GObjectPool::~GObjectPool() { Clear(); }

GObjectPtr GObjectPool::GetObject(std::string_view url) {
    const std::string key = UIPackage::NormalizeURL(url);
    auto it = pool_.find(key);
    if (it != pool_.end() && !it->second.empty()) {
        // The most recently returned object goes out first, in the state it was returned in.
        GObjectPtr object = std::move(it->second.back());
        it->second.pop_back();
        return object;
    }
    return UIPackage::CreateObjectFromURL(key);
}

void GObjectPool::ReturnObject(const GObjectPtr& object) {
    if (!object || object->isDisposed() || object->resourceURL().empty()) return;
    // A pooled object must not stay in a tree while it waits.
    object->RemoveFromParent();
    pool_[object->resourceURL()].push_back(object);
}

std::size_t GObjectPool::Count() const {
    std::size_t n = 0;
    for (const auto& [url, objects] : pool_) n += objects.size();
    return n;
}

void GObjectPool::Clear() {
    for (auto& [url, objects] : pool_) {
        for (auto& object : objects) object->Dispose();
    }
    pool_.clear();
}

}  // namespace tovrane::ui
