#pragma once
#include <string_view>

#include "platform/ui/GObject.h"

namespace tovrane::ui {

// A named set of siblings: hiding the group hides its members (they name it with SetGroup).
class GGroup : public GObject {
public:
    static constexpr std::string_view kTypeName = "GGroup";
    std::string_view TypeName() const override { return kTypeName; }

    // A group is bookkeeping, never a touch target.
    GObject* HitTest(Vector2) override { return nullptr; }
};

}  // namespace tovrane::ui
