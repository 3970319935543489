#pragma once
// Draws a UI tree as the toolkit holds it, children in child order over their parents: graphs,
// images, loaders, texts, lists clipped to their rectangles, progress bars filled to their value,
// buttons darkened while pressed; alpha, visibility, scale and pivot multiply down the tree.
namespace tovrane::ui {
class GObject;
class GComponent;
class GGraph;
class GImage;
class GLoader;
class GTextField;
}  // namespace tovrane::ui

namespace tovrane::render {

class Canvas;
struct Affine;
struct Image;

class UIDrawer {
public:
    explicit UIDrawer(Canvas& canvas) : canvas_(canvas) {}

    // The object's own placement maps its space to the screen (the root's is the content scale).
    void Draw(const ui::GObject& root);

    // What passes down the tree: alpha multiplies, a grayed object grays all in it.
    struct Look {
        float alpha = 1.0f;
        bool gray = false;
    };

private:
    void DrawObject(const ui::GObject& object, const Affine& parent, Look look);
    void DrawComponent(const ui::GComponent& component, const Affine& m, Look look);
    void DrawGraph(const ui::GGraph& graph, const Affine& m, Look look);
    void DrawImage(const ui::GImage& image, const Affine& m, Look look);
    void DrawLoader(const ui::GLoader& loader, const Affine& m, Look look);
    void DrawText(const ui::GTextField& text, const Affine& m, Look look);
    // The picture as the look wants it: without colour when grayed.
    const Image* Colours(const Image* image, Look look);

    Canvas& canvas_;
};

}  // namespace tovrane::render
