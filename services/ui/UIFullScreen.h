#pragma once
// Sizing a window's content to the UI root, and keeping it so when the screen changes size.
#include "platform/ui/GObject.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Relations.h"

namespace tovrane {

struct UIFullScreen {
    // The root's size, the position left as it is.
    static void MakeFullScreen(ui::GObject& object) {
        const auto root = ui::GRoot::Instance();
        object.SetSize(root->width(), root->height());
        FollowRoot(object, *root);
    }

    // The root's size, moving the object so that its pivot keeps its place on screen (an anchored
    // pivot keeps it by itself).
    static void SizeToRootKeepPivot(ui::GObject& object) {
        const auto root = ui::GRoot::Instance();
        const float dw = root->width() - object.width();
        const float dh = root->height() - object.height();
        object.SetSize(root->width(), root->height());
        if (!object.pivotAsAnchor()) {
            object.SetXY(object.x() - object.pivot().x * dw, object.y() - object.pivot().y * dh);
        }
        FollowRoot(object, *root);
    }

private:
    // A resized desktop window (or a turned phone) resizes the root; open windows grow with it.
    static void FollowRoot(ui::GObject& object, ui::GRoot& root) {
        object.AddRelation(&root, ui::RelationType::Width);
        object.AddRelation(&root, ui::RelationType::Height);
    }
};

}  // namespace tovrane
