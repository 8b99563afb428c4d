// The task's coordinates, listed once: every site coordinate the task
// records hold (x or y, in m), as runs of single-precision values. The wall
// check's frame moves them into the wall's frame and back
// (wall/wall_frame.h); the tests move a whole task with them. A new input
// field that holds a coordinate is added here, and the header of its
// record says that the frame moves it.
#pragma once

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

// `count` values from `at`, all along one axis. Where `rows` is given, the
// table's rows in use are the first *rows, each of `perRow` values; a
// `derived` run is worked from the others (not entered, not stored).
struct CoordinateRun {
  float* at;
  int count;
  int axis;
  const int* rows;
  int perRow;
  bool derived;
  // Entered by the user (typed in centimetres, kept in a task file): the
  // frame takes such a value to the nearest millimetre from the wall's
  // reference point, so that a task computes alike wherever it lies.
  bool entered = false;
};

// A list of runs written into the room a caller gives (`runs`, room for
// `capacity`): a run past the room is counted but not written, so that a
// count above the room tells the caller the list did not fit. Every
// phase's list of runs is written through it.
struct CoordinateRunList {
  CoordinateRun* runs;
  int capacity;
  int n = 0;
  void add(const CoordinateRun& r) {
    if (n < capacity) runs[n] = r;
    ++n;
  }
};

// The values of a run in use now (all of them when it has no row count).
int valuesInUse(const CoordinateRun& run);

constexpr int kTaskCoordinateRunCapacity = 64;

// Writes the runs of the task's coordinates into `runs` (at most
// `capacity` of them) and returns their number: more than `capacity` when
// they did not fit (the rest was not written; a test holds the list within
// kTaskCoordinateRunCapacity). Reads nothing but the addresses of
// SoilLayers, WaterLines, GroundPoints, WallElements, WallModel, LoadTables
// and CalcParameters. The task's phase of the frame's registry
// (model/records/frame_registry.h).
int listTaskCoordinates(CoordinateRun* runs, int capacity);

// Every coordinate of the task as entered (the rows in use of each table,
// no derived run) moved by (dx, dy) m; each sum is rounded to single
// precision, as a task file holds it. Writes the records listed above.
void moveTaskCoordinates(float dx, float dy);
