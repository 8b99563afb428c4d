// What the graphics editor keeps between events: a snapshot of the task's
// coordinates taken when it opened, which "abbrechen" restores, and the
// mouse's state in its frame.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/load_tables.h"
#include "model/records/soil_layers.h"
#include "model/records/water_lines.h"

struct EditorSnapshotRecord {
  float referenceX, referenceY;
  int layerCount;
  Arr<int, 0, kLayerCapacity> boundaryCount;
  Arr2<float, 0, kLayerCapacity, 1, kPolylinePoints> boundaryX;
  Arr2<float, 0, kLayerCapacity, 1, kPolylinePoints> boundaryY;
  int groundLineCount;
  Arr<float, 1, kPolylinePoints> groundLineX, groundLineY;
  int gwCount;
  Arr<float, 1, kWaterPoints> gwX, gwY;
  int lineLoadCount;
  Arr<float, 1, kLineLoadCapacity> lineLoadX;
  int surfaceLoadCount;
  Arr2<float, 1, kSurfaceLoadCapacity, 1, 2> surfaceLoadX;
  int wallLoadCount;
  Arr<float, 1, kWallLoadCapacity> wallLoadX, wallLoadY;
  int windLoadCount;
  Arr<float, 1, kWindLoadCapacity> windTopY, windBottomY;
  Arr<float, 1, 4> gridCornerX, gridCornerY;
  int undoEntryCount;  // entries of the undo buffer when the snapshot was taken
  int undoGroupCounter;
};

// pointRequest: 0 nothing pending; 1 an insertion asked for, 2 ready to
// insert at the next click; -1 a deletion asked for, which waits for a
// marked point. Press and release times are steady-clock milliseconds taken
// when each is handled.
struct PointPickingRecord {
  float pressX, pressY;          // world position of the last press, m
  float pressPointX, pressPointY;  // position of the point the press hit, m
  int previousSelection;
  int pointRequest;
  int buttonDown;
  long long pressTime, releaseTime;
};

// Widgets of the editor window that no shared record holds.
struct EditorWidgetsRecord {
  int subPageLabel;
  Arr<int, 1, 4> labels;  // the labels above value entries 1 to 4
};

// The mapping of the editor's drawing as it was last drawn (the world window
// record serves every frame in turn, the help sketch's too): pointer
// positions and pick tolerances are taken from it.
struct EditorMappingRecord {
  float xmin, xmax, ymin, ymax;
  float deviceX0, deviceY0, scale, xMargin, yMargin;
  int frameHeight;
};

extern EditorSnapshotRecord EditorSnapshot;
extern EditorMappingRecord EditorMapping;
extern EditorWidgetsRecord EditorWidgets;
extern PointPickingRecord PointPicking;
