#pragma once
// Which class to make for a component URL. Generated bindings register here at start-up; whenever a
// package makes that component, as a window's content or as a child, it makes the binding instead and
// calls its ConstructFromResource once the children exist. The last registration of a URL wins.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/GComponent.h"

namespace tovrane::ui {

class UIObjectFactory {
public:
    using Creator = std::function<GComponentPtr()>;

    static void SetPackageItemExtension(std::string_view url, Creator creator);
    template <class T>
    static void SetPackageItemExtension(std::string_view url) {
        SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
    }
    // None when the URL has no binding.
    static const Creator* Find(std::string_view url);
    static std::size_t Count();
    // Every registered URL, sorted.
    static std::vector<std::string> URLs();
    static void Clear();

private:
    static std::unordered_map<std::string, Creator>& Map();
};

}  // namespace tovrane::ui
