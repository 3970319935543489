#pragma once
// A package's immutable data, as read from its descriptor once at load time. The builder makes live
// objects from it; nothing here changes after loading.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Gear.h"
#include "platform/ui/Relations.h"
#include "platform/ui/TransitionTrack.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

struct WidgetKind;
struct WidgetProps;

enum class PackageItemType { Component, Image, Sound, Font };

// The properties every object has; absent ones keep the object's defaults.
struct ObjectProps {
    std::optional<Vector2> position;
    std::optional<Vector2> size;
    std::optional<Vector2> pivot;
    bool pivotAsAnchor = false;
    std::optional<Vector2> scale;
    std::optional<float> alpha;
    std::optional<bool> visible;
    std::optional<bool> touchable;
    std::optional<InputRouting> routing;
    std::optional<int> sortingOrder;
};

// One child of a component, in child order.
struct NodeDesc {
    std::shared_ptr<const WidgetKind> kind;
    std::string name;
    ObjectProps props;
    std::string src;                            // for kinds made from a component item: that item's URL
    std::string group;                          // the name of a sibling group, or ""
    std::shared_ptr<const WidgetProps> widget;  // the kind's own properties, or none
    std::shared_ptr<const GearDescs> gears;      // none without gears
    // Relations: (target sibling name, "" for the parent; the tied sides).
    std::vector<std::pair<std::string, std::vector<RelationType>>> relations;
    std::optional<std::string> data;            // user data given in the descriptor
    int sourceIndex = -1;                       // where in the descriptor's children it stands
};

struct ControllerDesc {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

struct TransitionDesc {
    std::string name;
    float duration = 0.0f;
    std::vector<TransitionItemDesc> items;
    bool autoPlay = false;
    int autoPlayTimes = 1;
    float autoPlayDelay = 0.0f;
};

enum class ScrollDirection { Vertical, Horizontal, Both };
enum class ScrollBarDisplay { Visible, Auto, Hidden };

struct ScrollDesc {
    ScrollDirection direction = ScrollDirection::Vertical;
    bool drag = true;     // touches drag the content
    bool bounce = true;   // a drag may pull past the edges; it springs back on release
    bool pageMode = false;
    ScrollBarDisplay scrollBar = ScrollBarDisplay::Auto;
};

struct ComponentDesc {
    Vector2 size;
    bool opaque = true;
    std::shared_ptr<const WidgetKind> kind;  // what the component is made as: component, button …
    std::shared_ptr<const WidgetProps> widget;
    std::vector<NodeDesc> children;
    std::vector<ControllerDesc> controllers;
    std::vector<TransitionDesc> transitions;
    std::optional<ScrollDesc> scroll;
    bool batching = false;
};

struct PackageItem {
    PackageItemType type = PackageItemType::Component;
    std::string id;
    std::string name;
    std::string url;   // "ui://" + package id + item id
    std::string file;  // images and sounds: the resource path, for whoever draws or plays it
    Vector2 size;
    // Images: the middle of a nine-slice picture, x, y, width, height in its pixels; the corners keep
    // their size and the edges and middle stretch. None for a picture that stretches whole.
    std::optional<std::array<float, 4>> scale9Grid;
    std::string packageId;
    std::string packageName;
    std::shared_ptr<const ComponentDesc> component;  // components only
    int fontSize = 0;                                 // bitmap fonts: the size the glyphs are drawn at
};

}  // namespace tovrane::ui
