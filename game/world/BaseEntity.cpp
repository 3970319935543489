/*
 * Binds a view to its world and takes the world's loader by reference, so both must outlive the
 * view.
 */
#include "game/world/BaseEntity.h"

#include "game/world/GpWorld.h"

namespace tovrane {

BaseEntity::BaseEntity(GpWorld& w) : world(w), loader(w.loader()) {}

}  // namespace tovrane
