// The registry of the records that hold site coordinates. The wall check,
// the bearing check and the slope phase each run in the frame of the wall's
// reference point (wall/wall_frame.h); each is a phase of the registry: the
// records whose coordinates its frame moves (each with the table of its
// fields) and the routine that lists the runs of those coordinates (which
// fields move). The phases are, in link order: the task
// (model/records/task_coordinates.cpp), the wall check
// (wall/wall_frame.cpp), the bearing check (bearing/bearing_frame.cpp) and
// the slope phase (slope/slope_frame.cpp); the registry's test
// (tests/slope/frame_registry_test.cpp) walks them all. A new coordinate is one entry in its phase's list of runs; a new
// record with coordinates joins its phase's records and the field tables
// (tools/record_fields.py writes them). The tests move a task far and run
// each phase: a field of a registered record that moved and is not in a run
// fails them by its name (tests/support/frame_coverage.h).
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "model/records/soil_layers.h"
#include "model/records/task_coordinates.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"

// The first index of a table field: kNoIndex for a single value, kFlatIndex
// for a table of two indices (its values are counted from 0).
constexpr int kNoIndex = INT_MIN;
constexpr int kFlatIndex = INT_MIN + 1;

struct FieldLayout;

// One field of a record: its name, where it lies in the record (bytes), its
// size and the size of each of its values, whether they are floats, the
// index of its first value, and the layout of each value when the values
// are records themselves.
struct RecordField {
  const char* name;
  std::size_t offset;
  std::size_t bytes;
  std::size_t elementBytes;
  bool floats;
  int firstIndex;
  const FieldLayout* inner;
};

// The fields of a record type, in the order they lie.
struct FieldLayout {
  const char* name;
  std::size_t bytes;
  const RecordField* fields;
  std::size_t count;
};

// The size of one value of a field of type T (a table's element; the field
// itself when it is one value).
template <class T>
constexpr std::size_t elementBytesOf() {
  if constexpr (requires { T::n1; T::n2; }) {
    return sizeof(T) / (T::n1 * T::n2);
  } else if constexpr (requires { T::count; sizeof(T::v[0]); }) {
    return sizeof(T) / T::count;
  } else {
    return sizeof(T);
  }
}

// Whether the values of a field of type T are floats.
template <class T>
constexpr bool holdsFloatsOf() {
  if constexpr (std::is_array_v<T>) {
    return std::is_same_v<std::remove_all_extents_t<T>, float>;
  } else if constexpr (requires(T& t) { t.v[0]; }) {
    return std::is_same_v<std::remove_cvref_t<decltype(std::declval<T&>().v[0])>, float>;
  } else {
    return std::is_same_v<T, float>;
  }
}

// A global record that holds site coordinates.
struct FrameRecord {
  const char* name;
  void* at;
  const FieldLayout* layout;
};

// A routine that writes runs of coordinates into `runs` (room for
// `capacity`) and returns how many there are (more than `capacity`: only
// the first `capacity` were written).
using RunLister = int (*)(CoordinateRun* runs, int capacity);

// A phase of the frame: its records, the runs of their coordinates its
// frame moves, and (or null) the coordinates of those records it does not
// move as runs: kept in the frame on purpose (every reader writes them
// first) or moved by a routine of their own.
struct FramePhase {
  const char* name;
  const FrameRecord* records;
  int recordCount;
  RunLister listRuns;
  RunLister listOtherwise;
};

// The name of the value at `at` in record r: the record, the field, an
// index for a table and the fields of nested records
// ("BearingWork.substituteGround.x[3]"); empty when `at` lies outside r,
// "<record> +<offset>" where no field of the table holds it.
std::string fieldNameAt(const FrameRecord& r, const void* at);

// The name of the field (without an index) that holds the value at `at` in
// record r, as fieldNameAt gives it with its indices taken away.
std::string fieldOf(const FrameRecord& r, const void* at);

// The field tables of the task's records (model/records/record_fields.cpp).
extern const FieldLayout kLayoutOfSoilLayersRecord;
extern const FieldLayout kLayoutOfWaterLinesRecord;
extern const FieldLayout kLayoutOfGroundPointsRecord;
extern const FieldLayout kLayoutOfWallElementsRecord;
extern const FieldLayout kLayoutOfLoadTablesRecord;
extern const FieldLayout kLayoutOfCalcParametersRecord;

// The task's records with coordinates: the records of the task's phase, and
// the first records of every phase whose frame moves the task's coordinates
// too (the wall check's: withTaskRecords).
inline constexpr FrameRecord kTaskFrameRecords[] = {
    {"SoilLayers", &SoilLayers, &kLayoutOfSoilLayersRecord},
    {"WaterLines", &WaterLines, &kLayoutOfWaterLinesRecord},
    {"GroundPoints", &GroundPoints, &kLayoutOfGroundPointsRecord},
    {"WallElements", &WallElements, &kLayoutOfWallElementsRecord},
    {"LoadTables", &LoadTables, &kLayoutOfLoadTablesRecord},
    {"CalcParameters", &CalcParameters, &kLayoutOfCalcParametersRecord},
};

// The records of a phase that moves the task's coordinates besides its own:
// kTaskFrameRecords, then `own`, at compile time.
template <std::size_t N>
constexpr std::array<FrameRecord, std::size(kTaskFrameRecords) + N> withTaskRecords(const FrameRecord (&own)[N]) {
  std::array<FrameRecord, std::size(kTaskFrameRecords) + N> all{};
  std::size_t k = 0;
  for (const FrameRecord& r : kTaskFrameRecords) all[k++] = r;
  for (const FrameRecord& r : own) all[k++] = r;
  return all;
}

// The task's phase: the records of the task and listTaskCoordinates.
const FramePhase& taskFramePhase();
