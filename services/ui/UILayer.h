#pragma once
// The layers a window's component is placed on. The window manager keys its layer containers by
// these values and names each container after its layer; a higher layer draws above and takes
// touches before a lower one, whatever the open order.
#include <array>
#include <cstdint>
#include <string_view>

namespace tovrane {

enum class UILayer : std::int32_t {
    None = -1,
    Background = 0,
    Bottom = 1,
    Normal = 2,
    Top = 3,
    FullScreen = 4,
    Popup = 5,
    Highest = 6,
    Animation = 7,
    Tips = 8,
    Loading = 9,
    System = 10,
};

// Component: placed on its layer as it is. Window: wrapped in a toolkit window first.
enum class UIObjectKind : std::int32_t { Component = 0, Window = 1 };

struct UILayerNames {
    static constexpr std::string_view Background = "Background";
    static constexpr std::string_view Bottom = "Bottom";
    static constexpr std::string_view Normal = "Normal";
    static constexpr std::string_view Top = "Top";
    static constexpr std::string_view FullScreen = "FullScreen";
    static constexpr std::string_view Popup = "Popup";
    static constexpr std::string_view Highest = "Highest";
    static constexpr std::string_view Animation = "Animation";
    static constexpr std::string_view Tips = "Tips";
    static constexpr std::string_view Loading = "Loading";
    static constexpr std::string_view System = "System";

    // Index = UILayer value.
    static constexpr std::array<std::string_view, 11> Names{Background, Bottom,    Normal, Top,     FullScreen, Popup,
                                                            Highest,    Animation, Tips,   Loading, System};

    static constexpr std::int32_t Count = static_cast<std::int32_t>(Names.size());

    // None for a name that is no layer's (exact comparison).
    static constexpr UILayer FromName(std::string_view name) {
        for (std::int32_t i = 0; i < Count; ++i) {
            if (Names[static_cast<std::size_t>(i)] == name) return static_cast<UILayer>(i);
        }
        return UILayer::None;
    }
    static constexpr bool IsLayer(UILayer layer) {
        const auto value = static_cast<std::int32_t>(layer);
        return value >= 0 && value < Count;
    }
    // The container's sort order: the layer value × 100.
    static constexpr int SortingOrder(UILayer layer) { return static_cast<int>(layer) * 100; }
};

}  // namespace tovrane
