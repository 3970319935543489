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

class UIDrawer {
public:
    explicit UIDrawer(Canvas& canvas) : canvas_(canvas) {}

    // The object's own placement maps its space to the screen (the root's is the content scale).
    void Draw(const ui::GObject& root);

private:
    void DrawObject(const ui::GObject& object, const Affine& parent, float alpha);
    void DrawComponent(const ui::GComponent& component, const Affine& m, float alpha);
    void DrawGraph(const ui::GGraph& graph, const Affine& m, float alpha);
    void DrawImage(const ui::GImage& image, const Affine& m, float alpha);
    void DrawLoader(const ui::GLoader& loader, const Affine& m, float alpha);
    void DrawText(const ui::GTextField& text, const Affine& m, float alpha);

    Canvas& canvas_;
};

}  // namespace tovrane::render
