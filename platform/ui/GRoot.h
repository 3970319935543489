#pragma once
// The root of the UI tree and the stage it stands on: screen size, content scale for a design
// resolution, shown windows, touch input and the frame update.
#include <map>
#include <memory>
#include <string_view>

#include "platform/ui/GComponent.h"

namespace tovrane::ui {

enum class ScreenMatchMode {
    MatchWidthOrHeight,  // scale by whichever of width and height fits
    MatchWidth,
    MatchHeight,
};

class GRoot : public GComponent {
public:
    static constexpr std::string_view kTypeName = "GRoot";
    // Two clicks on one object within this many seconds of the frame clock make a double click.
    static constexpr double kDoubleClickTime = 0.4;

    GRoot();
    std::string_view TypeName() const override { return kTypeName; }

    // The process's root, made on first use.
    static std::shared_ptr<GRoot> Instance();
    // Disposes the root and all on it; the next Instance() is a new one.
    static void ResetInstance();

    // The screen in pixels. The root's own size is the screen divided by the content scale.
    void SetScreenSize(float width, float height);
    Vector2 screenSize() const { return screen_; }
    void SetContentScaleFactor(int designWidth, int designHeight,
                               ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);
    float contentScaleFactor() const { return contentScale_; }

    // The object that takes the keyboard (a text input); none once it is disposed or replaced.
    void SetFocus(const std::shared_ptr<GObject>& object) { focus_ = object; }
    std::shared_ptr<GObject> focus() const { return focus_.lock(); }

    void ShowWindow(const std::shared_ptr<Window>& window);
    void HideWindow(Window* window);
    void BringToFront(Window* window);
    bool hasModalWindow() const;
    const std::shared_ptr<GGraph>& modalLayer() const { return modalLayer_; }
    void SetModalLayerColor(Color color);
    void AdjustModalLayer();

    // Touches in screen pixels. The press goes to the topmost touchable object under the point and up
    // through its parents; the release goes to the pressed object; a click goes to the nearest object
    // holding both the pressed and the released one.
    void TouchBegin(Vector2 screen, int touchId = 0);
    void TouchMove(Vector2 screen, int touchId = 0);
    void TouchEnd(Vector2 screen, int touchId = 0);
    GObject* HitTestScreen(Vector2 screen);
    // What the last press landed on; none when it hit no object.
    GObjectPtr touchTarget() const { return lastTarget_.lock(); }
    bool IsTouchOnUI() const { return touchTarget() != nullptr; }

    // Once a frame: advances transitions and tweened values.
    void Update(float dt);

protected:
    void HandleSizeChanged() override;

private:
    std::weak_ptr<GObject> focus_;
    enum class Phase { Begin, Move, End, Click };
    void Dispatch(Phase phase, GObject* from, Vector2 rootPoint, int touchId, bool doubleClick = false);
    void ApplyScale();

    Vector2 screen_{720.0f, 1280.0f};
    Vector2 design_{720.0f, 1280.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    bool designSet_ = false;
    float contentScale_ = 1.0f;
    std::shared_ptr<GGraph> modalLayer_;
    std::map<int, std::weak_ptr<GObject>> pressed_;
    std::weak_ptr<GObject> lastTarget_;
    std::weak_ptr<GObject> lastClick_;
    double lastClickTime_ = 0.0;
    double clock_ = 0.0;  // seconds of Update, for double clicks
};

}  // namespace tovrane::ui
