// Shows, greys or hides widgets of the input pages by the task data.
#pragma once

// mode selects the widgets brought up to date: 0 all of them, 1 those of
// the wall page, 2 of the element systems, 3 of "Nachweise", 4 of
// "Ausgabeumf."; any other mode (6) just the wind loads, which every mode
// includes. Reads WallModel, WallElements,
// ElementCatalogue; with element editing on, a change of the selected
// element rewrites every element row (tracked, one undo group by the caller).
void updateInputWidgetStates(int mode);
