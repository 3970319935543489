/*
 * Draws one frame back to front on the shared canvas, catching what the drawing throws so that the
 * caller's loop goes on with whatever was drawn by then.
 */
#include "platform/render/FrameDrawer.h"

#include <exception>

#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderLog.h"
#include "platform/ui/GRoot.h"

namespace tovrane::render {

void FrameDrawer::Draw() {
    std::string fault;
    try {
        ui::Color clear{0, 0, 0, 1};
        if (const engine::Camera* camera = engine::Camera::main();
            camera && camera->clearFlags == engine::CameraClearFlags::SolidColor) {
            clear = {camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, 1};
        }
        canvas_.BeginFrame(clear);
        // Repeated each frame so a changed root is picked up before any text is drawn; an
        // unchanged one returns at once.
        canvas_.fonts().SetAssetsRoot(engine::Resources::rootText());
        scene_.Draw();
        ui_.Draw(*ui::GRoot::Instance());
    } catch (const std::exception& e) {
        fault = e.what();
    } catch (...) {
        fault = "unknown exception";
    }
    // The same fault every frame is one line, not sixty a second.
    if (!fault.empty() && fault != lastFault_) LogError("A frame was cut short: " + fault);
    // Stored even when empty, so a fault that returns after a clean frame is logged again.
    lastFault_ = fault;
}

}  // namespace tovrane::render
