/*
 * Declares the toolkit's types by name, so headers can hold pointers and references to them
 * without including each other; using their members needs the full header.
 */
#pragma once
#include <memory>

namespace tovrane::ui {

class GObject;
class GComponent;
class GButton;
class GTextField;
class GRichTextField;
class GTextInput;
class GImage;
class GLoader;
class GGraph;
class GGroup;
class GProgressBar;
class GSlider;
class GList;
class GRoot;
class Window;
class Controller;
class Transition;
class UIPackage;
struct PackageItem;
class Relations;
class GearSet;
class ScrollPane;
class GTree;
class GTreeNode;
struct UITexture;
// A scoped enum has int beneath it unless told otherwise, so the definition must keep that type.
enum class RelationType;

using GObjectPtr = std::shared_ptr<GObject>;
using GComponentPtr = std::shared_ptr<GComponent>;

}  // namespace tovrane::ui
