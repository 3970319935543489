#pragma once
// The package loader's readers for the parts a component may have beyond its children's own
// properties: gears, relations and user data of children, controllers' first pages, keyframed
// transitions, scrolling and batching; and bitmap font items. Each fault is one error line led by its
// place in the descriptor, like the loader's own.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/ui/PackageItem.h"
#include "platform/ui/WidgetRegistry.h"

namespace tovrane::ui {

// After the component's children, controllers and transitions are read.
void ParseComponentParts(const nlohmann::json& item, const std::string& path, ComponentDesc& desc,
                         std::vector<std::string>& errors, const PropReader::ItemResolver& resolver);

// A font item's glyph size ("fontSize", 0 when absent).
int ParseFontItem(PropReader& reader);

// A "scroll" object of scroll settings (direction, drag, bounce, pageMode, scrollBar).
std::optional<ScrollDesc> ParseScroll(const nlohmann::json& owner, const std::string& path, std::string_view key,
                                      std::vector<std::string>& errors);

// "linear", "outQuad", "inOutBack" …
std::optional<tween::Ease> ParseEase(PropReader& reader, std::string_view key);

}  // namespace tovrane::ui
