// test-timeout: 900
// The slope and bearing checks of a task moved as a whole give the results
// of the same task moved there and back. A task file holds single-precision
// coordinates, so a moved file cannot hold the task exactly; the task read
// from the moved file and shifted back by (-dx, -dy) (exact in single
// precision at these magnitudes) is the same wall, soil and loads as the
// moved one, only nearer the datum. A computation that depends only on the
// relative geometry gives both the same results to the last printed digit
// and the same messages; a step that works on absolute coordinates does not.
//
// Compared: the slip-circle safeties (fields 5 and 9 of the results line),
// the bearing utilisation (field 2), the exit status and the numbers of the
// messages. The cases are generated walls (tests/support/plausible_walls.h)
// at the shifts where a step of the slope or bearing check decided
// differently at the two places.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "moved_task_files.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using fixture::shiftTask;
using movedtask::readTask;
using movedtask::writeTask;

// What a run gives: exit status, results line, message numbers in order.
struct Outputs {
  int exitCode = -1;
  std::string line;
  std::vector<std::string> messages;
};

Outputs calculateShiftedSlopeRelations(const fs::path& folder, const std::string& name) {
  Outputs o;
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(r.finished) << name;
  o.exitCode = r.exitCode;
  for (const std::string& l : reporttext::splitLines(r.out)) {
    if (!reporttext::startsWith(l, "Warnung ") && !reporttext::startsWith(l, "Fehler ")) continue;
    const size_t end = l.find(':');
    o.messages.push_back(l.substr(0, end));
  }
  const fs::path results = folder / "lmvaerge.dat";
  o.line = testenv::readFile(results.string());
  fs::remove(results);
  return o;
}

// Field f (1..11) of a results line as printed, blanks included.
std::string field(const std::string& line, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  return line.size() <= at ? std::string() : line.substr(at, 10);
}

struct Case {
  uint64_t seed;
  float dx, dy;
  const char* what;  // the step that decided differently
};

// The generated wall `c.seed` moved by (dx, dy), and moved there and back:
// the same slope and bearing results and the same messages.
void expectSameAsMovedBack(const Case& c) {
  const std::string name = "wand-" + std::to_string(c.seed);
  SCOPED_TRACE(testing::Message() << name << " moved by (" << c.dx << ", " << c.dy << "): " << c.what);
  const fs::path folder = programrun::freshFolder("hangbruch-" + name);
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(c.seed, folder.string());
  ASSERT_FALSE(task.empty());
  readTask(task);
  shiftTask(c.dx, c.dy);
  writeTask(folder, "dort");
  readTask(folder / "dort.lmv");
  shiftTask(-c.dx, -c.dy);
  writeTask(folder, "zurueck");
  const Outputs moved = calculateShiftedSlopeRelations(folder, "dort");
  const Outputs back = calculateShiftedSlopeRelations(folder, "zurueck");
  EXPECT_EQ(moved.exitCode, back.exitCode);
  EXPECT_EQ(moved.messages, back.messages);
  // A task refused (error 5551 and the like) writes no results line: the
  // messages say the same then.
  for (const int f : {2, 5, 9})
    EXPECT_EQ(field(moved.line, f), field(back.line, f)) << "field " << f << "\n"
                                                         << moved.line << " moved\n"
                                                         << back.line << " moved there and back";
}

// A line load on the right end of a slip body through the foundation joint:
// the circle of wall 258 about (4.95, 21.30) through the joint (5.95, 18.30)
// leaves the ground exactly at the load's x = 7.55. Moved, the end of the
// body came out 7e-5 m right of the load and the load's 30 kN/m went into
// the last slice (field 9 0.894 instead of 0.953).
TEST(ShiftedSlope, ALoadOnTheEndOfTheSlipBodyCountsAlikeWhereverTheTaskLies) {
  expectSameAsMovedBack({258, 178.57f, 947.42f, "line load on the end of the body"});
}

// The automatic centre search starts above the steepest chord of the
// ground line; on a ground line of one slope every chord is as steep, and
// the rounding of the absolute heights chose another one (wall 80: field 5
// 1.022 instead of 1.008).
TEST(ShiftedSlope, TheAutomaticSearchStartsAboveTheSameChordWhereverTheTaskLies) {
  expectSameAsMovedBack({80, 879.94f, 425.26f, "start chord of the automatic search"});
}

// A slice's centre line on a corner of the stepped wall back: wall 368's
// least circle about (10.18, 25.68) has a slice whose centre lies 4e-5 m
// right of a step corner where the wall was; moved by (767.61, 915.55) it
// fell on the corner, was taken 1 mm to its left, and the wall in the
// slice was a step lower (1.5 m instead of 1.9 m): field 5 0.775 moved
// against 0.772 (a centre within 0.1 mm of a corner now passes through it:
// 0.775 at both places).
TEST(ShiftedSlope, ASliceOnACornerOfTheWallWeighsAlikeWhereverTheTaskLies) {
  expectSameAsMovedBack({368, 767.61f, 915.55f, "slice centre on a corner of the wall"});
}

// The bearing check's failure body. Each wall refused or warned
// differently at the two places:
// - wall 96: the exit point of the body on the failure ground line was the
//   crossing of a circle about A with the line, worked with the square of
//   A's absolute x in single precision; moved by (700.44, 102.61) no exit
//   was found (warning 1026, the check left out: exit 3 and field 2 blank
//   instead of 0.10);
// - wall 192: the level ground in front, lowered through A, came out 1.2e-5 m
//   below its end where the wall was and level when moved, and that hair
//   was a rise ending above the body's limit (warning 1059 only where the
//   wall was);
// - wall 211: the wall's front met the ground line on one of its points;
//   moved, the crossing came out 6e-5 m right of it, the ground over A was
//   taken from the segment behind the point instead of the one in front
//   (2 cm higher), and warnings 1059 and 1048 came up;
// - wall 328 (the method of the limiting terrain inclination): the base's
//   left end and the ground line's point below the wall front lay 9e-6 m
//   apart near the datum and together when moved; the piece between them,
//   on the steep segment behind the point, gave the level ground in front
//   a mean inclination of 2e-6 rad, and the search from there ended on a
//   body without exit (warning 1026 where the wall was only).
TEST(ShiftedBearing, TheFailureBodyIsTheSameWhereverTheTaskLies) {
  const Case cases[] = {
      {96, 700.44f, 102.61f, "exit point of the body"},
      {192, 680.06f, 694.55f, "a hair of rise in level ground"},
      {211, 836.6f, 843.83f, "the wall's front on a point of the ground line"},
      {328, 254.46f, 724.46f, "a hair of ground line in the mean terrain inclination"},
  };
  for (const Case& c : cases) expectSameAsMovedBack(c);
}

}  // namespace
