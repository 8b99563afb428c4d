// The page "Allgem/Querschnitt" of "Mauer": wall type, element system and
// the values of the selected catalogue element, the cross-section of wall
// and foundation, the inclination sections, friction coefficients and unit
// weights.
#pragma once

// Reads the whole page into WallModel, WallElements and the selected element
// of ElementCatalogue, as one undo group, in the page's order. A changed
// wall type or element choice updates the widget states; with element
// editing on, a changed element value rewrites the element rows that held
// the old value, goes into the catalogue table and the catalogue file is
// written (also when nothing changed); a value that does not fit the
// catalogue file is refused with message 7200 and the old value shown
// again. A changed element-row count extends the rows by repeating the last
// one, cuts them (the cut cells cleared with undo entries, so one undo
// brings them back) or, from 0, generates them from the selected element.
// Every value that shapes the wall rebuilds the outline.
void readWallGeometryPage();

// Callback of every widget of the page (both lists, the editing toggle, the
// five element entries, the value entries, the inclination table and its
// buttons "Kote einfügen" and "Kote löschen"); kind is not used. Reads the
// page, then shows the widget's help text and sketch and redraws the wall
// view where the value shapes it; the buttons insert or delete the active
// inclination section.
void onWallGeometryEvent(int widget, int kind);
