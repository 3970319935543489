#pragma once
// Makes live objects from package items.
#include <memory>

#include "platform/ui/Fwd.h"

namespace tovrane::ui {

class ObjectBuilder {
public:
    // None, with an error line, for an item no object can be made of.
    static GObjectPtr Build(const std::shared_ptr<const PackageItem>& item);
};

}  // namespace tovrane::ui
