// The task's wall into the widgets of the three "Mauer" pages, for the
// loading of a whole task into the input pages.
#pragma once

// Lists, value entries, the inclination table, the five entries of the
// selected catalogue element, the element-row table and the catalogue
// table from WallModel, WallElements and the catalogue records; each table
// is cleared first and only its used rows are written. The toggle
// "Elementsysteme bearbeiten" is left as it is (its switch is not stored
// with the task). Reads nothing back.
void loadWallPagesIntoWidgets();
