#pragma once
// The properties that gears and transition tracks set on objects of several kinds: the colour of a
// text, image, loader or graph; the text of a text field or a button's title; the icon of a button or
// the URL of a loader. Each answers false (or none) for a kind without that property.
#include <optional>
#include <string>

#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

bool HasObjectColor(const GObject& object);
std::optional<Color> GetObjectColor(const GObject& object);
bool SetObjectColor(GObject& object, Color color);

bool HasObjectText(const GObject& object);
std::optional<std::string> GetObjectText(const GObject& object);
bool SetObjectText(GObject& object, std::string text);

bool HasObjectIcon(const GObject& object);
std::optional<std::string> GetObjectIcon(const GObject& object);
bool SetObjectIcon(GObject& object, std::string icon);

}  // namespace tovrane::ui
