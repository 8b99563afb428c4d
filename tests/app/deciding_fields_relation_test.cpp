// test-timeout: 600
// The deciding case on generated walls with variable loads, through
// "lomavera <task>-c": every check the run makes is weighed in each case
// it computes, so the results line is never safer than the task with its
// variable loads deleted (which is the case without them): fields 2, 3,
// 5 and 7 to 11 no larger as a safety and no smaller as a utilisation,
// field 4 (the eccentricity) no nearer the middle of the base, each within
// one unit of its last printed digit. The slip circles' row "ohne vL" of
// the report is the task without the variable loads, and the summary's
// slope lines show the line's fields 5 and 9.
//
// The walls run under every bearing method and every slope method (wall i
// of the seeds under bearing method 1 + i mod 9 and slope method
// 1 + i mod 4), with the variable loads and the slope check switched on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "app/results_line.h"
#include "kit/base/cp1252.h"
#include "model/geometry/ground_model.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::number;
using reporttext::startsWith;
using reporttext::tokens;

struct FieldsRun {
  int status = -1;
  std::string out, line;
  Lines summary, report;
};

// The records written as `folder`/`name`.lmv and calculated there.
FieldsRun calculateFields(const fs::path& folder, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  EXPECT_TRUE(writeTaskFile()) << name;
  fs::remove(folder / "lmvaerge.dat");
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, 300000);
  EXPECT_TRUE(p.finished) << name;
  FieldsRun r;
  r.status = p.exitCode;
  r.out = p.out;
  r.summary = reporttext::splitLines(p.out);
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  r.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  return r;
}

// One unit of the last printed digit of a field ("2.262": 0.001), a hair
// more for the rounding of the two runs.
double fieldUnitOf(const std::string& field) {
  const size_t dot = field.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(field.size() - dot - 1);
  return 1.0001 * std::pow(10.0, -decimals);
}

// What a field holds: a safety (the larger the safer), a utilisation (the
// smaller the safer) or an eccentricity (the nearer 0 the safer).
enum class FieldKind { kSafety, kUtilisation, kEccentricity };

FieldKind fieldKindOf(int field, int bearing, int slope) {
  const BearingMethodTraits& b = bearingMethodTraits(bearing);
  switch (field) {
    case 2: return b.partialFactors ? FieldKind::kUtilisation : FieldKind::kSafety;
    case 3: return b.slidingAsUtilisation ? FieldKind::kUtilisation : FieldKind::kSafety;
    case 4: return FieldKind::kEccentricity;
    case 5:
    case 9: return slopeMethodTraits(slope).partialFactors ? FieldKind::kUtilisation : FieldKind::kSafety;
    case 7:
    case 10: return b.slidingAsUtilisation ? FieldKind::kUtilisation : FieldKind::kSafety;
    default: return b.overturningAsUtilisation ? FieldKind::kUtilisation : FieldKind::kSafety;
  }
}

// A safety field that holds the mark of a check without a value (a joint
// without sliding load 99.90, no overturning moment 0.00).
bool fieldNoValueMark(double v) { return v <= 0.0 || v >= 99.9; }

// Field `f` of the run with the variable loads against the task without
// them: never safer. Returns whether both had a value to compare.
bool expectFieldNotSafer(const FieldsRun& with, const FieldsRun& alone, int f, FieldKind kind) {
  const std::string a = resultsline::field(alone.line, f), w = resultsline::field(with.line, f);
  const double va = number(a), vw = number(w);
  if (a.empty() || w.empty() || !std::isfinite(va) || !std::isfinite(vw)) return false;
  const double unit = std::max(fieldUnitOf(a), fieldUnitOf(w));
  switch (kind) {
    case FieldKind::kSafety:
      if (fieldNoValueMark(va)) return false;
      EXPECT_LE(vw, va + unit) << "field " << f << " (a safety): with the variable loads " << w
                               << ", the task without them " << a;
      break;
    case FieldKind::kUtilisation:
      EXPECT_GE(vw, va - unit) << "field " << f << " (a utilisation): with the variable loads " << w
                               << ", the task without them " << a;
      break;
    case FieldKind::kEccentricity:
      EXPECT_GE(std::fabs(vw), std::fabs(va) - unit) << "field " << f << " (the eccentricity): with the variable loads "
                                                     << w << ", the task without them " << a;
      break;
  }
  return true;
}

// The factors of the report's rows "ohne vL" (the least circle of the pass
// without the variable loads), the whole wall's first: the last number of
// the row before its end marks.
std::vector<double> withoutVariableRows(const Lines& report) {
  std::vector<double> out;
  for (const std::string& l : report) {
    if (!startsWith(l, "ohne vL")) continue;
    double v = NAN;
    for (const std::string& t : tokens(l)) {
      const double n = number(t);
      if (std::isfinite(n)) v = n;
    }
    out.push_back(v);
  }
  return out;
}

// The number after "Ausnutzung" or "Sicherheit" (and "mindestens" or
// "höchstens") in the summary's line that starts with `start`; NaN where
// there is none.
double summarySlopeValue(const FieldsRun& r, const std::string& start) {
  for (const std::string& l : r.summary) {
    if (!startsWith(l, start)) continue;
    const std::vector<std::string> t = tokens(l.substr(start.size()));
    for (size_t i = 0; i < t.size(); ++i) {
      const double v = number(t[i]);
      if (std::isfinite(v)) return v;
    }
  }
  return NAN;
}

struct FieldsGroup {
  const char* name;
  std::vector<uint64_t> seeds;
};

void PrintTo(const FieldsGroup& g, std::ostream* out) { *out << g.name; }

// The walls in the order their methods are given (wall i: bearing method
// 1 + i mod 9, slope method 1 + i mod 4); each group's walls have variable
// loads that reach the base.
const FieldsGroup kFieldsGroups[] = {
    {"Walls1", {1, 2, 3, 22, 5, 6}},
    {"Walls2", {7, 8, 9, 10, 11, 12}},
    {"Walls3", {13, 14, 15, 18, 19, 20}},
    {"Walls4", {21, 23, 26, 34, 50, 52}},
};

class DecidingFields : public testing::TestWithParam<FieldsGroup> {};

TEST_P(DecidingFields, NeverSaferThanTheTaskWithoutTheVariableLoads) {
  const FieldsGroup& group = GetParam();
  const fs::path folder = programrun::freshFolder(std::string("massgebend-") + group.name);
  fs::create_directories(folder / "daten");
  const int bearingMethods = bearingMethodCount();
  int index = 0;
  for (const FieldsGroup& g : kFieldsGroups) {
    if (&g == &group) break;
    index += static_cast<int>(g.seeds.size());
  }
  int compared = 0, slopeRows = 0;
  for (const uint64_t seed : group.seeds) {
    const int bearing = 1 + index % bearingMethods;
    const int slope = 1 + index % 4;
    ++index;
    const auto start = [&] {
      plausible::makePlausibleWall(seed);
      CalcOptions.bearingMethod = bearing;
      CalcParameters.slopeMethod = slope;
      CalcOptions.slopeCheckOn = kYes;
      CalcOptions.variableLoadsOn = kYes;
    };
    // (The description fills the records anew: taken before the task.)
    const std::string what = "seed " + std::to_string(seed) + ", bearing method " + std::to_string(bearing) +
                             ", slope method " + std::to_string(slope) + ": " + plausible::describePlausibleWall(seed);
    SCOPED_TRACE(what);
    start();
    int flagged = 0;
    hasFlaggedLoads(flagged);
    if (flagged != 1) continue;
    const FieldsRun with = calculateFields(folder, "mit");
    start();
    fixture::removeVariableLoads();
    const FieldsRun alone = calculateFields(folder, "ohne");
    if (!((with.status == 0 || with.status == 3) && (alone.status == 0 || alone.status == 3))) continue;
    SCOPED_TRACE(with.out + "\n" + alone.out);
    for (const int f : {2, 3, 4, 5, 7, 8, 9, 10, 11})
      compared += expectFieldNotSafer(with, alone, f, fieldKindOf(f, bearing, slope));
    // The summary shows the line's slope fields.
    const struct {
      int field;
      const char* start;
    } lines[] = {{5, "Böschungsbruch Gesamtmauer:"}, {9, "Böschungsbruch Fuge Fundament:"}};
    for (const auto& l : lines) {
      const std::string field = resultsline::field(with.line, l.field);
      const double v = summarySlopeValue(with, l.start);
      if (field.empty() || !std::isfinite(v) || !std::isfinite(number(field))) continue;
      EXPECT_NEAR(v, number(field), fieldUnitOf(field)) << l.start;
    }
    // The row "ohne vL" of each situation is the task without the variable
    // loads (its fields 5 and 9, where it prints both rows).
    const std::vector<double> rows = withoutVariableRows(with.report);
    if (rows.size() == 2) {
      for (int k = 0; k < 2; ++k) {
        const std::string field = resultsline::field(alone.line, k == 0 ? 5 : 9);
        if (field.empty() || !std::isfinite(number(field))) continue;
        EXPECT_NEAR(rows[static_cast<size_t>(k)], number(field), fieldUnitOf(field)) << "row ohne vL " << k + 1;
        ++slopeRows;
      }
    }
  }
  EXPECT_GT(compared, 0);
  std::printf("%s: %d fields compared, %d slope rows\n", group.name, compared, slopeRows);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DecidingFields, testing::ValuesIn(kFieldsGroups),
                         [](const testing::TestParamInfo<FieldsGroup>& info) { return std::string(info.param.name); });

}  // namespace
