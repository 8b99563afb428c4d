// Shows, greys or hides widgets of the input pages by the task data.
#pragma once

// mode 0 every group; 1 the wall page; 2 the element systems; 3 the
// "Nachweise" page; 4 the "Ausgabeumf." pages; any other value (6) only the
// wind loads, which every call updates. Reads WallModel, WallElements,
// ElementCatalogue; with element editing on, a change of the selected
// element rewrites every element row (tracked, one undo group by the caller).
void updateInputWidgetStates(int mode);
