/*
 * Lists every site coordinate of the task records as runs (start, length, axis, optional row
 * count) and shifts the entered ones. `listTaskCoordinates` appends runs in a fixed order through
 * `CoordinateRunList`, then marks each run as entered unless it is derived or lies between the two
 * recorded positions that bracket the outline. `moveTaskCoordinates` walks that list and adds dx
 * or dy to the values in use.
 */
#include "model/records/task_coordinates.h"

#include <algorithm>

#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"

namespace {

template <class A>
CoordinateRun whole(A& a, int axis) {
  return {a.data(), A::count, axis, nullptr, 1, false};
}

// The row count is kept by address, so `valuesInUse` reads the count current when the run is used,
// not when it was listed.
template <class A>
CoordinateRun counted(A& a, int axis, const int& rows) {
  return {a.data(), A::count, axis, &rows, 1, false};
}

CoordinateRun one(float& v, int axis) { return {&v, 1, axis, nullptr, 1, false}; }

}  // namespace

// Clamped to [0, count]: a row count of 35 on a 30-point table gives 30, and -1 gives 0.
int valuesInUse(const CoordinateRun& run) {
  if (!run.rows) return run.count;
  return std::clamp(*run.rows * run.perRow, 0, run.count);
}

int listTaskCoordinates(CoordinateRun* runs, int capacity) {
  CoordinateRunList list{runs, capacity};
  auto add = [&list](const CoordinateRun& r) { list.add(r); };
  SoilLayersRecord& L = SoilLayers;
  add(counted(L.groundLineX, kAxisX, L.groundLinePointCount));
  add(counted(L.groundLineY, kAxisY, L.groundLinePointCount));
  // Boundary b (0 the ground line) is row b of the boundary tables.
  for (int b = 0; b <= kLayerCapacity; ++b) {
    // Each boundary row is one run of kPolylinePoints values starting at point 1 of row b, sized
    // by that boundary's own point count.
    add({&L.boundaryX(b, 1), kPolylinePoints, kAxisX, &L.boundaryPointCount[b], 1, false});
    add({&L.boundaryY(b, 1), kPolylinePoints, kAxisY, &L.boundaryPointCount[b], 1, false});
  }
  WaterLinesRecord& W = WaterLines;
  add(counted(W.gwX, kAxisX, W.gwPointCount));
  add(counted(W.gwY, kAxisY, W.gwPointCount));
  CoordinateRun working = whole(W.workingX, kAxisX);
  working.derived = true;
  add(working);
  working = whole(W.workingY, kAxisY);
  working.derived = true;
  add(working);
  // The outline runs are added between these two positions; they are built from the element rows,
  // so they are neither derived nor entered.
  const int enteredBefore = list.n;
  add(counted(GroundPoints.outlineX, kAxisX, WallModel.outlineCount));
  add(counted(GroundPoints.outlineY, kAxisY, WallModel.outlineCount));
  const int builtOutline = list.n;
  WallElementsRecord& E = WallElements;
  add(one(E.referenceX, kAxisX));
  add(one(E.referenceY, kAxisY));
  add(counted(E.sectionElevation, kAxisY, WallModel.inclinationSectionCount));
  LoadTablesRecord& T = LoadTables;
  add(counted(T.lineLoadX, kAxisX, T.lineLoadCount));
  // The whole surface-load table is one run, with n2 values per row, so surfaceLoadCount rows
  // cover surfaceLoadCount × n2 values.
  add({&T.surfaceLoadX(1, kLoadStart), decltype(T.surfaceLoadX)::n1 * decltype(T.surfaceLoadX)::n2, kAxisX,
       &T.surfaceLoadCount, decltype(T.surfaceLoadX)::n2, false});
  add(counted(T.wallLoadX, kAxisX, T.wallLoadCount));
  add(counted(T.wallLoadY, kAxisY, T.wallLoadCount));
  add(counted(T.windTopY, kAxisY, T.windLoadCount));
  add(counted(T.windBottomY, kAxisY, T.windLoadCount));
  add(whole(CalcParameters.gridCornerX, kAxisX));
  add(whole(CalcParameters.gridCornerY, kAxisY));
  // The outline is built from the element rows, the water tables worked
  // from the water line; the rest is entered.
  for (int k = 0; k < std::min(list.n, capacity); ++k)
    runs[k].entered = !runs[k].derived && (k < enteredBefore || k >= builtOutline);
  return list.n;
}

void moveTaskCoordinates(float dx, float dy) {
  CoordinateRun runs[kTaskCoordinateRunCapacity];
  const int n = std::min(listTaskCoordinates(runs, kTaskCoordinateRunCapacity), kTaskCoordinateRunCapacity);
  for (int k = 0; k < n; ++k) {
    // Derived runs are not shifted here.
    if (runs[k].derived) continue;
    const float d = runs[k].axis == kAxisX ? dx : dy;
    const int m = valuesInUse(runs[k]);
    for (int i = 0; i < m; ++i) runs[k].at[i] += d;
  }
}
