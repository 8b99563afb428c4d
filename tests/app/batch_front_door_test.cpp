// Tasks a user should not be able to pass off as calculated, started as a
// user starts them: "lomavera <task>-c" as a child process in a folder of the
// test's own. A check that could not be computed is blank in the results line
// and "-" in the summary, and the exit status says so; input no check can use
// is refused by the input check with its message; a task name the program
// cannot keep is refused rather than exchanged for another file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/example_task.h"
#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

using exampletask::changedExample;

namespace {

using programrun::freshFolder;
using programrun::ProgramRun;

// Exit status of a run whose report and results line were written although a
// selected check could not be computed (README, the main job).
constexpr int kExitCheckNotComputed = 3;

ProgramRun calculateBatchFrontDoor(const std::string& task, const fs::path& folder) {
  return programrun::runProgram(task + "-c", folder, 240000);
}

std::string frontDoorField(const std::string& line, int n) { return line.substr(static_cast<size_t>(n - 1) * 10, 10); }

using programrun::contains;

}  // namespace

// Warning 3522 leaves the calculation going on, as the wall checks intend
// (the slope stability and the joints above the foundation are still
// computed, and base sliding, which needs the base's forces only), but the
// bearing capacity, overturning and settlement of the base were never
// computed: their fields are blank (not asterisks, not 0.000), the summary
// says "-", the report gives no value for them, and
// the exit status 3 tells a script that a selected check is missing
// (tests/app/resultant_beyond_base_test.cpp follows each check through the
// three outputs).
TEST(BatchFrontDoor, ResultantBeyondTheBaseLeavesItsChecksBlankAndSaysSo) {
  const fs::path folder = freshFolder("resultierende");
  const std::string task = changedExample(folder, "beispiel", "flaechenlast.lmv", fixture::setLoadBeyondBase);
  const ProgramRun r = calculateBatchFrontDoor(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, kExitCheckNotComputed) << r.out << r.err;
  EXPECT_TRUE(contains(r.out, "Warnung 3522")) << r.out;
  EXPECT_TRUE(contains(r.err, "3522")) << r.err;
  EXPECT_TRUE(contains(r.out, "Grundbruch (Verfahren 4): -\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "Setzung: -\n")) << r.out;
  EXPECT_FALSE(contains(r.out, "Setzung: Rand")) << r.out;

  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(line.size(), 111u) << line;
  EXPECT_FALSE(contains(line, "*")) << line;
  const std::string blank(10, ' ');
  // Field 1, the mean base pressure of result set 2, has no value either:
  // that set's resultant misses the base (x = 8.90 m, the base begins at
  // 9.0 m), and the frontDoorField printed 2364.64 kN/m2 over a width of nearly 0.
  for (int f : {1, 2, 4, 6}) EXPECT_EQ(frontDoorField(line, f), blank) << "field " << f << "\n" << line;
  EXPECT_NE(frontDoorField(line, 3), blank) << line;
  // The joints above the foundation do not need the base: their fields hold
  // the values the summary shows (they were blank while the summary showed them).
  for (int f : {7, 8, 10, 11}) EXPECT_NE(frontDoorField(line, f), blank) << "field " << f << "\n" << line;
  // The summary shows no edge pressures for that set (it showed 3152.86 and 0.00).
  EXPECT_TRUE(contains(r.out, "   8.903   9.500        -        -\n")) << r.out;
  // The slope stability of the whole wall ran and keeps its value.
  EXPECT_NE(frontDoorField(line, 5), blank) << line;
  // The results report leaves the checks out that did not run (it printed a
  // bearing resistance and a mean settlement of 0,00).
  const std::string report = testenv::readFile((folder / "flaechenlast.rtf").string());
  ASSERT_FALSE(report.empty());
  EXPECT_FALSE(contains(report, "Grundbruchwiderstand"));
  EXPECT_FALSE(contains(report, "3152")) << "a base pressure of a resultant that misses the base";
  EXPECT_TRUE(contains(report, "trifft die Sohlfuge nicht"));
  EXPECT_FALSE(contains(report, "Mittlere Setzung"));
}

namespace {

// A task the input check refuses: non-zero exit, the message in the summary,
// no results line, and no number printed for the refused value.
void expectRefused(const ProgramRun& r, const fs::path& folder, int message, const std::string& what) {
  ASSERT_TRUE(r.finished) << what;
  EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.out << r.err;
  EXPECT_TRUE(contains(r.out, "Fehler " + std::to_string(message) + " ")) << what << "\n" << r.out;
  EXPECT_TRUE(contains(r.err, "Die Berechnung kann nicht gestartet werden")) << what << "\n" << r.err;
  EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat")) << what;
}

int selected() { return WallModel.selectedElement; }

}  // namespace

// Absurd but finite values, and values no check can use, are refused by the
// input check with their message instead of giving a bearing value of -1e7,
// a base pressure of 4e6 kN/m2 or an unbounded sliding utilisation. The
// cases of the grid divisions and the strip width also show that opening the
// task keeps the stored value: the calculation page showed 2^31 - 1
// divisions and read them back as INT_MIN (then refused as negative, 5545),
// and an infinite divisor for a strip of 1e-45 m came back as a negative
// width (5531). The foundation inclination of 1e30 degrees was cast to an
// integer before it was clamped when the wall was drawn (the sanitized build
// stops there).
TEST(BatchFrontDoor, AbsurdInputIsRefusedWithItsMessage) {
  struct Case {
    const char* name;
    int message;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"anzahl", 5570, [] { ElementCatalogue.elementCount[selected()] = 1.0e6f; }},
      {"anzahl-negativ", 5500, [] { ElementCatalogue.elementCount[selected()] = -1.0e6f; }},
      {"hohlraum", 5570, [] { ElementCatalogue.elementVoidVolume[selected()] = 1.6e8f; }},
      // An element row keeps its own copy of the element's values: a void
      // volume of 1.65e8 l in row 2 gave a vertical force of 3.3e6 kN/m.
      {"hohlraum-reihe", 5570, [] { WallElements.elementRows(2, kRowVoidVolume) = 1.65e8f; }},
      // A weight of -3.7e17 kg in row 1 lifted the wall: V = -3.7e15 kN/m,
      // a base pressure of 3.7e15 kN/m2 and asterisks with exit status 0.
      {"gewicht-reihe-negativ", 5503, [] { WallElements.elementRows(1, kRowWeight) = -3.715e17f; }},
      {"hoehe-reihe", 5502, [] { WallElements.elementRows(2, kRowHeight) = 0.5f; }},
      // A friction coefficient of -20000 in row 1 gave the foundation joint a
      // sliding safety of -68099.7: asterisks with exit status 0.
      {"reibung-reihe-negativ", 5515, [] { WallElements.elementRows(1, kRowFriction) = -20000.0f; }},
      {"reibung-reihe-gross", 5575, [] { WallElements.elementRows(2, kRowFriction) = 1.0e6f; }},
      {"hohlraum-brutto", 5571,
       [] {
         // 60 x 40 cm, one element per metre: 240 l gross volume.
         ElementCatalogue.elementWidth[selected()] = 60.0f;
         ElementCatalogue.elementHeight[selected()] = 40.0f;
         ElementCatalogue.elementCount[selected()] = 1.0f;
         ElementCatalogue.elementVoidVolume[selected()] = 240.0f;
       }},
      {"sohlreibung-subnormal", 5572, [] { WallModel.baseFrictionAngle = 1.0e-45f; }},
      {"sohlreibung-steil", 5572, [] { WallModel.baseFrictionAngle = 89.0f; }},
      {"wichte", 5573, [] { WallModel.foundationUnitWeight = 1.0e6f; }},
      {"fundament", 5574, [] { WallElements.foundationWidth = 1.0e7f; }},
      {"aktiver-anteil", 5580, [] { CalcParameters.activeShare = 1000.0f; }},
      {"flaechenlast", 5579,
       [] {
         fixture::setLoadBeyondBase();
         LoadTables.surfaceLoadValue(1, 1) = 1.0e9f;
       }},
      {"schicht-phi-subnormal", 5578, [] { SoilLayers.parameters(1, kSoilPhi) = 1.0e-40f; }},
      {"raster-teilungen", 5581,
       [] {
         CalcOptions.slopeCheckOn = kYes;
         CalcOptions.centreDefinition = kSlipCentresGrid;
         CalcParameters.gridDivisionsX = 2147483647;
       }},
      {"streifenbreite", 5582, [] { CalcParameters.earthPressureStripWidth = 1.0e-45f; }},
      {"fundamentneigung", 5583, [] { WallElements.foundationBaseInclination = 1.0e30f; }},
      // A partial factor of -20000 on the unit weight gave a bearing
      // resistance of 0 and a utilisation of -63430 (asterisks, exit 0).
      {"teilsicherheit", 5584, [] { PartialFactors.brgUnitWeightFactor = -20000.0f; }},
      {"teilsicherheit-winzig", 5584, [] { PartialFactors.slopeFrictionFactor = 1.0e-30f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("absurd-") + c.name);
    const std::string task = changedExample(folder, "beispiel", std::string(c.name) + ".lmv", c.change);
    expectRefused(calculateBatchFrontDoor(task, folder), folder, c.message, c.name);
  }
}

// Fields whose input check had a lower bound and no upper one: a strip
// width of 1e30 m (or 3e38) was taken without a word, the listing printed
// asterisks and the sample's results moved (its line 79.40 2.10 ... became
// 73.73 1.91 ...); so were an inclination section at elevation 1e30, a
// centre spacing, a failure-plane factor and slice widths of 1e30, the
// factors on the earth resistance in front and a grid of 1000 divisions.
// Each is refused with the message that names its frontDoorField.
TEST(BatchFrontDoor, FieldBeyondItsRangeIsRefusedByName) {
  struct Case {
    const char* name;
    int message;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"streifenbreite-1e30", 5585, [] { CalcParameters.earthPressureStripWidth = 1.0e30f; }},
      {"streifenbreite-3e38", 5585, [] { CalcParameters.earthPressureStripWidth = 3.0e38f; }},
      {"neigungsabschnitt", 5586,
       [] {
         WallModel.inclinationSectionCount = 2;
         WallElements.sectionElevation[2] = 1.0e30f;
         WallElements.sectionAngle[2] = WallElements.sectionAngle[1];
       }},
      {"mittelpunktabstand", 5587,
       [] {
         CalcOptions.slopeCheckOn = kYes;
         CalcOptions.centreDefinition = kSlipCentresSearch;
         CalcParameters.centreSpacing = 1.0e30f;
       }},
      {"gleitflaechenbeiwert", 5588, [] { CalcParameters.failurePlaneFactor = 1.0e30f; }},
      {"lamellenbreite", 5589,
       [] {
         CalcOptions.slopeCheckOn = kYes;
         CalcParameters.verticalSliceWidth = 1.0e30f;
       }},
      {"setzungsstreifen", 5590,
       [] {
         CalcOptions.settlementCheckOn = kYes;
         CalcParameters.horizontalSliceWidth = 1.0e30f;
       }},
      // A factor of 1e30 on the passive resistance in front ran with exit 0:
      // the listing printed asterisks and the wall check took 2.32 times the
      // passive resistance (the layered sample's base sliding 1.43 -> 419.76).
      {"erdwiderstand-1e30", 5591,
       [] {
         CalcOptions.earthResistance = 2;
         CalcParameters.earthResistanceFactor = 1.0e30f;
       }},
      {"erdwiderstand-11", 5591,
       [] {
         CalcOptions.earthResistance = 3;
         CalcParameters.earthResistanceFactor = 11.0f;
       }},
      {"abminderung-passiv", 5592, [] { CalcParameters.passiveReductionFactor = 3.0e38f; }},
      // 1000 divisions passed the check and the listing's three digits
      // printed "***".
      {"raster-1000", 5581,
       [] {
         CalcOptions.slopeCheckOn = kYes;
         CalcOptions.centreDefinition = kSlipCentresGrid;
         CalcParameters.gridDivisionsY = 1000;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("bereich-") + c.name);
    const std::string task = changedExample(folder, "beispiel", std::string(c.name) + ".lmv", c.change);
    expectRefused(calculateBatchFrontDoor(task, folder), folder, c.message, c.name);
  }
}

// "a.lmv " (a blank at the end of the name) next to "a.lmv": the task path
// keeps no trailing blank, so the run would calculate "a.lmv" without a word.
// It is refused with its reason; "a.lmv -c" and "a.lmv-c" still calculate a.lmv.
TEST(BatchFrontDoor, NameEndingInABlankIsNotExchangedForAnother) {
  const fs::path folder = freshFolder("leerzeichen");
  fs::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", folder / "a.lmv");
  fs::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", folder / "a.lmv ");
  const std::string named = (folder / "a.lmv").string();
  const ProgramRun blank = programrun::runProgram(named + "  -c", folder, 240000);
  ASSERT_TRUE(blank.finished);
  EXPECT_EQ(blank.exitCode, 1) << blank.out << blank.err;
  EXPECT_TRUE(contains(blank.err, "endet mit einem Leerzeichen")) << blank.err;
  EXPECT_FALSE(contains(blank.out, "Aufgabe: ")) << blank.out;
  EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
  EXPECT_FALSE(fs::exists(folder / "a.rtf"));

  for (const std::string& argument : {named + " -c", named + "-c", named + " -c  "}) {
    const ProgramRun r = programrun::runProgram(argument, folder, 240000);
    EXPECT_EQ(r.exitCode, 0) << argument << "\n" << r.out << r.err;
    EXPECT_TRUE(contains(r.out, "Aufgabe: " + named + "\n")) << r.out;
  }
}

namespace {

// A copy of the program's data under `folder`/programm with one file of it
// replaced by `bytes`; the environment that makes it the program root.
std::vector<std::pair<std::string, std::string>> damagedProgramRoot(const fs::path& folder, const std::string& file,
                                                                     const std::string& bytes) {
  const fs::path root = folder / "programm";
  fs::copy(testenv::dataDir(), root, fs::copy_options::recursive);
  EXPECT_TRUE(testenv::writeFile((root / file).string(), bytes));
  return {{"LOMAVERA_PROGRAM_ROOT", root.string() + "/"}};
}

}  // namespace

// A damaged data file of the program is an error naming the file, not a
// result: a text database cut short (its report would lack texts) and a
// table of bearing-capacity factors of zeros (which gave "Sicherheit 0.000"
// with exit 0). Neither run appends a results line.
TEST(BatchFrontDoor, DamagedDataFilesEndTheRunWithTheirName) {
  const std::string texts = testenv::readFile(testenv::dataDir() + "90/hsktexte.rnd");
  ASSERT_GT(texts.size(), 100000u);
  std::string zeros = "  140\n";
  for (int k = 0; k < 140; ++k) zeros += "    0.0    0.0    0.0    0.0    0.0\n";
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    bool method1;  // the table belongs to bearing method 1
    const char* named;  // in the error on standard error
  };
  const Case cases[] = {
      {"texte-kurz", "90/hsktexte.rnd", texts.substr(0, texts.size() / 2 + 17), false, "hsktexte.rnd ist beschädigt"},
      {"beiwerte-null", "90/oenorm.bwt", zeros, true, "oenorm.bwt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = freshFolder(std::string("daten-") + c.name);
    const auto environment = damagedProgramRoot(folder, c.file, c.bytes);
    const std::string task = changedExample(folder, "beispiel", "aufgabe.lmv", [&c] {
      if (c.method1) CalcOptions.bearingMethod = 1;
    });
    programrun::RunOptions options;
    options.env = environment;
    const ProgramRun r = programrun::runProgram(task + "-c", folder, 240000, options);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_TRUE(contains(r.err + r.out, c.named)) << r.out << r.err;
    EXPECT_FALSE(contains(r.out, "Sicherheit 0.000")) << r.out;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
  }
}

// A base friction angle of exactly 0 is taken as 0.001 degrees (a subnormal
// one is refused above, 5572): the sliding check then has almost no
// resistance and reports a failed check (message 21) with a finite value.
// A load of 20000 kN/m on the wall's crown (inside the input's range) gives
// base pressures above 30000 kN/m2, wider than the line's F7.2: the run ended with
// asterisks in frontDoorField 1 and status 0. The line keeps its format; the status
// and a warning naming the frontDoorField say that the line does not hold the value.
TEST(BatchFrontDoor, AValueWiderThanItsFieldIsNamedAndEndsWithStatus4) {
  const fs::path folder = freshFolder("zu-breit");
  const std::string task = changedExample(folder, "schichten-grundwasser-lasten", "breit.lmv",
                                          [] { LoadTables.wallLoadForce(1, kLoadV) = 20000.0f; });
  const ProgramRun r = calculateBatchFrontDoor(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
  EXPECT_TRUE(contains(r.out, "Warnung 4641 Ergebniszeile: Der Wert im Feld  1 ")) << r.out;
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(line.size(), 111u) << line;
  EXPECT_EQ(frontDoorField(line, 1), "*******   ");
  EXPECT_EQ(line.find('*', 10), std::string::npos) << line;
  // The summary holds the value: sigma B of set 2 above 10000 kN/m2.
  EXPECT_TRUE(contains(r.out, "32012.")) << r.out;
}

TEST(BatchFrontDoor, BaseFrictionAngleZeroIsAFailedSlidingCheck) {
  const fs::path folder = freshFolder("sohlreibung-null");
  const std::string task = changedExample(folder, "beispiel", "null.lmv", [] {
    WallModel.baseFrictionAngle = 0.0f;
    CalcOptions.bearingMethod = 5;  // sliding as a utilisation
  });
  const ProgramRun r = calculateBatchFrontDoor(task, folder);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(contains(r.out, "Warnung 21 ")) << r.out;
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(line.size(), 111u) << line;
  const float sliding = std::stof(frontDoorField(line, 3));
  EXPECT_TRUE(std::isfinite(sliding) && sliding > 1.0f) << line;
}
