// The graphics editor "Graphik bearbeiten": the coordinates of the current
// input view edited in its drawing. Points are picked, dragged on a grid,
// typed, inserted and deleted; the drawing is zoomed and panned; every change
// goes at once into the task records and, tracked for undo, into the input
// tables of the main window. One undo group per editor event.
#pragma once

// Builds the hidden window with its controls and callbacks (start-up).
void buildGraphicsEditorDialog();

// The editor's events: 0 start or restart, -1 press, -2 move, -3 release in
// the frame, -99 refresh after a re-layout, or the identifier of one of its
// controls (combos, value entries 1 to 4, undo/insert/delete icons, the two
// buttons). Reads and writes the task records of the edited objects,
// EditPoints, UiState's editor fields, EditorSnapshot and PointPicking.
// The editor's entry point: it builds the layer pages that wait for their
// first use (ensureLayerPagesBuilt) before anything else.
void onGraphicsEditorEvent(int event);

// The editor closed as its "OK" closes it, its changes kept in the task,
// the zoom reset and the current view drawn into the main window again;
// nothing when it is not open. For the commands that replace the task
// (new, open, delete): the main window's view then follows the task, and
// no editor is left open on a task that is gone. Writes UiState's editor
// fields, WindowSettings' world-window lock and ViewScale.
void leaveGraphicsEditor();

// EditPoints and UiState.editPointCount from the current view's objects.
void collectEditPoints();

// The combos, labels and value entries of the window for the current view;
// in views 3, 5 and 6 also ProgramControl.currentSelection.
void configureEditorControls();

// Small filled squares on the edit points in the current world window (the
// selected one in the highlight colour), then a flush.
void drawEditPointMarkers();

// Zoom of the editor drawing: 1 doubles, -1 halves the zoom factor (and locks
// the world window), 0 resets it; other values do nothing. frame unused.
void zoomDrawing(int step, int frame);
void resetZoomAndRedraw(int frame);

// A mouse position rounded to EditPoints.gridStep (halves away from zero
// after the offset of half a step, truncation towards zero), m.
float snapToGrid(float value);

// The decimals the tables and the editor's entries show a coordinate with.
constexpr int kShownCoordinateDecimals = 2;
// `value` as a table shows it with kShownCoordinateDecimals and as typing
// that text gives it back (the float of "11,02" for 11.018001), m.
float valueAsShown(float value);

// Where a point dragged with the pointer from the press of PointPicking to
// the world position (wx, wy) lands: each coordinate on the grid, but one
// along which the pointer stayed within the pick tolerance of the press
// (1/300 of the drawing's width, 1/200 of its height) keeps the point's
// value (px, py) exactly: a vertical drag keeps x, a horizontal one y. m.
void dragTarget(float wx, float wy, float px, float py, float& x, float& y);

// The pointer position of the frame's last action in world metres, through
// the same mapping the drawing uses (margins, device origin, y upwards).
void pointerToWorld(int px, int py, float& x, float& y);
// The pixel of a world point in the editor's frame (the inverse).
void worldToPointer(float x, float y, int& px, int& py);
// Takes the current world window as the editor drawing's mapping; the
// markers do it each time they are drawn.
void keepEditorMapping();

// Moves (mode 1), inserts after (2), writes back (0) or deletes (-2) the
// selected edit point of the current view's object.
void editModelPoint(int mode);

// Handles the editor's frame events, its icons (undo, insert, delete), its
// two value entries and its refresh; a handled event is set to -99.
void pickEditPoint(int& event);

// The whole task moved by (dx, dy) m (parallel shift): every coordinate
// model/records/task_coordinates.h lists, to the float each sum rounds to;
// the outline rebuilt, the entries and tables of the main window written
// with tracking, all in one undo group. With groundwater switched off the
// groundwater table is emptied instead. Writes WallElements, SoilLayers,
// WaterLines, GroundPoints, LoadTables, CalcParameters and UndoBuffer.
void shiftModelCoordinates(float dx, float dy);

// Puts the editor's routines into the handler table and the view hooks.
void installGraphicsEditor();
