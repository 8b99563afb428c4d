// The end wedges of a slip body act on it as horizontal forces at their
// levels: the earth resistance of the left wedge holds the body, the earth
// pressure of the right wedge (up the slope, behind the wall) pushes it, and
// a load on the ground over that wedge adds its pressure times Kq over the
// wedge's height, as the soil's weight does (Coulomb).
// Through "lomavera <task>-c" on generated wall 23 (tests/support/
// plausible_walls.h, a method with partial factors, shown as utilisation;
// its line loads of 85 kN/m permanent at x 15.56 and 45 kN/m variable at
// 16.86 stand over the wedge) with a grid of centres two of which lie
// 0.42 m apart on either side of where the body starts to end in an
// earth-pressure wedge:
// - about (12.196, 11.229), r 3.42, the body ends with the circle ("P");
// - about (12.614, 11.229), r 3.22, an earth-pressure wedge closes it on the
//   right ("PA"): its foot at (14.740, 8.809), h 4.82 m, 20 strips.
// Worked by hand (a script of Bishop's simplified method on the slices of
// the printed table, the wedge's earth pressure over 20 strips with the
// closed-form Coulomb coefficients, partial factors 1.0 / 1.3 on actions
// and 1.25 on the shear parameters), under a surface load q from the wall's
// top back corner to the end of the ground line in place of the task's:
//   q (kN/m2)            0      30     100
//   P  circle            0.945  1.019  1.174
//   PA circle            1.171  1.678  2.814
//   PA wedge E (kN/m)    202.9  296.1  513.5   (at q = 0 at y 10.01 m)
// The program put the wedge's push into the resisting moment and took the
// load of a strip (kN/m) for its pressure: the PA circle printed 0.329,
// 0.335 and 0.350, a circle 0.4 m from the one at 0.945 three times safer,
// and more load made it safer.
// test-timeout: 300
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "app/program_run.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// The utilisation printed in the list of slip circles for the centre whose
// coordinates are printed as `centre` (e.g. "12,61   11,23") and the end
// code `code`; -1 when there is no such line.
double listedUtilisation(const std::string& rtf, const std::string& centre, const std::string& code) {
  const std::regex line(centre + R"(\s+\{\\cf2 [^}]*\}\s+[0-9]+,[0-9]+\s+([0-9]+),([0-9]+) )" + code + R"([ }])");
  std::smatch m;
  if (!std::regex_search(rtf, m, line)) return -1.0;
  return std::stod(m[1].str() + "." + m[2].str());
}

struct Utilisations {
  double p = -1.0, pa = -1.0;
  std::string rtf;  // the report
  std::string out;  // what the run printed, for a failure's message
};

Utilisations runWall23(float q) {
  const fs::path folder = programrun::freshFolder("endkeil-" + std::to_string(static_cast<int>(q)));
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(23, folder.string());
  EXPECT_FALSE(task.empty());
  movedtask::readTask(task);
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = kSlipCentresGrid;
  // Three columns 0.417 m apart (the two centres and one beyond) and rows
  // up to 26.70 m, high enough to hold circles through the row joints as
  // well (a grid without them ends on error 5551).
  CalcParameters.gridDivisionsX = 1;
  CalcParameters.gridDivisionsY = 34;
  CalcParameters.gridCornerX[1] = 12.196442f;
  CalcParameters.gridCornerY[1] = 11.229167f;
  CalcParameters.gridCornerX[3] = 13.030634f;
  CalcParameters.gridCornerY[3] = 26.702665f;
  if (q > 0.0f) {
    const int n = SoilLayers.boundaryPointCount[0];
    LoadTables.surfaceLoadCount = 0;
    fixture::setSurfaceLoad(1, GroundPoints.outlineX[1], SoilLayers.boundaryX(0, n), q, q, 2);
  }
  movedtask::writeTask(folder, "keil");
  // Every circle of the grid in the report's list, not only the most
  // critical ones: the two circles read below need not be among those.
  programrun::RunOptions options;
  const std::string settings = (folder / "Tornvik.conf").string();
  EXPECT_TRUE(testenv::writeFile(settings, "[software]\ntornvik\\gleitkreisliste=alle\n"));
  options.env.push_back({"LOMAVERA_SETTINGS", settings});
  const programrun::ProgramRun run =
      programrun::runProgram("keil.lmv-c", folder, programrun::kSampleRunLimitMs, options);
  EXPECT_TRUE(run.finished) << run.err;
  const std::string rtf = testenv::readFile((folder / "keil.rtf").string());
  Utilisations u;
  u.out = "exit " + std::to_string(run.exitCode) + "\n" + run.out + run.err;
  u.rtf = rtf;
  u.p = listedUtilisation(rtf, "12,20   11,23", "P");
  u.pa = listedUtilisation(rtf, "12,61   11,23", "PA");
  return u;
}

}  // namespace

TEST(EndWedgeMoments, TheEarthPressureWedgeDrivesTheBodyAsWorkedByHand) {
  struct Case {
    float q;
    double p, pa;
  };
  // Hand figures above; 0.002 covers their rounding and the float sums.
  for (const Case c : {Case{0.0f, 0.945, 1.171}, Case{30.0f, 1.019, 1.678}, Case{100.0f, 1.174, 2.814}}) {
    SCOPED_TRACE("q = " + std::to_string(c.q));
    const Utilisations u = runWall23(c.q);
    ASSERT_GT(u.p, 0.0) << "no circle P about (12.20, 11.23) in the list\n" << u.out;
    ASSERT_GT(u.pa, 0.0) << "no circle PA about (12.61, 11.23) in the list\n" << u.out;
    EXPECT_NEAR(u.p, c.p, 0.002);
    EXPECT_NEAR(u.pa, c.pa, 0.002);
    // The governing circle's right wedge: its force and the height of its
    // line of action under a head that names both, the height a site
    // height between the wall's foot (about 8.5 m) and the ground behind
    // it (it was printed in the wall's frame, 8.5 m too low, under "(kN/m)"
    // alone).
    std::smatch m;
    const std::regex wedge(R"(Keil rechts: E \(kN/m\), y \(m\)\s*(?:\{\\cf2)?\s+([0-9]+),([0-9]+)\s*\}?\s+([0-9]+),([0-9]+))");
    ASSERT_TRUE(std::regex_search(u.rtf, m, wedge)) << "no line of the right wedge";
    const double force = std::stod(m[1].str() + "." + m[2].str());
    const double level = std::stod(m[3].str() + "." + m[4].str());
    EXPECT_GT(force, 0.0);
    EXPECT_GT(level, 8.5);
    EXPECT_LT(level, 14.0);
  }
}
