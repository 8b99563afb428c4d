// test-timeout: 900
// Every selector and switch of the task file refused one step beyond its
// values, at 2^31-1 and below its values, naming the file, the record and
// the field, as the fifth calculation switch is (option_word_refusal_test):
// before, slope method 5 computed as method 1, bearing situation 4 moved
// field 2 of the layered example from 3.30 to 1.49, wall type 4 changed the
// joints' fields completely and earth-pressure code 3 moved field 1 from
// 306.01 to 294.84, all with status 0 and no message. The values the
// program writes keep loading: the layered example computes with each
// field at the ends of its values where those are no other choice of the
// task. Through "lomavera <task>-c".
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/example_task.h"
#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// A stored word of the task: how standard error names it, its values and
// where it lies in the records (set on the layered example, which holds a
// load of each kind).
struct StoredWord {
  std::string name;  // the words of the refusal that name the field (UTF-8)
  int low, high;
  std::function<int&()> field;
};

std::vector<StoredWord> storedWords() {
  std::vector<StoredWord> words;
  const int highs[kCalcOptionsWords] = {2, 2, 2, 2, 2, bearingMethodCount(), 2, 2, 2, 2,
                                        2, 2, 2, 2, 2, 2, 2, 2, 2, 3};
  for (int n = 1; n <= kCalcOptionsWords; ++n)
    words.push_back({"\"Schalter " + std::to_string(n) + "\"", 0, highs[n - 1], [n]() -> int& { return calcOptionsWord(n); }});
  words.push_back({"\"Wandtyp\" der Wand", 1, 3, []() -> int& { return WallModel.wallType; }});
  words.push_back({"\"Doppelreihen\" der Wand", 0, 1000,
                   []() -> int& { return WallModel.doubleElementRows; }});
  words.push_back({"\"Neigungsseite\" der Wand", 0, 2, []() -> int& { return WallModel.inclinationFace; }});
  words.push_back({"\"veränd. Last\" der Linienlast 1", 0, 2, []() -> int& { return LoadTables.lineLoadFlag[1]; }});
  words.push_back({"\"veränd. Last\" der Flächenlast 1", 0, 2,
                   []() -> int& { return LoadTables.surfaceLoadFlag[1]; }});
  words.push_back({"\"veränd. Last\" der Last auf der Wand 1", 0, 2,
                   []() -> int& { return LoadTables.wallLoadFlag[1]; }});
  words.push_back({"\"Ausgabeschalter\" 1 der Ausgabeoptionen", 0, 2,
                   []() -> int& { return OutputOptions.reportSwitch[1]; }});
  words.push_back({"\"Ausgabeschalter\" 19 der Ausgabeoptionen", 0, 3,
                   []() -> int& { return OutputOptions.reportSwitch[kSwitchSlipCircleList]; }});
  words.push_back({"\"Ausgabeschalter\" 60 der Ausgabeoptionen", 0, 2,
                   []() -> int& { return OutputOptions.reportSwitch[60]; }});
  words.push_back({"\"Bild groß\" 1 der Ausgabeoptionen", 0, 2,
                   []() -> int& { return OutputOptions.figureFullSize[1]; }});
  words.push_back({"\"Bild groß\" 12 der Ausgabeoptionen", 0, 2,
                   []() -> int& { return OutputOptions.figureFullSize[12]; }});
  words.push_back({"\"Mindesterddruck\"", 0, 2, []() -> int& { return CalcParameters.minimumEarthPressureOn; }});
  words.push_back({"\"Erdkeile\"", 0, 4, []() -> int& { return CalcParameters.endWedges; }});
  words.push_back({"\"veränd. Lasten berücksichtigen\"", 0, 2, []() -> int& { return CalcOptions.variableLoadsOn; }});
  words.push_back({"\"Vertikalkomponente des Erdwiderstands\"", 0, 2,
                   []() -> int& { return CalcParameters.verticalEarthResistanceOn; }});
  words.push_back({"\"Lastfallklasse\" des Grundbruchs", 0, 3, []() -> int& { return CalcOptions.designSituation; }});
  words.push_back({"\"Verfahren\" des Böschungsbruchs", 1, slopeMethodCount(),
                   []() -> int& { return CalcParameters.slopeMethod; }});
  words.push_back({"\"Lastfall\" des Böschungsbruchs", 0, 3, []() -> int& { return CalcOptions.slopeLoadCase; }});
  words.push_back({"\"Bemessungssituation\" des Böschungsbruchs", 0, 3,
                   []() -> int& { return CalcOptions.slopeDesignSituation; }});
  words.push_back({"\"Schadensfolgeklasse\"", 0, 3, []() -> int& { return CalcOptions.consequenceClass; }});
  return words;
}

}  // namespace

TEST(StoredWordRefusal, EveryWordBeyondItsValuesNamesTheRecordAndTheField) {
  int run = 0;
  for (const StoredWord& w : storedWords()) {
    for (const int value : {w.high + 1, INT_MAX, w.low - 1, INT_MIN}) {
      SCOPED_TRACE(w.name + " = " + std::to_string(value));
      const fs::path folder = programrun::freshFolder("wort-" + std::to_string(++run));
      fs::create_directories(folder / "daten");
      const std::string task = exampletask::changedExample(folder, "schichten-grundwasser-lasten", "wort.lmv",
                                                           [&w, value] { w.field() = value; });
      const std::string before = testenv::readFile(task);
      const programrun::ProgramRun r = programrun::calculate(task, folder);
      ASSERT_TRUE(r.finished);
      EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
      EXPECT_TRUE(programrun::contains(r.err, task)) << r.err;
      EXPECT_TRUE(programrun::contains(r.err, "Datensatz ")) << r.err;
      EXPECT_TRUE(programrun::contains(r.err, w.name)) << r.err;
      EXPECT_TRUE(programrun::contains(r.err, "den Wert " + std::to_string(value) + ";")) << r.err;
      EXPECT_TRUE(programrun::contains(r.err, "zulässig sind " + std::to_string(w.low) + " bis " +
                                                  std::to_string(w.high) + "."))
          << r.err;
      EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
      EXPECT_EQ(testenv::readFile(task), before);
      fs::remove_all(folder);
    }
  }
}

// The values the program writes keep loading: each word at the ends of its
// values is read, and the task opens (it may be refused by the input check
// for a choice it needs, never by the reader).
TEST(StoredWordRefusal, TheEndsOfEveryWordsValuesAreRead) {
  for (const StoredWord& w : storedWords()) {
    for (const int value : {w.low, w.high}) {
      SCOPED_TRACE(w.name + " = " + std::to_string(value));
      exampletask::readExample("schichten-grundwasser-lasten");
      w.field() = value;
      const fs::path folder = programrun::freshFolder("wort-gut");
      const std::string path = (folder / "wort.lmv").string();
      TaskPaths.taskPath = cp1252::fromUtf8(path);
      ASSERT_TRUE(writeTaskFile());
      readTaskFile();
      EXPECT_EQ(ProgramControl.programState, kStateOk);
      fs::remove_all(folder);
    }
  }
}
