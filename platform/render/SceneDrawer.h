#pragma once
// Draws the scene's active sprite renderers through the main camera's projection, back to front:
// sorting layer, then order in the layer, then the farther first. A sprite whose picture the assets
// lack is drawn as a tinted rectangle with its name. Text meshes are drawn among them, centred on
// their objects.
#include <string>
#include <vector>

namespace tovrane::engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace tovrane::engine

namespace tovrane::render {

class Canvas;

class SceneDrawer {
public:
    // Sorting layers bottom first; a layer not listed sorts with "Default".
    explicit SceneDrawer(Canvas& canvas, std::vector<std::string> sortingLayers = {"Default"});
    ~SceneDrawer();

    void Draw();

private:
    int LayerRank(const std::string& name) const;
    void DrawText(const engine::TextMesh& text, float screenHeight);

    struct Item;
    Canvas& canvas_;
    std::vector<std::string> sortingLayers_;
    std::vector<Item> items_;  // kept between frames so a frame does not allocate
    std::vector<engine::GameObject*> roots_;
    std::vector<engine::SpriteRenderer*> renderers_;
    std::vector<engine::TextMesh*> texts_;
};

}  // namespace tovrane::render
