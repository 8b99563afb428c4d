// test-timeout: 600
// The slip-circle lines of the report as a reader meets them, through
// "lomavera <task>-c": both examples, and beispiel under a partial-factor
// slope method (the utilisation 1/eta, the sums in braces).
//  - Every number of the list of circles and of the governing circle's line
//    stands under a head that names it and its unit ("(m)", "(kN/m)"); the
//    safety or utilisation, which has none, under "eta" or "1/eta".
//  - The list's two sums are the driving and the resisting moment over the
//    radius: their ratio is the printed safety (or utilisation), and on
//    beispiel the driving sum of the least-safe circle is Bishop's sum of
//    G sin(alpha) over the slices of the governing circle (no water, no load
//    on its slices), a force per metre.
//  - The governing circle's line gives centre, radius and safety of the
//    least-safe circle of its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/example_task.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;

constexpr float kPi = 3.14159265f;

// A run's report lines in Windows-1252, one byte a column as printed.
Lines slipCircleReportOf(const fs::path& folder, const std::string& stem, const std::function<void()>& change) {
  exampletask::readExample(stem);
  change();
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (stem + ".lmv")).string());
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::runProgram(stem + ".lmv-c", folder, 240000);
  EXPECT_TRUE(r.finished) << stem;
  EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.out << r.err;
  Lines out;
  for (const std::string& l : reporttext::lines(testenv::readFile((folder / (stem + ".rtf")).string())))
    out.push_back(cp1252::fromUtf8(l));
  return out;
}

// A word of a line and its columns (1-based, inclusive).
struct Span {
  std::string text;
  int first = 0, last = 0;
};

// The heads of a head line: a name with its unit in parentheses after one
// blank ("xM (m)", "MT/r (kN/m)") or a name alone ("eta").
std::vector<Span> heads(const std::string& line) {
  static const std::regex head(R"(\S+(?: \([^)]*\))?)");
  std::vector<Span> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), head); it != std::sregex_iterator(); ++it)
    out.push_back({it->str(), static_cast<int>(it->position()) + 1, static_cast<int>(it->position() + it->length())});
  return out;
}

// The numbers of a value line with their columns ("0,4290E+02", "2,266").
std::vector<Span> numbers(const std::string& line) {
  static const std::regex number(R"(-?[0-9]+,[0-9]+(?:E[-+][0-9]+)?)");
  std::vector<Span> out;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back({it->str(), static_cast<int>(it->position()) + 1, static_cast<int>(it->position() + it->length())});
  return out;
}

float value(const Span& s) {
  std::string t = s.text;
  std::replace(t.begin(), t.end(), ',', '.');
  return std::stof(t);
}

bool safetyHead(const std::string& h) { return h == "eta" || h == "1/eta"; }
bool namesUnit(const std::string& h) { return h.find(" (") != std::string::npos && h.back() == ')'; }

// The head above each number of `line`, in number order: the one head that
// shares columns with it when it names a unit or is the safety, else the
// reason ("none", "several", "no unit: ...").
std::vector<std::string> headsOfNumbers(const std::string& headLine, const std::string& line) {
  std::vector<std::string> out;
  const std::vector<Span> hs = heads(headLine);
  for (const Span& n : numbers(line)) {
    std::vector<std::string> over;
    for (const Span& h : hs)
      if (h.first <= n.last && n.first <= h.last) over.push_back(h.text);
    if (over.size() != 1)
      out.push_back(over.empty() ? "none" : "several");
    else
      out.push_back(namesUnit(over[0]) || safetyHead(over[0]) ? over[0] : "no unit: " + over[0]);
  }
  return out;
}

// The heading line "# <title>" from `from` on, or report.size().
size_t circleHeadingAt(const Lines& report, const std::string& title, size_t from) {
  for (size_t i = from; i < report.size(); ++i)
    if (report[i] == "# " + cp1252::fromUtf8(title)) return i;
  return report.size();
}

struct CircleList {
  std::string head;
  Lines rows;  // the circles' lines down to the least-safe circle's ("Minimum")
};

std::vector<CircleList> circleLists(const Lines& report) {
  std::vector<CircleList> out;
  for (size_t at = circleHeadingAt(report, "Liste der Gleitkreise", 0); at + 2 < report.size();
       at = circleHeadingAt(report, "Liste der Gleitkreise", at + 1)) {
    // The summary's heading of the same name stands over a figure. Under
    // "alle" the list's order and counts stand between the heading and the
    // heads.
    size_t h = at + 1;
    while (h + 1 < report.size() && report[h].find("MT/r") == std::string::npos && !startsWith(report[h], "# ")) ++h;
    if (h + 1 >= report.size() || report[h].find("MT/r") == std::string::npos) continue;
    CircleList l;
    l.head = report[h];
    EXPECT_EQ(report[h + 1].find_first_not_of(" -"), std::string::npos) << "rule under the heads: " << report[h + 1];
    for (size_t i = h + 2; i < report.size() && !report[i].empty() && !startsWith(report[i], "# "); ++i)
      l.rows.push_back(report[i]);
    out.push_back(l);
  }
  return out;
}

struct Governing {
  std::string head, line;
  Lines slices;  // the slice table's lines below its rule
};

std::vector<Governing> governingCircles(const Lines& report) {
  std::vector<Governing> out;
  const std::string label = cp1252::fromUtf8("Maßgebender Kreis");
  for (size_t i = 1; i < report.size(); ++i) {
    if (!startsWith(report[i], label)) continue;
    Governing g{report[i - 1], report[i], {}};
    size_t j = i + 1;
    while (j < report.size() && report[j].find("-----") != 0) ++j;
    for (++j; j < report.size() && !report[j].empty(); ++j) g.slices.push_back(report[j]);
    out.push_back(g);
  }
  return out;
}

struct SlipCircleHeadsCase {
  const char* name;
  const char* stem;
  std::function<void()> change;
  const char* safety;  // the safety's head
};

}  // namespace

TEST(SlipCircleHeads, EveryNumberStandsUnderItsNameAndUnit) {
  const std::vector<SlipCircleHeadsCase> cases = {
      {"beispiel", "beispiel", [] {}, "eta"},
      {"beispiel, partial factors", "beispiel", [] { CalcParameters.slopeMethod = 2; }, "1/eta"},
      {"layered example", "schichten-grundwasser-lasten", [] {}, "eta"},
  };
  for (const SlipCircleHeadsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = programrun::freshFolder(std::string("heads-") + c.stem + "-" + c.safety[0]);
    const Lines report = slipCircleReportOf(folder, c.stem, [&c] {
      CalcOptions.slopeCheckOn = kYes;
      c.change();
    });
    const std::vector<CircleList> lists = circleLists(report);
    const std::vector<Governing> governing = governingCircles(report);
    ASSERT_FALSE(lists.empty());
    ASSERT_EQ(governing.size(), lists.size());
    for (size_t k = 0; k < lists.size(); ++k) {
      SCOPED_TRACE("situation " + std::to_string(k + 1));
      const CircleList& l = lists[k];
      ASSERT_FALSE(l.rows.empty());
      const std::vector<std::string> full = {"xM (m)", "yM (m)", "MT/r (kN/m)", "MR/r (kN/m)", "r (m)", c.safety};
      int unheaded = 0;
      for (const std::string& row : l.rows) {
        const std::vector<std::string> hs = headsOfNumbers(l.head, row);
        const std::vector<Span> ns = numbers(row);
        // The heads over the numbers a line holds, counted from its end.
        const std::vector<std::string> expected(full.end() - static_cast<long>(ns.size()), full.end());
        if (hs != expected && unheaded++ == 0) {
          EXPECT_EQ(hs, expected) << row << "\nunder\n" << l.head;
        }
        if (ns.size() < 4) continue;
        const float driving = value(ns[ns.size() - 4]), resisting = value(ns[ns.size() - 3]);
        const float shown = value(ns.back());
        if (shown >= 99.0f || !(driving > 0.0f) || !(resisting > 0.0f)) continue;
        const float ratio = std::string(c.safety) == "eta" ? resisting / driving : driving / resisting;
        EXPECT_NEAR(ratio, shown, 0.002f * ratio + 0.0006f) << row;
      }
      EXPECT_EQ(unheaded, 0) << "lines of " << l.rows.size() << " whose numbers miss their heads";
      const std::string& minimum = l.rows.back();
      ASSERT_TRUE(startsWith(minimum, "Minimum")) << minimum;
      const std::vector<Span> m = numbers(minimum);
      ASSERT_EQ(m.size(), 6u) << minimum;

      const Governing& g = governing[k];
      EXPECT_EQ(headsOfNumbers(g.head, g.line), (std::vector<std::string>{"xM (m)", "yM (m)", "r (m)", c.safety}))
          << g.line << "\nunder\n" << g.head;
      const std::vector<Span> gv = numbers(g.line);
      ASSERT_EQ(gv.size(), 4u) << g.line;
      EXPECT_EQ(gv[0].text, m[0].text);
      EXPECT_EQ(gv[1].text, m[1].text);
      EXPECT_EQ(gv[2].text, m[4].text);
      EXPECT_EQ(gv[3].text, m[5].text);

      // Bishop's driving sum over the radius, by hand from the slice table:
      // sum of G sin(alpha) where the slices carry no water and no load.
      if (std::string(c.stem) != "beispiel" || k != 0) continue;
      float sum = 0.0f;
      for (const std::string& s : g.slices) {
        const std::vector<Span> v = numbers(s);
        ASSERT_EQ(v.size(), 6u) << s;
        ASSERT_EQ(value(v[3]), 0.0f) << "free water on a slice: " << s;
        ASSERT_EQ(value(v[4]), 0.0f) << "water on a slice base: " << s;
        sum += value(v[2]) * std::sin(value(v[5]) * kPi / 180.0f);
      }
      ASSERT_FALSE(g.slices.empty());
      // G is printed with three digits: 0.5 % of the sum.
      EXPECT_NEAR(value(m[2]), sum, 0.005f * sum) << minimum;
    }
  }
}
