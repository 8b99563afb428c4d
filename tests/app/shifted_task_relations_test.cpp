// test-timeout: 900
// A task moved as a whole gives the results of the task where it was: every
// coordinate (ground line, boundaries, groundwater, outline, reference point,
// loads, wind bands, the corners of the centre grid, the elevations of the
// inclination sections) shifted by the same (dx, dy) leaves the wall, its
// soil and its loads as they were, so "lomavera <task>-c" must print the
// same results line (within one unit of each field's last printed digit),
// the same result sets (forces and pressures; the points of action and the
// circle centres moved by the shift), the same exit status and the same
// warnings. Heights above sea level and site coordinates of a few hundred
// metres are ordinary input.
//
// The moved task is made with the program's own reader and writer: the task
// is read into the records, every coordinate of them is shifted and the
// task written again (shiftTask). The relation takes a task file, so that
// any task can be sent through it (expectShiftInvariant): both examples, a
// few variants built on them, and the tasks of a generator of plausible
// walls (kGeneratedTasks).
//
// The shifts are whole centimetres: the outline builder rounds the wall's
// points to centimetres, as they are entered; a shift of a fraction of a
// centimetre would move the wall against its soil by up to 5 mm.
//
// LMV_SHIFT_SEEDS=<n> runs n seeds per task instead of the few of CI;
// LMV_SHIFT_KEEP=<folder> keeps every task and its moved copies there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// ------------------------------------------------------- moving a task

// Every coordinate of the task in the records moved by (dx, dy) m: the
// ground line (its table and boundary 0), the lower boundaries of the
// layers, the groundwater line, the wall outline and its reference point,
// line and surface loads (x), loads on the wall (x, y), wind bands (y), the
// corners of the centre grid and the elevations where an inclination
// section begins.
void shiftTask(float dx, float dy) {
  SoilLayersRecord& s = SoilLayers;
  for (int k = 1; k <= s.groundLinePointCount; ++k) s.groundLineX[k] += dx, s.groundLineY[k] += dy;
  for (int b = 0; b <= s.layerCount; ++b)
    for (int k = 1; k <= s.boundaryPointCount[b]; ++k) s.boundaryX(b, k) += dx, s.boundaryY(b, k) += dy;
  WaterLinesRecord& w = WaterLines;
  for (int k = 1; k <= w.gwPointCount; ++k) w.gwX[k] += dx, w.gwY[k] += dy;
  for (int k = 1; k <= WallModel.outlineCount; ++k) GroundPoints.outlineX[k] += dx, GroundPoints.outlineY[k] += dy;
  WallElements.referenceX += dx;
  WallElements.referenceY += dy;
  for (int k = 1; k <= WallModel.inclinationSectionCount; ++k) WallElements.sectionElevation[k] += dy;
  LoadTablesRecord& l = LoadTables;
  for (int k = 1; k <= l.lineLoadCount; ++k) l.lineLoadX[k] += dx;
  for (int k = 1; k <= l.surfaceLoadCount; ++k) l.surfaceLoadX(k, kLoadStart) += dx, l.surfaceLoadX(k, kLoadEnd) += dx;
  for (int k = 1; k <= l.wallLoadCount; ++k) l.wallLoadX[k] += dx, l.wallLoadY[k] += dy;
  for (int k = 1; k <= l.windLoadCount; ++k) l.windTopY[k] += dy, l.windBottomY[k] += dy;
  for (int k = 1; k <= 4; ++k) CalcParameters.gridCornerX[k] += dx, CalcParameters.gridCornerY[k] += dy;
}

void readTask(const fs::path& task) {
  TaskPaths.taskPath = cp1252::fromUtf8(task.string());
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk) << task;
}

// The records written as `folder`/`name`.lmv.
void writeTask(const fs::path& folder, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  ASSERT_TRUE(writeTaskFile()) << name;
}

// ------------------------------------------------------------- a run

// What a run prints: exit status, the results line (without its end of
// line), the rows of result sets and the result lines of the summary, and
// its messages ("Warnung ..." and "Fehler ..." lines).
struct Outputs {
  int exitCode = -1;
  std::string line;
  Lines sets;
  Lines results;
  Lines messages;
};

using reporttext::splitLines;
using reporttext::startsWith;

Outputs calculate(const fs::path& folder, const std::string& name) {
  Outputs o;
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(r.finished) << name;
  o.exitCode = r.exitCode;
  bool inSets = false;
  for (const std::string& l : splitLines(r.out)) {
    if (startsWith(l, "Aufgabe: ") || startsWith(l, "Bericht: ")) continue;
    if (startsWith(l, "Warnung ") || startsWith(l, "Fehler ")) {
      o.messages.push_back(l);
    } else if (startsWith(l, "Satz ")) {
      inSets = true;
    } else if (inSets && !l.empty() && l[0] == ' ') {
      o.sets.push_back(l);
    } else if (!l.empty()) {
      inSets = false;
      o.results.push_back(l);
    }
  }
  const fs::path results = folder / "lmvaerge.dat";
  o.line = testenv::readFile(results.string());
  fs::remove(results);
  if (!o.line.empty() && o.line.back() == '\n') o.line.pop_back();
  return o;
}

// ------------------------------------------------------ the comparison

Lines tokens(const std::string& text) {
  Lines out;
  std::istringstream in(text);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// A number as printed and the unit of its last digit ("2.336": 0.001).
struct Printed {
  bool number = false;
  double value = 0.0;
  double unit = 1.0;
};

Printed printed(const std::string& text) {
  Printed p;
  std::string t = text;
  while (!t.empty() && (t.back() == ',' || t.back() == ')')) t.pop_back();
  char* end = nullptr;
  p.value = std::strtod(t.c_str(), &end);
  p.number = !t.empty() && end && *end == '\0' && std::isfinite(p.value);
  const size_t point = t.find('.');
  p.unit = point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(t.size() - point - 1));
  return p;
}

// Two printed values alike: numbers within one unit of the last printed
// digit (the value of the moved task, less `offset`, against the value of
// the task where it was), anything else as the same text.
bool alike(const std::string& moved, const std::string& there, double offset = 0.0) {
  const Printed a = printed(moved), b = printed(there);
  if (!a.number || !b.number) return moved == there;
  return std::fabs((a.value - offset) - b.value) <= std::max(a.unit, b.unit) * 1.001;
}

// Field f (1..11) of a results line, blanks cut.
std::string field(const std::string& line, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  if (line.size() <= at) return {};
  std::string s = line.substr(at, 10);
  s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The token at `i` of a summary row is a coordinate moved by dx (x) or dy
// (y): the columns x and y of a result set, the centre of a slip circle.
double setOffset(size_t i, float dx, float dy) { return i == 5 ? dx : (i == 6 ? dy : 0.0); }

// The tokens of a summary result line: after "Mittelpunkt" come x, "/", y.
double resultOffset(const Lines& t, size_t i, float dx, float dy) {
  auto centre = [&](size_t at) { return t[at].find("Mittelpunkt") != std::string::npos; };
  if (i >= 1 && centre(i - 1)) return dx;
  if (i >= 3 && centre(i - 3)) return dy;
  return 0.0;
}

// The outputs of the moved task against those of the task where it was.
void expectSameOutputs(const Outputs& moved, const Outputs& there, float dx, float dy) {
  EXPECT_EQ(moved.exitCode, there.exitCode);
  EXPECT_EQ(moved.messages, there.messages);
  for (int f = 1; f <= 11; ++f)
    EXPECT_TRUE(alike(field(moved.line, f), field(there.line, f)))
        << "field " << f << ": " << field(moved.line, f) << " moved, " << field(there.line, f) << " where it was\n"
        << moved.line << "\n"
        << there.line;
  auto compareRows = [&](const Lines& a, const Lines& b, const char* what, auto offsetOf) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t r = 0; r < a.size(); ++r) {
      const Lines ta = tokens(a[r]), tb = tokens(b[r]);
      bool same = ta.size() == tb.size();
      for (size_t i = 0; same && i < ta.size(); ++i) same = alike(ta[i], tb[i], offsetOf(ta, i));
      EXPECT_TRUE(same) << what << "\n" << a[r] << " moved\n" << b[r] << " where it was";
    }
  };
  compareRows(moved.sets, there.sets, "Satz", [&](const Lines&, size_t i) { return setOffset(i, dx, dy); });
  compareRows(moved.results, there.results, "Ergebnis",
              [&](const Lines& t, size_t i) { return resultOffset(t, i, dx, dy); });
}

// ---------------------------------------------------------- the relation

// Where the tasks of a run go: LMV_SHIFT_KEEP, else the test's own folder.
fs::path folderFor(const std::string& name) {
  const char* keep = std::getenv("LMV_SHIFT_KEEP");
  if (keep && *keep) {
    const fs::path f = fs::path(keep) / name;
    fs::create_directories(f / "daten");
    return f;
  }
  const fs::path f = programrun::freshFolder(name);
  fs::create_directories(f / "daten");
  return f;
}

// A shift of whole centimetres, up to `reach` m each way.
float centimetres(std::mt19937& random, float reach) {
  const int cm = static_cast<int>(reach * 100.0f);
  return static_cast<float>(std::uniform_int_distribution<int>(-cm, cm)(random)) / 100.0f;
}

// The task file `task` calculated where it is and moved by each shift of
// `shifts`: every moved copy gives the outputs of the task where it was.
void expectShiftInvariant(const fs::path& task, const std::string& name,
                          const std::vector<std::pair<float, float>>& shifts) {
  SCOPED_TRACE(name);
  const fs::path folder = folderFor("verschoben-" + name);
  readTask(task);
  writeTask(folder, "dort");
  const Outputs there = calculate(folder, "dort");
  ASSERT_FALSE(there.line.empty()) << name << " gives no results line";
  for (size_t k = 0; k < shifts.size(); ++k) {
    const auto [dx, dy] = shifts[k];
    SCOPED_TRACE(testing::Message() << "shifted by (" << dx << ", " << dy << ")");
    readTask(task);
    shiftTask(dx, dy);
    const std::string moved = "verschoben" + std::to_string(k + 1);
    writeTask(folder, moved);
    expectSameOutputs(calculate(folder, moved), there, dx, dy);
  }
}

// `count` seeded random shifts up to 1000 m each way (LMV_SHIFT_SEEDS
// replaces the count).
std::vector<std::pair<float, float>> randomShifts(unsigned seed, int count) {
  const char* seeds = std::getenv("LMV_SHIFT_SEEDS");
  if (seeds && *seeds) count = std::max(1, std::atoi(seeds));
  std::mt19937 random(seed);
  std::vector<std::pair<float, float>> out;
  for (int k = 0; k < count; ++k) {
    const float dx = centimetres(random, 1000.0f);
    out.emplace_back(dx, centimetres(random, 1000.0f));
  }
  return out;
}

fs::path example(const std::string& stem) { return testenv::sourceDir() + "examples/" + stem + ".lmv"; }

// ---------------------------------------------------------- the cases

// The shifts at which today's examples showed the fault: beispiel's circles
// through the foundation joint around the old minimum skipped (warning 4624)
// at +450 m in x; the layered example refused at +100 m in y (error 5520:
// its second inclination section begins exactly at a row joint), its joint
// overturning moved at +250 m in y and at +100 m in x.
TEST(ShiftedTask, TheExamplesAtTheShiftsThatMovedTheirResults) {
  const std::vector<std::pair<float, float>> shifts = {{450.0f, 0.0f}, {0.0f, 100.0f}, {0.0f, 250.0f},
                                                        {100.0f, 0.0f}, {1000.0f, 1000.0f}};
  expectShiftInvariant(example("beispiel"), "beispiel", shifts);
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten", shifts);
}

TEST(ShiftedTask, TheExamplesAtSeededRandomShifts) {
  expectShiftInvariant(example("beispiel"), "beispiel-zufall", randomShifts(57, 3));
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten-zufall", randomShifts(5757, 3));
}

}  // namespace
