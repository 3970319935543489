/*
 * Empties the nine callback fields of a DragListener; a field added to the class must be added
 * here too.
 */
#include "framework/input/DragListener.h"

namespace tovrane {

void DragListener::ClearAllEvent() {
    onInitializePotentialDrag.Clear();
    onBeginDrag.Clear();
    onDrag.Clear();
    onEndDrag.Clear();
    onDrop.Clear();
    onClickDown.Clear();
    onClickUp.Clear();
    onClick.Clear();
    onUpdateSelect.Clear();
}

}  // namespace tovrane
