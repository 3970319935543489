/*
 * Reads and writes a colour, text or icon on an object whose kind is known only at run time. Each
 * function tries the candidate kinds one by one with dynamic_cast, and the first that matches
 * handles the call. The colour functions share one such chain in WithColored, while text and icon
 * have their own. A kind that matches nothing is left untouched and yields false or none.
 */
#include "platform/ui/ObjectValues.h"

#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace tovrane::ui {

namespace {
// Runs f on the object as its concrete coloured kind. The return type is what f gives for a
// GImage, and the other kinds' results must convert to it. The final {} is that type's empty
// value: none for GetObjectColor, false for SetObjectColor.
template <class F>
auto WithColored(GObject& object, F&& f) -> decltype(f(std::declval<GImage&>())) {
    if (auto* t = dynamic_cast<GTextField*>(&object)) return f(*t);
    if (auto* i = dynamic_cast<GImage*>(&object)) return f(*i);
    if (auto* l = dynamic_cast<GLoader*>(&object)) return f(*l);
    if (auto* g = dynamic_cast<GGraph*>(&object)) return f(*g);
    return {};
}
}  // namespace

bool HasObjectColor(const GObject& object) { return GetObjectColor(object).has_value(); }

std::optional<Color> GetObjectColor(const GObject& object) {
    // The cast only lets the getter share WithColored with the setter; the lambda just reads
    // color().
    return WithColored(const_cast<GObject&>(object), [](auto& o) { return std::optional<Color>(o.color()); });
}

bool SetObjectColor(GObject& object, Color color) {
    return WithColored(object, [&](auto& o) {
        o.SetColor(color);
        return true;
    });
}

bool HasObjectText(const GObject& object) {
    return dynamic_cast<const GTextField*>(&object) != nullptr || dynamic_cast<const GButton*>(&object) != nullptr;
}

std::optional<std::string> GetObjectText(const GObject& object) {
    if (const auto* t = dynamic_cast<const GTextField*>(&object)) return t->text();
    if (const auto* b = dynamic_cast<const GButton*>(&object)) return b->title();
    return std::nullopt;
}

bool SetObjectText(GObject& object, std::string text) {
    // The text is moved inside a matching branch, so at most one branch consumes it.
    if (auto* t = dynamic_cast<GTextField*>(&object)) {
        t->SetText(std::move(text));
        return true;
    }
    if (auto* b = dynamic_cast<GButton*>(&object)) {
        b->SetTitle(std::move(text));
        return true;
    }
    return false;
}

bool HasObjectIcon(const GObject& object) {
    return dynamic_cast<const GButton*>(&object) != nullptr || dynamic_cast<const GLoader*>(&object) != nullptr;
}

std::optional<std::string> GetObjectIcon(const GObject& object) {
    if (const auto* b = dynamic_cast<const GButton*>(&object)) return b->icon();
    if (const auto* l = dynamic_cast<const GLoader*>(&object)) return l->url();
    return std::nullopt;
}

bool SetObjectIcon(GObject& object, std::string icon) {
    if (auto* b = dynamic_cast<GButton*>(&object)) {
        b->SetIcon(std::move(icon));
        return true;
    }
    if (auto* l = dynamic_cast<GLoader*>(&object)) {
        l->SetURL(std::move(icon));
        return true;
    }
    return false;
}

}  // namespace tovrane::ui
