/*
 * Empties every callback field of an EventListener.
 */
#include "framework/input/EventListener.h"

namespace tovrane {

void EventListener::ClearAllEvent() {
    // Two loops, because pointer and selection fields are different types; a new field must be
    // listed in the loop of its type.
    for (PointerEventCallback* field : {&onClickDown, &onClickUp, &onClick, &onInitializePotentialDrag, &onBeginDrag,
                                        &onDrag, &onEndDrag, &onDrop, &onPointerEnter, &onPointerExit, &onScroll})
        field->Clear();
    for (SelectEventCallback* field : {&onSubmit, &onSelect, &onDeselect, &onUpdateSelect}) field->Clear();
}

}  // namespace tovrane
