// A run whose resultant leaves the base tells one story in its three outputs,
// started as a user starts it ("lomavera <task>-c" in a folder of the test's
// own): the sample task with a variable surface load of 100 kN/m2 behind the
// wall, which pushes the resultant in the foundation joint beyond the base
// (warning 3522, exit status 3). The checks of the base that need the
// resultant on it (bearing capacity, overturning, settlement) were not
// computed: the summary shows "-", the results line leaves their fields
// blank, and the report says at each of them, in its results chapter and in
// its results summary, that it was not computed and why. Base sliding needs
// the base's forces only and stands in all three. The joints above the
// foundation do not need the
// base: their sliding and overturning were computed, and the summary, the
// line and the report name the same values, the failed ones marked in the
// report (warning 21). No figure draws a base pressure that does not exist.
//
// A joint whose horizontal force points to the earth side (a load on the
// wall pulling towards the earth) is not examined: the joint checks look at
// the air side only. The summary shows "-", the results line 0.00 in the
// joint's fields (a joint without a value) and the report says why at the
// joint, instead of a failed sliding safety of 0,00 with warning 21.
//
// The results summary of the sample under every bearing method heads the
// sliding and the overturning in the base with what the lines below hold,
// and the strip table of the earth pressure explains its kern class.
//
// The reports go through LibreOffice into PNG pages in
// <build>/test-output/resultierende-<method>/ and beispiel-verfahren-<method>/.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/methods/bearing_methods.h"
#include "model/records/output_options.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/office_render.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::ProgramRun;

constexpr int kResultantBeyondBaseExitCheckNotComputed = 3;
const std::string kNotComputed = "Nicht berechnet: Resultierende au\xc3\x9f" "erhalb der Sohle (Warnung 3522).";

// The sample read into the records with bearing method `method` and the
// results summary printed.
void readSampleResultantBeyondBase(int method) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = method;
  OutputOptions.reportSwitch[kSwitchResultsSummary] = kPrint;
}

// One load on the wall at (9.8, 10.6), above both joints, of H and V (kN/m;
// H < 0 pulls towards the earth side), flagged variable when `variable`.
void setOneWallLoad(float H, float V, bool variable) {
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX[1] = 9.8f;
  LoadTables.wallLoadY[1] = 10.6f;
  LoadTables.wallLoadForce(1, kLoadH) = H;
  LoadTables.wallLoadForce(1, kLoadV) = V;
  LoadTables.wallLoadFlag[1] = variable ? 1 : 2;
}

// The task in the records written as `name` into `folder`; its path.
std::string writeTaskAs(const fs::path& folder, const std::string& name) {
  const std::string path = (folder / name).string();
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  EXPECT_TRUE(writeTaskFile());
  return path;
}

// The sample with bearing method `method` and the results summary printed,
// written through the program's task-file routines as `name` into `folder`;
// `heavyLoad` adds the variable surface load of 100 kN/m2 from x = 10.2 m
// to 15 m.
std::string sampleTask(const fs::path& folder, const std::string& name, int method, bool heavyLoad) {
  readSampleResultantBeyondBase(method);
  if (heavyLoad) fixture::setLoadBeyondBase();
  return writeTaskAs(folder, name);
}

// The sample with bearing method `method`, no earth resistance in front of
// the foundation and a load on the wall at (9.8, 10.6), above both joints,
// of H and V (kN/m; H < 0 pulls towards the earth side), flagged variable
// with the variant of the variable loads on when `variable`; written as
// `name` into `folder`.
std::string pulledTask(const fs::path& folder, const std::string& name, int method, float H, float V, bool variable) {
  readSampleResultantBeyondBase(method);
  CalcOptions.earthResistance = 1;
  setOneWallLoad(H, V, variable);
  if (variable) CalcOptions.variableLoadsOn = kYes;
  return writeTaskAs(folder, name);
}

// The sample with bearing method `method`, its earth resistance in front of
// the foundation as it is, and a variable load on the wall at (9.8, 10.6) of
// the horizontal force H alone (kN/m, towards the air side); written as
// `name` into `folder`.
std::string horizontalLoadTask(const fs::path& folder, const std::string& name, int method, float H) {
  readSampleResultantBeyondBase(method);
  CalcOptions.variableLoadsOn = kYes;
  setOneWallLoad(H, 0.0f, true);
  return writeTaskAs(folder, name);
}

bool containsResultantBeyondBase(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A run of `task` through "-c" in `folder` and the results line it appended.
struct BatchRun {
  ProgramRun run;
  std::string line;
};

// Runs `task` through "-c" in `folder`; a failure is noted when the run does
// not finish, ends with another code than `exitCode` or leaves no whole
// results line (111 characters), which then comes back empty.
BatchRun runExpecting(const std::string& task, const fs::path& folder, int exitCode) {
  BatchRun b;
  b.run = programrun::runProgram(task + "-c", folder, 240000);
  EXPECT_TRUE(b.run.finished);
  EXPECT_EQ(b.run.exitCode, exitCode) << b.run.out << b.run.err;
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (line.size() == 111u)
    b.line = line;
  else
    ADD_FAILURE() << "results line of " << line.size() << " characters: " << line;
  return b;
}

// Field f (1..11) of the results line, its ten columns.
std::string fieldResultantBeyondBase(const std::string& line, int f) { return line.substr(static_cast<size_t>(f - 1) * 10, 10); }

// A number as the report prints it (decimal comma) or the summary and the
// line do (point).
float numberResultantBeyondBase(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return std::stof(text);
}

// The last number of a text.
float lastNumber(const std::string& text) {
  const size_t end = text.find_last_of("0123456789");
  const size_t start = text.find_last_of(' ', end);
  return numberResultantBeyondBase(text.substr(start + 1, end - start));
}

bool isHexLine(const std::string& l) {
  return l.size() >= 16 && l.find_first_not_of("0123456789abcdefABCDEF\r") == std::string::npos;
}

// The report's paragraphs as a reader sees them, one per line of the file:
// control words, groups and the hidden anchors of the headings taken out,
// escapes undone, Windows-1252 turned into UTF-8, blanks at the ends
// trimmed; the lines of picture data and the empty ones left out.
std::vector<std::string> readerLines(const std::string& rtf) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < rtf.size()) {
    size_t end = rtf.find('\n', at);
    if (end == std::string::npos) end = rtf.size();
    const std::string l = rtf.substr(at, end - at);
    at = end + 1;
    if (isHexLine(l) || containsResultantBeyondBase(l, "\\v\\") || containsResultantBeyondBase(l, "\\pict")) continue;
    std::string t;
    for (size_t i = 0; i < l.size(); ++i) {
      const char c = l[i];
      if (c == '{' || c == '}' || c == '\r') continue;
      if (c != '\\' || i + 1 >= l.size()) {
        t += c;
        continue;
      }
      const char next = l[i + 1];
      if (next == '\'' && i + 3 < l.size()) {
        t += static_cast<char>(std::strtol(l.substr(i + 2, 2).c_str(), nullptr, 16));
        i += 3;
      } else if (next == '\\' || next == '{' || next == '}') {
        t += next;
        ++i;
      } else {
        size_t j = i + 1;
        while (j < l.size() && std::isalpha(static_cast<unsigned char>(l[j]))) ++j;
        while (j < l.size() && (l[j] == '-' || std::isdigit(static_cast<unsigned char>(l[j])))) ++j;
        if (j < l.size() && l[j] == ' ') ++j;
        i = j - 1;
      }
    }
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    out.push_back(cp1252::toUtf8(t.substr(first, t.find_last_not_of(' ') - first + 1)));
  }
  return out;
}

// The reader lines from the first line `from` on (after `after`, when
// given) up to the next of the `ends` (the end of the report when none).
std::vector<std::string> part(const std::vector<std::string>& lines, const std::string& from,
                              const std::vector<std::string>& ends, const std::string& after = "") {
  size_t i = 0;
  if (!after.empty())
    while (i < lines.size() && lines[i] != after) ++i;
  while (i < lines.size() && lines[i] != from) ++i;
  std::vector<std::string> out;
  for (; i < lines.size(); ++i) {
    if (!out.empty())
      for (const std::string& e : ends)
        if (lines[i] == e) return out;
    out.push_back(lines[i]);
  }
  return out;
}

// The first line of `lines` that starts with `label`; empty when none.
std::string lineOf(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines)
    if (l.rfind(label, 0) == 0) return l;
  return {};
}

// How often `heading` stands in `lines` with the line that the check was
// not computed right after it.
int leftOutAt(const std::vector<std::string>& lines, const std::string& heading) {
  int n = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == heading && lines[i + 1] == kNotComputed) ++n;
  return n;
}

// How many pictures of the report draw `text` (the pictures are metafiles
// whose texts stand in their bytes).
int picturesWith(const std::string& rtf, const std::string& text) {
  int n = 0;
  std::string bytes;
  size_t at = 0;
  while (at <= rtf.size()) {
    size_t end = rtf.find('\n', at);
    if (end == std::string::npos) end = rtf.size();
    const std::string l = rtf.substr(at, end - at);
    at = end + 1;
    if (isHexLine(l)) {
      for (size_t i = 0; i + 1 < l.size() && l[i] != '\r'; i += 2)
        bytes += static_cast<char>(std::strtol(l.substr(i, 2).c_str(), nullptr, 16));
      continue;
    }
    if (!bytes.empty() && containsResultantBeyondBase(bytes, text)) ++n;
    bytes.clear();
    if (end == rtf.size()) break;
  }
  return n;
}

// The report's pages as PNG files for a person to look at.
void renderPages(const fs::path& rtf, const std::string& name) {
  if (!office::missingTools().empty()) return;
  const std::string out = office::testOutputDir() + name + "/";
  fs::create_directories(out);
  std::string pdf, log;
  ASSERT_TRUE(office::convertRtfToPdf(rtf.string(), out, pdf, log)) << log;
  EXPECT_FALSE(office::renderPdfPages(pdf, out + "seite", 60).empty());
}

// The words a bearing method gives its values in: the labels of the joint
// lines in the report and the value kinds of the summary.
struct MethodWords {
  int method;
  const char* slidingKind;       // summary
  const char* overturningKind;   // summary
  const char* slidingLabel;      // report, joint sections
  const char* overturningLabel;  // report, joint sections
  const char* slidingHead;       // report, results summary
  const char* overturningHead;   // report, results summary
  bool utilisation;              // sliding told as a utilisation
  bool overturningUtilisation;
};

const MethodWords kWords[] = {
    {4, "Sicherheit", "Sicherheit", "Gleitsicherheit", "Kippsicherheit", "Gleitsicherheit in der Sohlfuge",
     "Kippen: Lage der Resultierenden (Exzentrizit\xc3\xa4t)", false, false},
    {8, "Ausnutzung", "Ausnutzung", "Ausnutzung Gleiten", "Kippen Ausnutzung",
     "Gleiten in der Sohlfuge: Ausnutzungsgrad", "Kippen: Exzentrizit\xc3\xa4t und Ausnutzungsgrad der Momente", true,
     true},
};

}  // namespace

TEST(ResultantBeyondBase, SummaryLineAndReportAgreeCheckByCheck) {
  for (const MethodWords& w : kWords) {
    SCOPED_TRACE(w.method);
    const fs::path folder = programrun::freshFolder("resultierende" + std::to_string(w.method));
    const std::string task = sampleTask(folder, "flaechenlast.lmv", w.method, true);
    const BatchRun b = runExpecting(task, folder, kResultantBeyondBaseExitCheckNotComputed);
    const ProgramRun& r = b.run;
    const std::string& line = b.line;
    ASSERT_FALSE(line.empty());
    EXPECT_TRUE(containsResultantBeyondBase(r.out, "Warnung 3522")) << r.out;
    const fs::path rtfPath = folder / "flaechenlast.rtf";
    const std::string rtf = testenv::readFile(rtfPath.string());
    ASSERT_FALSE(rtf.empty());
    const std::vector<std::string> report = readerLines(rtf);
    const std::string blank(10, ' ');
    const std::vector<std::string> chapters = {"Ergebnisse Gesamtmauer",
                                               "Ergebnisse Fuge Fundament-Elementreihe 1",
                                               "Ergebnisse Fuge Elementreihe 1 - Elementreihe 2",
                                               "Zusammenfassung Ergebnisse", "Hinweise und Warnungen"};
    const auto wall = part(report, chapters[0], chapters);
    const auto summary = part(report, chapters[3], chapters);
    ASSERT_FALSE(wall.empty());
    ASSERT_FALSE(summary.empty());

    // The base pressure of the set with the variable loads: none. The
    // summary's set 2 has no edge pressures, field 1 is blank, the report
    // says why and draws no base pressure, neither in its figure of the
    // base pressure nor in the summary's overview (both drew one scaled to
    // 4000 kN/m2 under the words that there is none).
    EXPECT_TRUE(containsResultantBeyondBase(r.out, "   8.903   9.500        -        -\n")) << r.out;
    EXPECT_EQ(fieldResultantBeyondBase(line, 1), blank) << line;
    EXPECT_TRUE(containsResultantBeyondBase(rtf, "trifft die Sohlfuge nicht"));
    EXPECT_TRUE(lineOf(report, "Sohlspannungsverteilung").empty());
    EXPECT_EQ(picturesWith(rtf, "Sohlspannung (kN/m2)"), 0);

    // The checks of the base: "-", blank, and the line that says so at the
    // check's place in the results chapter and in the results summary.
    struct BaseCheck {
      std::string summaryLine;
      int field;
      std::string wallHeading, summaryHeading;
    } base[] = {
        {"Grundbruch (Verfahren " + std::to_string(w.method) + "): -\n", 2, "Grundbruch", "Grundbruch"},
        {"Kippen Sohle: -\n", 4, "Lage der Resultierenden und Kippen", w.overturningHead},
        {"Setzung: -\n", 6, "Setzung", "Setzung"},
    };
    for (const BaseCheck& b : base) {
      SCOPED_TRACE(b.wallHeading);
      EXPECT_TRUE(containsResultantBeyondBase(r.out, b.summaryLine)) << r.out;
      EXPECT_EQ(fieldResultantBeyondBase(line, b.field), blank) << line;
      EXPECT_EQ(leftOutAt(wall, b.wallHeading), 1);
      EXPECT_EQ(leftOutAt(summary, b.summaryHeading), 1);
    }
    int leftOut = 0;
    for (const std::string& l : report) leftOut += l == kNotComputed ? 1 : 0;
    EXPECT_EQ(leftOut, 6);
    // Base sliding needs the base's forces only: computed, the same value
    // in the summary and field 3, and no line of a check left out at it.
    const std::string slidingWords = std::string("Gleiten Sohle: ") + w.slidingKind + " ";
    const size_t slidingAt = r.out.find(slidingWords);
    ASSERT_NE(slidingAt, std::string::npos) << r.out;
    const float baseSliding = numberResultantBeyondBase(r.out.substr(slidingAt + slidingWords.size(), 6));
    EXPECT_TRUE(std::isfinite(baseSliding) && baseSliding > 0.0f) << r.out;
    EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, 3)), baseSliding, 0.0051f) << line;
    EXPECT_EQ(leftOutAt(wall, "Gleiten in der Sohlfuge"), 0);
    EXPECT_EQ(leftOutAt(summary, w.slidingHead), 0);
    EXPECT_TRUE(lineOf(report, "Grundbruchwiderstand").empty());
    EXPECT_TRUE(lineOf(report, "Mittlere Setzung").empty());

    // The slope stability ran: the summary, the line and the report's least
    // circle of the whole wall and of the circles through the joint.
    struct Slope {
      const char* summaryLabel;
      int field;
      std::string chapter;
    } slopes[] = {{"B\xc3\xb6schungsbruch Gesamtmauer: Sicherheit ", 5, chapters[0]},
                  {"B\xc3\xb6schungsbruch Fuge Fundament: Sicherheit ", 9, chapters[1]}};
    for (const Slope& s : slopes) {
      SCOPED_TRACE(s.summaryLabel);
      const size_t at = r.out.find(s.summaryLabel);
      ASSERT_NE(at, std::string::npos) << r.out;
      const float shown = numberResultantBeyondBase(r.out.substr(at + std::string(s.summaryLabel).size(), 6));
      EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, s.field)), shown, 0.0006f) << line;
      const std::string minimum = lineOf(part(report, s.chapter, chapters), "Minimum");
      ASSERT_FALSE(minimum.empty());
      EXPECT_NEAR(lastNumber(minimum), shown, 0.0006f) << minimum;
    }

    // The joints above the foundation: computed, the same values in the
    // summary, the line, the joint chapter and the results summary; every
    // one of them fails here, is marked in the report's failure colour and
    // raises warning 21.
    struct Joint {
      const char* summaryLabel;
      int slidingField, overturningField;
      std::string chapter, summaryHeading;
    } joints[] = {{"\nFuge Fundament: ", 7, 8, chapters[1], "Fuge Fundament-Elementreihe 1"},
                  {"\nFuge Elementreihe 1-2: ", 10, 11, chapters[2], "Fuge Elementreihe 1 - Elementreihe 2"}};
    for (const Joint& j : joints) {
      SCOPED_TRACE(j.summaryLabel);
      const size_t at = r.out.find(j.summaryLabel);
      ASSERT_NE(at, std::string::npos) << r.out;
      const std::string s = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
      const std::string slidingWords = std::string("Gleiten ") + w.slidingKind + " ";
      const std::string overturningWords = std::string("Kippen ") + w.overturningKind + " ";
      ASSERT_TRUE(containsResultantBeyondBase(s, slidingWords) && containsResultantBeyondBase(s, overturningWords)) << s;
      const float sliding = numberResultantBeyondBase(s.substr(s.find(slidingWords) + slidingWords.size(), 6));
      const float overturning = numberResultantBeyondBase(s.substr(s.find(overturningWords) + overturningWords.size(), 6));
      EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, j.slidingField)), sliding, 0.0051f) << line;
      EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, j.overturningField)), overturning, 0.0051f) << line;
      EXPECT_TRUE(w.utilisation ? sliding > 1.0f : sliding < 1.0f) << sliding;
      EXPECT_TRUE(w.overturningUtilisation ? overturning > 1.0f : overturning < 1.0f) << overturning;

      const auto chapter = part(report, j.chapter, chapters);
      const auto section = part(chapter, "Gleiten und Kippen in der Fuge", {"Ohne ver\xc3\xa4nderliche Lasten:"});
      const auto summarySection = part(summary, "Gleiten und Kippen in den Fugen", {}, j.summaryHeading);
      for (const auto* lines : {&section, &summarySection}) {
        const std::string s1 = lineOf(*lines, w.slidingLabel), o1 = lineOf(*lines, w.overturningLabel);
        ASSERT_FALSE(s1.empty());
        ASSERT_FALSE(o1.empty());
        EXPECT_NEAR(lastNumber(s1), sliding, 0.0051f) << s1;
        EXPECT_NEAR(lastNumber(o1), overturning, 0.0051f) << o1;
      }
      // The chapter of the upper joint holds its checks (it was an empty
      // heading): the line after it is the joint section's heading.
      ASSERT_GE(chapter.size(), 2u);
      if (j.chapter == chapters[2]) {
        EXPECT_EQ(chapter[1], "Gleiten und Kippen in der Fuge");
      }
    }
    for (const char* label : {w.slidingLabel, w.overturningLabel})
      EXPECT_NE(rtf.find(std::string("{\\cf6 ") + label), std::string::npos) << label;
    EXPECT_TRUE(containsResultantBeyondBase(r.out, "Warnung 21 ")) << r.out;

    renderPages(rtfPath, "resultierende-" + std::to_string(w.method));
  }
}

// The sample as it is under every bearing method: the results summary heads
// the base sliding and overturning with what its lines hold (it headed a
// utilisation "Gleitsicherheit" and the eccentricity "Kippsicherheit"), and
// the strip table of the earth pressure heads its kern class and explains
// it and the inclined pressure below the table. The base pressure of the
// sample is drawn in its figure and in the overview. Methods 5 and 8 go
// through LibreOffice into PNG pages.
TEST(ResultantBeyondBase, SummaryHeadsNameWhatTheirLinesHold) {
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    SCOPED_TRACE(method);
    const fs::path folder = programrun::freshFolder("verfahren" + std::to_string(method));
    const std::string task = sampleTask(folder, "beispiel.lmv", method, false);
    const ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
    ASSERT_TRUE(r.finished);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const fs::path rtfPath = folder / "beispiel.rtf";
    const std::string rtf = testenv::readFile(rtfPath.string());
    const std::vector<std::string> report = readerLines(rtf);
    const auto summary = part(report, "Zusammenfassung Ergebnisse", {"Hinweise und Warnungen"});
    ASSERT_FALSE(summary.empty());
    const bool utilisation = method >= 5;
    const std::string slidingHead =
        utilisation ? "Gleiten in der Sohlfuge: Ausnutzungsgrad" : "Gleitsicherheit in der Sohlfuge";
    const std::string overturningHead = method == 8 ? "Kippen: Exzentrizit\xc3\xa4t und Ausnutzungsgrad der Momente"
                                                    : "Kippen: Lage der Resultierenden (Exzentrizit\xc3\xa4t)";
    // Each head stands over the lines it names.
    const auto sliding = part(summary, slidingHead, {overturningHead});
    ASSERT_GE(sliding.size(), 2u) << slidingHead;
    EXPECT_EQ(sliding[1].rfind(utilisation ? "Ausnutzung" : "Gleitsicherheit", 0), 0u) << sliding[1];
    const auto overturning = part(summary, overturningHead, {"Setzung (k)"});
    ASSERT_GE(overturning.size(), 2u) << overturningHead;
    // Methods 1 to 8: "e (m)" with the class; method 9: the eccentricity
    // ("Ausmitte") of the permanent and of all loads.
    EXPECT_TRUE(overturning[1].rfind("e (m)", 0) == 0 || overturning[1].rfind("Ausmitte", 0) == 0) << overturning[1];
    for (const std::string& l : summary) {
      EXPECT_NE(l, "Gleitsicherheit");
      EXPECT_NE(l, "Kippsicherheit");
    }

    // The strip table: "Kern" over the class, "geneigt" under "Druck", and
    // the legend after the rows (once per situation with a strip table).
    int heads = 0, legends = 0;
    for (size_t i = 0; i + 1 < report.size(); ++i) {
      if (report[i].rfind("x       y       Druck  Winkel", 0) == 0) {
        ++heads;
        EXPECT_EQ(report[i].substr(report[i].size() - 4), "Kern") << report[i];
        EXPECT_TRUE(containsResultantBeyondBase(report[i + 1], "geneigt")) << report[i + 1];
      }
      if (report[i].rfind("Druck: Erddruck je m H\xc3\xb6he, um den Winkel gegen die Waagrechte geneigt", 0) == 0) {
        ++legends;
        ASSERT_LT(i + 2, report.size());
        EXPECT_EQ(report[i + 1], "Kern: Lage der St\xc3\xbctzlinie zur Fugenmitte (b Fugenbreite): 6 bis b/6,");
        EXPECT_EQ(report[i + 2], "3 bis b/3, 1 bis b/2, 0 au\xc3\x9f" "erhalb der Fuge");
      }
    }
    EXPECT_EQ(heads, 2);
    EXPECT_EQ(legends, heads);
    // A base pressure that exists is drawn: in its figure and in the overview.
    EXPECT_EQ(picturesWith(rtf, "Sohlspannung (kN/m2)"), 2);

    if (method == 5 || method == 8) renderPages(rtfPath, "beispiel-verfahren-" + std::to_string(method));
  }
}

// A load on the wall pulling towards the earth side pushes the joints (and
// not the base) towards the earth. Such a joint is not examined, and the
// three outputs say so alike: the summary "-", the results line 0.00 in its
// fields, the report two lines at the joint in its chapter and in its
// results summary, no failed value and no warning 21 (everything else of
// these tasks holds). Cases: both joints pulled (method 4); the upper joint
// alone (method 8), the joint on the foundation with the same sliding value
// in all three; a variable pulling load (method 2), where the joints are
// examined without it (the run skipped them) and the report repeats their
// values under its caption: the variable load is not counted on, so the
// summary, the line and the report's results summary show those values,
// "(ohne veränderliche Lasten)".
TEST(ResultantBeyondBase, AJointPressedTowardsTheEarthIsNotExaminedInAnyOutput) {
  struct Case {
    const char* name;
    int method;
    float H, V;
    bool variable;
    bool foundationJointExamined;
  } cases[] = {
      {"beide", 4, -8.0f, 0.0f, false, false},
      {"oben", 8, -6.0f, 0.0f, false, true},
      {"veraenderlich", 2, -8.0f, 5.0f, true, false},
  };
  const std::string notExamined = "Nicht berechnet: Horizontalkraft in der Fuge zur Erdseite (H < 0).";
  const std::string notExaminedSecond = "Gleiten und Kippen werden nur zur Luftseite hin nachgewiesen.";
  const std::string caption = "Ohne ver\xc3\xa4nderliche Lasten:";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = programrun::freshFolder(std::string("zurerde-") + c.name);
    const std::string task = pulledTask(folder, "zug.lmv", c.method, c.H, c.V, c.variable);
    const BatchRun b = runExpecting(task, folder, 0);
    const ProgramRun& r = b.run;
    const std::string& line = b.line;
    ASSERT_FALSE(line.empty());
    EXPECT_FALSE(containsResultantBeyondBase(r.out, "Warnung 21 ")) << r.out;
    const fs::path rtfPath = folder / "zug.rtf";
    const std::string rtf = testenv::readFile(rtfPath.string());
    ASSERT_FALSE(rtf.empty());
    const std::vector<std::string> report = readerLines(rtf);
    const std::vector<std::string> chapters = {"Ergebnisse Gesamtmauer", "Ergebnisse Fuge Fundament-Elementreihe 1",
                                               "Ergebnisse Fuge Elementreihe 1 - Elementreihe 2",
                                               "Zusammenfassung Ergebnisse", "Hinweise und Warnungen"};
    const auto summary = part(report, chapters[3], chapters);
    ASSERT_FALSE(summary.empty());
    const bool utilisation = c.method >= 5;
    const std::string kind = utilisation ? "Ausnutzung" : "Sicherheit";
    const std::string slidingLabel = utilisation ? "Ausnutzung Gleiten" : "Gleitsicherheit";

    struct Joint {
      const char* summaryLabel;
      int slidingField, overturningField;
      std::string chapter, summaryHeading;
      bool examined;
    } joints[] = {{"\nFuge Fundament: ", 7, 8, chapters[1], "Fuge Fundament-Elementreihe 1", c.foundationJointExamined},
                  {"\nFuge Elementreihe 1-2: ", 10, 11, chapters[2], "Fuge Elementreihe 1 - Elementreihe 2", false}};
    for (const Joint& j : joints) {
      SCOPED_TRACE(j.summaryLabel);
      const size_t at = r.out.find(j.summaryLabel);
      ASSERT_NE(at, std::string::npos) << r.out;
      const std::string s = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
      const auto section = part(part(report, j.chapter, chapters), "Gleiten und Kippen in der Fuge", {});
      const auto summarySection = part(summary, "Gleiten und Kippen in den Fugen", {}, j.summaryHeading);
      ASSERT_GE(section.size(), 3u);
      ASSERT_GE(summarySection.size(), 3u);
      if (j.examined) {
        // The same sliding value in the summary, the line and the report.
        const std::string words = "Gleiten " + kind + " ";
        ASSERT_TRUE(containsResultantBeyondBase(s, words)) << s;
        const float sliding = numberResultantBeyondBase(s.substr(s.find(words) + words.size(), 6));
        EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, j.slidingField)), sliding, 0.0051f) << line;
        for (const auto* lines : {&section, &summarySection}) {
          const std::string l = lineOf(*lines, slidingLabel);
          ASSERT_FALSE(l.empty());
          EXPECT_NEAR(lastNumber(l), sliding, 0.0051f) << l;
        }
        continue;
      }
      if (c.variable) {
        // Examined without the variable load, which is not to be counted
        // on: the summary and the line show that case's sliding value.
        const std::string l = lineOf(part(section, caption, {}), slidingLabel);
        ASSERT_FALSE(l.empty());
        const std::string words = "Gleiten " + kind + " ";
        ASSERT_TRUE(containsResultantBeyondBase(s, words)) << s;
        EXPECT_FALSE(containsResultantBeyondBase(s, words + "-")) << s;
        EXPECT_TRUE(containsResultantBeyondBase(s, "(ohne ver\xc3\xa4nderliche Lasten)")) << s;
        EXPECT_NEAR(numberResultantBeyondBase(s.substr(s.find(words) + words.size(), 6)), lastNumber(l), 0.0051f) << s;
        EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, j.slidingField)), lastNumber(l), 0.0051f) << line;
      } else {
        EXPECT_EQ(s, std::string(j.summaryLabel + 1) + "Gleiten " + kind + " -, Kippen " + kind + " -");
        EXPECT_EQ(fieldResultantBeyondBase(line, j.slidingField), "   0.00   ") << line;
        EXPECT_EQ(fieldResultantBeyondBase(line, j.overturningField), "   0.00   ") << line;
      }
      // The two lines right under the heading in the chapter; no value of
      // the variant with the variable loads. The results summary says the
      // same where no case examined the joint; with the variable load it
      // shows, as the summary and the line, the value of the case without
      // it and says so.
      EXPECT_EQ(section[1], notExamined);
      EXPECT_EQ(section[2], notExaminedSecond);
      if (c.variable) {
        const std::string l = lineOf(summarySection, slidingLabel);
        ASSERT_FALSE(l.empty());
        EXPECT_NEAR(lastNumber(l), lastNumber(lineOf(part(section, caption, {}), slidingLabel)), 0.0051f) << l;
        EXPECT_EQ(summarySection[2], "(ohne ver\xc3\xa4nderliche Lasten)");
      } else {
        EXPECT_EQ(summarySection[1], notExamined);
        EXPECT_EQ(summarySection[2], notExaminedSecond);
        EXPECT_TRUE(lineOf(summarySection, slidingLabel).empty());
      }
      const auto withLoads = part(section, section[0], {caption});
      EXPECT_TRUE(lineOf(withLoads, slidingLabel).empty());
      EXPECT_TRUE(lineOf(withLoads, "Kippen").empty());
      EXPECT_TRUE(lineOf(withLoads, "Keine Gleitbeanspruchung").empty());
      // Without the variable load the joint pushes towards the air side:
      // examined, its values under the caption.
      const auto without = part(section, caption, {});
      if (c.variable) {
        ASSERT_FALSE(without.empty());
        const std::string l = lineOf(without, slidingLabel);
        ASSERT_FALSE(l.empty());
        EXPECT_GT(lastNumber(l), 1.0f) << l;
      } else {
        EXPECT_TRUE(without.empty());
      }
    }
    renderPages(rtfPath, std::string("zurerde-") + c.name);
  }
}

// A variable load on the wall without a vertical part (a horizontal force
// alone, towards the air side) leaves the resultant on the base: the base
// checks run with it, and the summary, the results line and the report name
// the same bearing value and the same eccentricity. (The variable part of
// the foundation load was once placed where its horizontal line of action
// meets the base, which it never does: the check stopped, and the outputs
// disagreed.) The eccentricity is checked against the hand calculation
// e = |x_M - x_R| from set 2's point on the base in the summary's table and
// the middle of the base.
TEST(ResultantBeyondBase, AHorizontalVariableWallLoadLeavesEveryBaseCheckComputed) {
  for (int method : {2, 4, 8}) {
    SCOPED_TRACE(method);
    const fs::path folder = programrun::freshFolder("waagrecht" + std::to_string(method));
    const std::string task = horizontalLoadTask(folder, "wind.lmv", method, 6.0f);
    const float baseMiddle =
        (GroundPoints.outlineX[WallModel.firstWallPoint] + GroundPoints.outlineX[WallModel.lastWallPoint]) / 2.0f;
    const BatchRun b = runExpecting(task, folder, 0);
    const ProgramRun& r = b.run;
    const std::string& line = b.line;
    ASSERT_FALSE(line.empty());
    EXPECT_FALSE(containsResultantBeyondBase(r.out, "Warnung 4058")) << r.out;
    EXPECT_FALSE(containsResultantBeyondBase(line, "*")) << line;
    const std::vector<std::string> report = readerLines(testenv::readFile((folder / "wind.rtf").string()));
    const std::vector<std::string> chapters = {"Ergebnisse Gesamtmauer", "Ergebnisse Fuge Fundament-Elementreihe 1",
                                               "Zusammenfassung Ergebnisse", "Hinweise und Warnungen"};
    const auto summary = part(report, chapters[2], chapters);
    ASSERT_FALSE(summary.empty());
    for (const std::string& l : report) EXPECT_EQ(l.rfind("Nicht berechnet", 0), std::string::npos) << l;

    // Bearing: one value in the summary and field 2.
    const std::string bearingWords = "Grundbruch (Verfahren " + std::to_string(method) + "): ";
    const size_t at = r.out.find(bearingWords);
    EXPECT_NE(at, std::string::npos) << r.out;
    if (at == std::string::npos) continue;
    const std::string bearingLine = r.out.substr(at, r.out.find('\n', at) - at);
    const float bearing = lastNumber(bearingLine);
    EXPECT_GT(bearing, 0.0f) << bearingLine;
    EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, 2)), bearing, 0.0051f) << line;

    // Eccentricity: the summary, field 4, the report's results summary and
    // the hand calculation |x_M - x_R| from set 2's point on the base (the
    // summary's table, 3 decimals) and the middle of the base (0.002 m:
    // the rounding of the printed values).
    const std::string eWords = "Kippen Sohle: Exzentrizit\xc3\xa4t ";
    const size_t ea = r.out.find(eWords);
    ASSERT_NE(ea, std::string::npos) << r.out;
    const float e = numberResultantBeyondBase(r.out.substr(ea + eWords.size(), 6));
    EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, 4)), e, 0.0006f) << line;
    const std::string eReport = lineOf(summary, "e (m)");
    ASSERT_FALSE(eReport.empty());
    EXPECT_NEAR(numberResultantBeyondBase(eReport.substr(5, 7)), e, 0.0006f) << eReport;
    const size_t set2 = r.out.find("\n   2     1    1 ");
    ASSERT_NE(set2, std::string::npos) << r.out;
    const float x2 = numberResultantBeyondBase(r.out.substr(set2 + 40, 8));
    EXPECT_NEAR(e, std::fabs(baseMiddle - x2), 0.002f) << x2 << " " << baseMiddle;
  }
}


// Bearing methods with a global safety (1 to 3) on a joint inclined by 8
// degrees whose horizontal force points to the air side but is too small to
// turn the force along the joint that way (atan(H / V) < beta): the joint
// between rows 1 and 2 of the sample with a load pulling 2 kN/m towards the
// earth. The force along the joint points to the earth side; the joint is
// not examined, and the three outputs say so alike (the quotient mu N / T
// was shown as a failed safety of -206 with warning 21). The joint on the
// foundation of the same task is examined: its sliding safety against the
// hand calculation mu N / T with a = atan(H / V) - beta from set 4 of the
// summary's table (0.05: the rounding of the printed H and V).
TEST(ResultantBeyondBase, AJointSlidingUphillTowardsTheEarthIsNotExamined) {
  const std::string notExamined = "Nicht berechnet: Kraft l\xc3\xa4ngs der Fuge zur Erdseite (T < 0).";
  const std::string notExaminedSecond = "Gleiten und Kippen werden nur zur Luftseite hin nachgewiesen.";
  for (int method : {1, 2, 3, 8}) {
    SCOPED_TRACE(method);
    const fs::path folder = programrun::freshFolder("bergauf" + std::to_string(method));
    pulledTask(folder, "bergauf.lmv", method, -2.0f, 0.0f, false);
    const float beta = 8.0f;
    WallElements.foundationTopInclination = beta;
    ASSERT_TRUE(writeTaskFile());
    const float mu = WallElements.elementRows(1, kRowFriction);
    const std::string task = (folder / "bergauf.lmv").string();
    const BatchRun b = runExpecting(task, folder, 0);
    const ProgramRun& r = b.run;
    const std::string& line = b.line;
    ASSERT_FALSE(line.empty());
    EXPECT_FALSE(containsResultantBeyondBase(r.out, "Warnung 21 ")) << r.out;
    const std::vector<std::string> report = readerLines(testenv::readFile((folder / "bergauf.rtf").string()));
    const std::vector<std::string> chapters = {"Ergebnisse Gesamtmauer", "Ergebnisse Fuge Fundament-Elementreihe 1",
                                               "Ergebnisse Fuge Elementreihe 1 - Elementreihe 2",
                                               "Zusammenfassung Ergebnisse", "Hinweise und Warnungen"};
    const bool utilisation = method >= 5;
    const std::string kind = utilisation ? "Ausnutzung" : "Sicherheit";

    // The joint between rows 1 and 2: "-", 0.00 in its fields, the two lines in
    // its chapter and in the results summary.
    EXPECT_TRUE(containsResultantBeyondBase(r.out, "\nFuge Elementreihe 1-2: Gleiten " + kind + " -, Kippen " + kind + " -\n")) << r.out;
    EXPECT_EQ(fieldResultantBeyondBase(line, 10), "   0.00   ") << line;
    EXPECT_EQ(fieldResultantBeyondBase(line, 11), "   0.00   ") << line;
    const auto section = part(part(report, chapters[2], chapters), "Gleiten und Kippen in der Fuge", {});
    const auto summarySection = part(part(report, chapters[3], chapters), "Gleiten und Kippen in den Fugen", {},
                                     "Fuge Elementreihe 1 - Elementreihe 2");
    for (const auto* lines : {&section, &summarySection}) {
      ASSERT_GE(lines->size(), 3u);
      EXPECT_EQ((*lines)[1], notExamined);
      EXPECT_EQ((*lines)[2], notExaminedSecond);
    }

    // The joint on the foundation: examined, by hand under methods 1 to 3.
    if (utilisation) continue;
    const std::string words = "\nFuge Fundament: Gleiten Sicherheit ";
    const size_t at = r.out.find(words);
    ASSERT_NE(at, std::string::npos) << r.out;
    const float sliding = numberResultantBeyondBase(r.out.substr(at + words.size(), 7));
    EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, 7)), sliding, 0.0051f) << line;
    const size_t set4 = r.out.find("\n   4     2    1 ");
    ASSERT_NE(set4, std::string::npos) << r.out;
    const float H = numberResultantBeyondBase(r.out.substr(set4 + 17, 10)), V = numberResultantBeyondBase(r.out.substr(set4 + 28, 10));
    const float a = std::atan(H / V) - beta / 180.0f * 3.14159265f;
    const float R = std::sqrt(H * H + V * V);
    EXPECT_NEAR(sliding, mu * R * std::cos(a) / (R * std::sin(a)), 0.05f) << H << " " << V << " " << mu;
  }
}

// A variable load on the wall pulling 20 kN/m towards the earth side tilts
// the resultant on the base with the variable loads towards the earth (load
// inclination below 0). The bearing methods that take the cohesion into the
// load inclination (1, 2, 3, 5) have no failure body for it: the bearing
// check is left out (exit 3), and warning 1035 says why, followed by warning
// 1094 (it was refused with error 1094, which claimed the warning named a
// limit; before that it ended with exit 1 and the warning alone). The
// others compute. Every run tells one story: exit 3 with the warnings on
// standard output, the bearing value "-" in the summary, the cause on
// standard error, a results line with the bearing field blank and the
// report's "Nicht berechnet"; exit 0 with the summary, and the results line
// naming the summary's bearing value.
TEST(ResultantBeyondBase, ABearingCheckThatCannotTakeTheLoadIsLeftOutWithItsCause) {
  const std::string warningText = "gew\xc3\xa4hlte Grundbruchverfahren berechnen kann";
  for (int method = 1; method <= 8; ++method) {
    SCOPED_TRACE(method);
    const bool leftOut = method <= 3 || method == 5;
    const fs::path folder = programrun::freshFolder("zurerde-grundbruch" + std::to_string(method));
    const std::string task = pulledTask(folder, "zug.lmv", method, -20.0f, 0.0f, true);
    const ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
    ASSERT_TRUE(r.finished);
    const bool lineWritten = fs::exists(folder / "lmvaerge.dat");
    if (leftOut) {
      EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
      EXPECT_FALSE(containsResultantBeyondBase(r.out, "Fehler ")) << r.out;
      EXPECT_TRUE(containsResultantBeyondBase(r.out, "Warnung 1035 ")) << r.out;
      EXPECT_TRUE(containsResultantBeyondBase(r.out, "Warnung 1094 Grundbruch: ")) << r.out;
      EXPECT_TRUE(containsResultantBeyondBase(r.out, warningText)) << r.out;
      EXPECT_FALSE(containsResultantBeyondBase(r.out + r.err, "nennt die Grenze")) << r.out;
      const std::string head = "Grundbruch (Verfahren " + std::to_string(method) + "): -\n";
      EXPECT_TRUE(containsResultantBeyondBase(r.out, head)) << r.out;
      EXPECT_TRUE(containsResultantBeyondBase(r.err, "(Warnung 1035)")) << r.err;
      EXPECT_FALSE(containsResultantBeyondBase(r.err, "In der Berechnung traten Fehler auf.")) << r.err;
      EXPECT_TRUE(containsResultantBeyondBase(r.out, "Kippen Sohle: Exzentrizit")) << r.out;
      ASSERT_TRUE(lineWritten);
      const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
      ASSERT_EQ(line.size(), 111u) << line;
      EXPECT_EQ(fieldResultantBeyondBase(line, 2).find_first_not_of(' '), std::string::npos) << line;
      const std::string listing = testenv::readFile((folder / "zug.rtf").string());
      EXPECT_TRUE(containsResultantBeyondBase(listing, "Nicht berechnet")) << listing.size();
      continue;
    }
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(containsResultantBeyondBase(r.out, "Fehler ")) << r.out;
    ASSERT_TRUE(lineWritten);
    const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
    ASSERT_EQ(line.size(), 111u) << line;
    const std::string bearingWords = "Grundbruch (Verfahren " + std::to_string(method) + "): Ausnutzung ";
    const size_t at = r.out.find(bearingWords);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, 2)), numberResultantBeyondBase(r.out.substr(at + bearingWords.size(), 6)), 0.0051f) << line;
  }
}

// The joints of the sample under a variable horizontal load of 2 kN/m on
// the wall, under methods with safeties and with utilisations: the summary
// and the results line name the same value for each joint check, and where
// the summary has none ("-": no sliding load, no overturning moment) the
// line's field holds 0.00, the number the format gives a joint without a
// value (a round before left it blank, where scripts reading the fixed
// columns found no number).
TEST(ResultantBeyondBase, AJointFieldWithoutAValueHoldsZeroWhereTheSummarySaysDash) {
  struct JointCheck {
    const char* summaryLabel;
    const char* words;
    int field;
  } checks[] = {{"\nFuge Fundament: ", "Gleiten ", 7},
                {"\nFuge Fundament: ", "Kippen ", 8},
                {"\nFuge Elementreihe 1-2: ", "Gleiten ", 10},
                {"\nFuge Elementreihe 1-2: ", "Kippen ", 11}};
  int dashes = 0;
  for (int method : {1, 2, 4, 5, 8}) {
    SCOPED_TRACE(method);
    const fs::path folder = programrun::freshFolder("wind-fugen" + std::to_string(method));
    const std::string task = horizontalLoadTask(folder, "wind.lmv", method, 2.0f);
    const BatchRun b = runExpecting(task, folder, 0);
    const ProgramRun& r = b.run;
    const std::string& line = b.line;
    ASSERT_FALSE(line.empty());
    for (const JointCheck& c : checks) {
      SCOPED_TRACE(c.field);
      const size_t at = r.out.find(c.summaryLabel);
      ASSERT_NE(at, std::string::npos) << r.out;
      const std::string s = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
      const size_t w = s.find(c.words);
      ASSERT_NE(w, std::string::npos) << s;
      // "Gleiten Sicherheit 1.234" or "Kippen Ausnutzung -": the value after
      // the kind.
      const size_t v = s.find(' ', w + std::string(c.words).size()) + 1;
      const std::string value = s.substr(v, s.find(',', v) == std::string::npos ? std::string::npos : s.find(',', v) - v);
      if (value == "-") {
        ++dashes;
        EXPECT_EQ(fieldResultantBeyondBase(line, c.field), "   0.00   ") << s << "\n" << line;
      } else {
        EXPECT_NEAR(numberResultantBeyondBase(fieldResultantBeyondBase(line, c.field)), numberResultantBeyondBase(value), 0.0051f) << s << "\n" << line;
      }
    }
  }
  EXPECT_GT(dashes, 0);
}

// The resultant of the bearing check behind the end of the base (warning
// 4058) or before its start (warning 4057): the sample with its ground in
// front of the foundation lowered to 9.0 m, below the base (the check lowers
// the base's front end under the ground, which tilts the base line), and a
// variable load on the wall pulling 21.75 kN/m towards the earth side, or
// pushing 18 kN/m towards the air side. The wall check finds set 2's
// resultant on the base (no 3522), the bearing check with the tilted base
// beyond its end or before its start. The checks of the base are left out
// as under 3522: "-" in the summary, blank fields, the report's own line at
// each of them, exit 3 and standard error naming the warning; the joints and
// the slip circles keep their results. (Behind the base the run ended with
// exit 4, asterisks for an unset bearing value in field 2 and an
// eccentricity of 0.000; before it, 4057 was an error: exit 1, no results
// line.)
TEST(ResultantBeyondBase, AResultantOffTheBaseInTheBearingCheckLeavesTheBaseChecksOut) {
  struct Case {
    const char* name;
    float H;  // kN/m, variable, on the wall
    const char* warning;
    const char* notComputed;
  } cases[] = {
      {"hinter-sohle", -21.75f, "Warnung 4058",
       "Nicht berechnet: Resultierende hinter dem Ende der Sohle (Warnung 4058)."},
      {"vor-sohle", 18.0f, "Warnung 4057", "Nicht berechnet: Resultierende vor dem Anfang der Sohle (Warnung 4057)."},
  };
  for (const Case& c : cases) {
    for (int method : {4, 8}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(method));
      const std::string notComputed = c.notComputed;
      const fs::path folder = programrun::freshFolder(c.name + std::to_string(method));
      pulledTask(folder, "hinten.lmv", method, c.H, 0.0f, true);
      std::string ground = "(0 9, 8.9 9";
      for (int i = 2; i <= SoilLayers.groundLinePointCount; ++i)
        ground += ", " + std::to_string(SoilLayers.groundLineX[i]) + " " + std::to_string(SoilLayers.groundLineY[i]);
      ground += ")";
      fixture::setGroundLine(ground);
      fixture::setGround(ground);
      ASSERT_TRUE(writeTaskFile());
      const BatchRun b = runExpecting((folder / "hinten.lmv").string(), folder, kResultantBeyondBaseExitCheckNotComputed);
      const ProgramRun& r = b.run;
      const std::string& line = b.line;
      ASSERT_FALSE(line.empty());
      EXPECT_TRUE(containsResultantBeyondBase(r.out, std::string(c.warning) + " ")) << r.out;
      EXPECT_FALSE(containsResultantBeyondBase(r.out, "Warnung 3522")) << r.out;
      EXPECT_TRUE(containsResultantBeyondBase(r.err, std::string(c.warning) + ": ")) << r.err;
      EXPECT_FALSE(containsResultantBeyondBase(line, "*")) << line;
      for (int f : {2, 3, 4, 6}) EXPECT_EQ(fieldResultantBeyondBase(line, f), std::string(10, ' ')) << f << "\n" << line;
      // The joints and the slip circles need no base: their fields hold values.
      for (int f : {5, 7, 8, 9, 10, 11}) EXPECT_NE(fieldResultantBeyondBase(line, f), std::string(10, ' ')) << f << "\n" << line;
      for (const std::string& words :
           {"Grundbruch (Verfahren " + std::to_string(method) + "): -\n", std::string("Kippen Sohle: -\n"),
            std::string("Setzung: -\n")})
        EXPECT_TRUE(containsResultantBeyondBase(r.out, words)) << words << r.out;
      const std::vector<std::string> report = readerLines(testenv::readFile((folder / "hinten.rtf").string()));
      const std::vector<std::string> chapters = {"Ergebnisse Gesamtmauer", "Ergebnisse Fuge Fundament-Elementreihe 1",
                                                 "Zusammenfassung Ergebnisse", "Hinweise und Warnungen"};
      const auto wall = part(report, chapters[0], chapters);
      for (const std::string& heading :
           {std::string("Grundbruch"), std::string("Gleiten in der Sohlfuge"), std::string("Setzung")}) {
        int at = 0;
        for (size_t i = 0; i + 1 < wall.size(); ++i) at += wall[i] == heading && wall[i + 1] == notComputed ? 1 : 0;
        EXPECT_EQ(at, 1) << heading;
      }
      for (const std::string& l : report)
        EXPECT_NE(l.rfind("Nicht berechnet: Resultierende au", 0), 0u) << l;
      EXPECT_TRUE(lineOf(report, "Grundbruchwiderstand").empty());
    }
  }
}
