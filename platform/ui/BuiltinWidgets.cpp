// The widget kinds every package can use, by their descriptor type names.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GGroup.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GTree.h"
#include "platform/ui/LoaderParts.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIStrings.h"
#include "platform/ui/WidgetRegistry.h"

namespace tovrane::ui {

namespace {

// Shared by the text, rich text and input kinds. An empty optional makes ApplyText leave the
// widget's own setting alone, whereas a false or an empty string that was given is still applied.
struct TextProps : WidgetProps {
    std::optional<std::string> text;
    std::string textKey;
    std::optional<Color> color;
    std::optional<std::string> font;
    std::optional<int> fontSize;
    std::optional<AlignType> align;
    std::optional<VertAlignType> verticalAlign;
    std::optional<std::string> prompt;
    std::optional<int> maxLength;
    std::optional<bool> password;
    // Not an optional: only true has an effect, and false leaves the widget as it was.
    bool templateVars = false;
    std::optional<bool> ubb;
    std::optional<TextAutoSize> autoSize;
    std::optional<std::string> restrict;
};

// Reads the properties by key and reports bad values through the reader under the same key. A
// value out of range is reported, not corrected.
TextProps ParseText(PropReader& r) {
    TextProps p;
    p.text = r.String("text");
    p.textKey = r.String("textKey").value_or("");
    p.color = r.ColorValue("color");
    p.font = r.String("font");
    // A font can be a plain name or a package item. Only one that begins with the package URL
    // prefix is read again through ItemURL as a Font item; other names are kept as written.
    if (p.font && p.font->starts_with(UIPackage::kURLPrefix)) p.font = r.ItemURL("font", PackageItemType::Font);
    p.fontSize = r.Int("fontSize");
    if (p.fontSize && *p.fontSize <= 0) r.Error("fontSize", "must be above 0");
    p.align = r.Enum<AlignType>("align", {{"left", AlignType::Left}, {"center", AlignType::Center},
                                          {"right", AlignType::Right}});
    p.verticalAlign = r.Enum<VertAlignType>("verticalAlign", {{"top", VertAlignType::Top},
                                                              {"middle", VertAlignType::Middle},
                                                              {"bottom", VertAlignType::Bottom}});
    p.prompt = r.String("prompt");
    p.maxLength = r.Int("maxLength");
    // Unlike fontSize, a maxLength of 0 is accepted.
    if (p.maxLength && *p.maxLength < 0) r.Error("maxLength", "must not be negative");
    p.password = r.Bool("password");
    p.templateVars = r.Bool("templateVars").value_or(false);
    p.ubb = r.Bool("ubb");
    p.autoSize = r.Enum<TextAutoSize>("autoSize", {{"none", TextAutoSize::None},
                                                   {"both", TextAutoSize::Both},
                                                   {"height", TextAutoSize::Height},
                                                   {"shrink", TextAutoSize::Shrink}});
    p.restrict = r.String("restrict");
    // ValidRestrict is handed this string for its reason, which completes the error message after
    // the quoted pattern.
    std::string why;
    if (p.restrict && !GTextInput::ValidRestrict(*p.restrict, &why)) r.Error("restrict", "'" + *p.restrict + "' " + why);
    return p;
}

// Takes the base text field so that three widget kinds can share it. The text is set last, when
// the font, markup and input limits are already in place.
void ApplyText(GTextField& t, const TextProps& p) {
    if (p.color) t.SetColor(*p.color);
    if (p.font) t.SetFont(*p.font);
    if (p.fontSize) t.SetFontSize(*p.fontSize);
    if (p.ubb) t.SetUBBEnabled(*p.ubb);
    if (p.templateVars) t.SetTemplateVars(true);
    if (p.autoSize) t.SetAutoSize(*p.autoSize);
    if (p.align) t.SetAlign(*p.align);
    if (p.verticalAlign) t.SetVerticalAlign(*p.verticalAlign);
    // These four settings exist only on an input. For a text field that is not a GTextInput the
    // cast gives null, and the props are ignored here.
    if (auto* input = dynamic_cast<GTextInput*>(&t)) {
        if (p.restrict) input->SetRestrict(*p.restrict);
        if (p.prompt) input->SetPrompt(*p.prompt);
        if (p.maxLength) input->SetMaxLength(*p.maxLength);
        if (p.password) input->SetPassword(*p.password);
    }
    // Static, so that the fallback can be a reference in both cases and the text is not copied.
    static const std::string kEmpty;
    const std::string& fallback = p.text ? *p.text : kEmpty;
    // Either a text or a key is enough. With a key alone the fallback is empty; with a text alone
    // the key passed is empty; with neither, the widget's text is not touched.
    if (p.text || !p.textKey.empty()) t.SetText(UIStrings::Instance().Translate(p.textKey, fallback));
}

// As with the text props, fields left empty are skipped when applied, so the image keeps what it
// had.
struct ImageProps : WidgetProps {
    std::optional<std::string> url;
    std::optional<Color> color;
    std::optional<float> fillAmount;
};

ImageProps ParseImage(PropReader& r) {
    ImageProps p;
    // The source is read as a package item of type Image, while a loader's url below is read as an
    // ordinary string.
    p.url = r.ItemURL("src", PackageItemType::Image);
    p.color = r.ColorValue("color");
    p.fillAmount = r.Float("fillAmount");
    return p;
}

void ApplyImage(GImage& i, const ImageProps& p) {
    if (p.url) i.SetURL(*p.url);
    if (p.color) i.SetColor(*p.color);
    if (p.fillAmount) i.SetFillAmount(*p.fillAmount);
}

struct LoaderProps : WidgetProps {
    std::optional<std::string> url;
    std::optional<LoaderFill> fill;
    std::optional<bool> autoSize;
    std::optional<Color> color;
};

LoaderProps ParseLoader(PropReader& r) {
    LoaderProps p;
    // Not read through ItemURL, so this step ties the address to no package item type.
    p.url = r.String("url");
    p.fill = r.Enum<LoaderFill>("fill", {{"none", LoaderFill::None},
                                         {"scale", LoaderFill::Scale},
                                         {"scaleMatchHeight", LoaderFill::ScaleMatchHeight},
                                         {"scaleMatchWidth", LoaderFill::ScaleMatchWidth},
                                         {"scaleFree", LoaderFill::ScaleFree},
                                         {"scaleNoBorder", LoaderFill::ScaleNoBorder}});
    p.autoSize = r.Bool("autoSize");
    p.color = r.ColorValue("color");
    return p;
}

// Sets only what was given; a loader described by a url alone keeps its own fill, auto size and
// color.
void ApplyLoader(GLoader& l, const LoaderProps& p) {
    if (p.url) l.SetURL(*p.url);
    if (p.fill) l.SetFill(*p.fill);
    if (p.autoSize) l.SetAutoSize(*p.autoSize);
    if (p.color) l.SetColor(*p.color);
}

// The shape and line fields get defaults in ApplyGraph instead of being skipped, because drawing
// needs all of them at once.
struct GraphProps : WidgetProps {
    std::optional<GraphShape> shape;
    std::optional<float> lineSize;
    std::optional<Color> lineColor;
    std::optional<Color> fillColor;
};

GraphProps ParseGraph(PropReader& r) {
    GraphProps p;
    p.shape = r.Enum<GraphShape>("shape", {{"empty", GraphShape::Empty}, {"rect", GraphShape::Rect},
                                           {"ellipse", GraphShape::Ellipse}});
    p.lineSize = r.Float("lineSize");
    p.lineColor = r.ColorValue("lineColor");
    p.fillColor = r.ColorValue("fillColor");
    return p;
}

void ApplyGraph(GGraph& g, const GraphProps& p) {
    // A graph without a shape counts as Empty, and one without a lineSize is drawn with a line of
    // 0.
    const GraphShape shape = p.shape.value_or(GraphShape::Empty);
    const float line = p.lineSize.value_or(0.0f);
    const Color lineColor = p.lineColor.value_or(Color{0, 0, 0, 1});
    if (shape == GraphShape::Rect) {
        // The shape is drawn with the width and height the graph has at this moment, so its size
        // must be set before its props are applied.
        g.DrawRect(g.width(), g.height(), line, lineColor, p.fillColor.value_or(Color{}));
    } else if (shape == GraphShape::Ellipse) {
        g.DrawEllipse(g.width(), g.height(), line, lineColor, p.fillColor.value_or(Color{}));
    } else if (p.fillColor) {
        // With an empty shape only the fill color has an effect; lineSize and lineColor are not
        // used.
        g.SetColor(*p.fillColor);
    }
}

// Also the base of the tree's props, so a field added here reaches trees too through ParseList and
// ApplyList.
struct ListProps : WidgetProps {
    std::optional<std::string> defaultItem;
    std::optional<ListLayout> layout;
    std::optional<float> lineGap;
    std::optional<ListSelectionMode> selectionMode;
    std::optional<ScrollDesc> scroll;
    // Loop includes virtual: a descriptor that sets loop alone still gets a virtual list.
    bool isVirtual = false;
    bool loop = false;
};

ListProps ParseList(PropReader& r) {
    ListProps p;
    p.defaultItem = r.ItemURL("defaultItem", PackageItemType::Component);
    p.layout = r.Enum<ListLayout>("layout", {{"column", ListLayout::Column}, {"row", ListLayout::Row}});
    p.lineGap = r.Float("lineGap");
    p.selectionMode = r.Enum<ListSelectionMode>(
        "selectionMode", {{"single", ListSelectionMode::Single}, {"none", ListSelectionMode::None}});
    // ParseScroll works on the raw node and is given the reader's path and error list, so its
    // errors land with those of the other properties.
    p.scroll = ParseScroll(r.node(), r.path(), "scroll", r.errors());
    // Find can be dereferenced here because p.scroll is set only when the node has a "scroll"
    // entry.
    if (p.scroll && r.Find("scroll")->contains("direction"))
        r.Error("scroll.direction", "a list scrolls along its layout; set \"layout\" instead");
    p.isVirtual = r.Bool("virtual").value_or(false);
    p.loop = r.Bool("loop").value_or(false);
    // A default item that is missing and one that is empty are treated alike. The error is put
    // under "loop" when both flags are set, since that is the one ApplyList acts on.
    if ((p.isVirtual || p.loop) && (!p.defaultItem || p.defaultItem->empty()))
        r.Error(p.loop ? "loop" : "virtual", "a virtual list needs its defaultItem");
    return p;
}

// The item, layout, gap and scroll settings go in before the list is made virtual, so the switch
// at the end finds them in place.
void ApplyList(GList& l, const ListProps& p) {
    if (p.defaultItem) l.SetDefaultItem(*p.defaultItem);
    if (p.layout) l.SetLayout(*p.layout);
    if (p.lineGap) l.SetLineGap(*p.lineGap);
    if (p.selectionMode) l.SetSelectionMode(*p.selectionMode);
    if (p.scroll) {
        // The pane is dereferenced directly, so a list must have its scroll pane by the time its
        // props are applied.
        ScrollPane& pane = *l.scrollPane();
        pane.SetTouchEffect(p.scroll->drag);
        pane.SetBounceBackEffect(p.scroll->bounce);
        pane.SetPageMode(p.scroll->pageMode);
        pane.SetScrollBarDisplay(p.scroll->scrollBar);
    }
    // Loop is tested first because it wins when both flags are set; only one of the two calls is
    // made.
    if (p.loop) {
        l.SetVirtualAndLoop();
    } else if (p.isVirtual) {
        l.SetVirtual();
    }
}

// Derives from ListProps so that a tree can reuse the list's parsing and applying and add only its
// indent.
struct TreeProps : ListProps {
    std::optional<float> indent;
};

TreeProps ParseTree(PropReader& r) {
    TreeProps p;
    // Assigns just the ListProps part of p; indent stays empty until it is read below.
    static_cast<ListProps&>(p) = ParseList(r);
    // ParseList accepts these flags, so the tree has to reject them itself. A virtual tree without
    // a defaultItem therefore gets two errors, one from each function.
    if (p.isVirtual || p.loop) r.Error(p.loop ? "loop" : "virtual", "a tree shows all its open nodes; it is not virtual");
    p.indent = r.Float("indent");
    if (p.indent && *p.indent < 0.0f) r.Error("indent", "must not be negative");
    return p;
}

// The list settings come first and the indent is added on top; without an indent the tree keeps
// its own.
void ApplyTree(GTree& t, const TreeProps& p) {
    ApplyList(t, p);
    if (p.indent) t.SetIndent(*p.indent);
}

// title and textKey work together as in the text props: the key is looked up and the title is the
// fallback.
struct ButtonProps : WidgetProps {
    std::optional<ButtonMode> mode;
    std::optional<ButtonDownEffect> downEffect;
    std::optional<float> downEffectValue;
    std::optional<std::string> title;
    std::string textKey;
    std::optional<std::string> icon;
    std::optional<bool> selected;
    std::optional<std::string> sound;
    std::optional<float> soundVolumeScale;
};

ButtonProps ParseButton(PropReader& r) {
    ButtonProps p;
    p.mode = r.Enum<ButtonMode>(
        "mode", {{"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}});
    p.downEffect = r.Enum<ButtonDownEffect>(
        "downEffect", {{"none", ButtonDownEffect::None}, {"scale", ButtonDownEffect::Scale}});
    p.downEffectValue = r.Float("downEffectValue");
    p.title = r.String("title");
    p.textKey = r.String("textKey").value_or("");
    p.icon = r.String("icon");
    p.selected = r.Bool("selected");
    p.sound = r.ItemURL("sound", PackageItemType::Sound);
    p.soundVolumeScale = r.Float("soundVolumeScale");
    // GButton would silently raise a negative scale to 0; checking here makes the mistake visible
    // in the descriptor's errors.
    if (p.soundVolumeScale && *p.soundVolumeScale < 0.0f) r.Error("soundVolumeScale", "must not be negative");
    return p;
}

void ApplyButton(GButton& b, const ButtonProps& p) {
    // The mode must come before the selection below. A new button is Common and ignores
    // SetSelected, so "check" with "selected": true would end up unselected in the other order.
    if (p.mode) b.SetMode(*p.mode);
    // The setter takes both values, so the one not given is read back from the button. On a button
    // with the default settings, "downEffect": "scale" alone gives Scale with 0.8.
    if (p.downEffect || p.downEffectValue) {
        b.SetDownEffect(p.downEffect.value_or(b.downEffect()),
                        p.downEffectValue.value_or(b.downEffectValue()));
    }
    static const std::string kEmpty;
    if (p.title || !p.textKey.empty()) {
        b.SetTitle(UIStrings::Instance().Translate(p.textKey, p.title ? *p.title : kEmpty));
    } else if (b.title().empty()) {
        // Without a title of its own, a button shows what its title child says.
        if (auto text = b.GetChild<GTextField>("title")) b.SetTitle(text->text());
    }
    if (p.icon) b.SetIcon(*p.icon);
    if (p.selected) b.SetSelected(*p.selected);
    if (p.sound) b.SetSound(*p.sound);
    if (p.soundVolumeScale) b.SetSoundVolumeScale(*p.soundVolumeScale);
}

// Used by both the progress bar and the slider.
struct RangeProps : WidgetProps {
    std::optional<float> min;
    std::optional<float> max;
    std::optional<float> value;
};

RangeProps ParseRange(PropReader& r) {
    RangeProps p;
    p.min = r.Float("min");
    p.max = r.Float("max");
    p.value = r.Float("value");
    // Compared only when both bounds are given: min 10 with max 5 is an error, equal bounds pass,
    // and a min alone is not checked against the widget's own max.
    if (p.min && p.max && *p.min > *p.max) r.Error("min", "is above max");
    return p;
}

// A template, so that any widget with SetMin, SetMax and SetValue can use it. The bounds go in
// before the value, so the value meets its final range.
template <class T>
void ApplyRange(T& bar, const RangeProps& p) {
    if (p.min) bar.SetMin(*p.min);
    if (p.max) bar.SetMax(*p.max);
    if (p.value) bar.SetValue(*p.value);
}

}  // namespace

// Ties each descriptor name to a widget class and, where it has props of its own, to a parse and
// an apply function. The last template argument is the type the apply function takes: rich text
// and input name GTextField there and so share ApplyText. A new kind needs its props, both
// functions and a line here; "component" and "group" do without.
void RegisterBuiltinWidgets(WidgetRegistry& registry) {
    registry.Register(MakeWidgetKind<GComponent>("component", true));
    registry.Register(
        MakeWidgetKind<GButton, ButtonProps, GButton>("button", true, &ParseButton, &ApplyButton));
    registry.Register(MakeWidgetKind<GProgressBar, RangeProps, GProgressBar>("progressBar", true, &ParseRange,
                                                                             &ApplyRange<GProgressBar>));
    registry.Register(
        MakeWidgetKind<GSlider, RangeProps, GSlider>("slider", true, &ParseRange, &ApplyRange<GSlider>));
    registry.Register(
        MakeWidgetKind<GTextField, TextProps, GTextField>("text", false, &ParseText, &ApplyText));
    registry.Register(
        MakeWidgetKind<GRichTextField, TextProps, GTextField>("richText", false, &ParseText, &ApplyText));
    registry.Register(
        MakeWidgetKind<GTextInput, TextProps, GTextField>("input", false, &ParseText, &ApplyText));
    registry.Register(MakeWidgetKind<GImage, ImageProps, GImage>("image", false, &ParseImage, &ApplyImage));
    registry.Register(
        MakeWidgetKind<GLoader, LoaderProps, GLoader>("loader", false, &ParseLoader, &ApplyLoader));
    registry.Register(MakeWidgetKind<GGraph, GraphProps, GGraph>("graph", false, &ParseGraph, &ApplyGraph));
    registry.Register(MakeWidgetKind<GList, ListProps, GList>("list", false, &ParseList, &ApplyList));
    registry.Register(MakeWidgetKind<GTree, TreeProps, GTree>("tree", false, &ParseTree, &ApplyTree));
    registry.Register(MakeWidgetKind<GGroup>("group", false));
}

}  // namespace tovrane::ui
