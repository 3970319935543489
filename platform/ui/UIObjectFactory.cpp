#include "platform/ui/UIObjectFactory.h"

#include <algorithm>

#include "platform/engine/ResetRegistry.h"
#include "platform/ui/UILog.h"
#include "platform/ui/UIPackage.h"

namespace tovrane::ui {

std::unordered_map<std::string, UIObjectFactory::Creator>& UIObjectFactory::Map() {
    static std::unordered_map<std::string, Creator> map;
    static const engine::RegisterReset reset("UIObjectFactory", &UIObjectFactory::Clear);
    return map;
}

void UIObjectFactory::SetPackageItemExtension(std::string_view url, Creator creator) {
    if (url.empty() || !creator) {
        LogError("[UIObjectFactory]",
                 "SetPackageItemExtension: empty URL or creator for '" + std::string(url) + "'");
        return;
    }
    Map()[UIPackage::NormalizeURL(url)] = std::move(creator);
}

const UIObjectFactory::Creator* UIObjectFactory::Find(std::string_view url) {
    auto& map = Map();
    if (map.empty()) return nullptr;
    auto it = map.find(std::string(url));
    return it == map.end() ? nullptr : &it->second;
}

std::size_t UIObjectFactory::Count() { return Map().size(); }

std::vector<std::string> UIObjectFactory::URLs() {
    std::vector<std::string> urls;
    urls.reserve(Map().size());
    for (const auto& [url, creator] : Map()) urls.push_back(url);
    std::sort(urls.begin(), urls.end());
    return urls;
}

void UIObjectFactory::Clear() { Map().clear(); }

}  // namespace tovrane::ui
