#pragma once
// Objects made from package items, kept for reuse by their item URL.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/Fwd.h"

namespace tovrane::ui {

class GObjectPool {
public:
    ~GObjectPool();

    // A pooled object of the URL, or a new one from its package; none when the URL names nothing.
    GObjectPtr GetObject(std::string_view url);
    // Objects not made from a package item are not kept.
    void ReturnObject(const GObjectPtr& object);
    std::size_t Count() const;
    // Disposes what it holds.
    void Clear();

private:
    std::unordered_map<std::string, std::vector<GObjectPtr>> pool_;
};

}  // namespace tovrane::ui
