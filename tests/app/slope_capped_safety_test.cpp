// test-timeout: 600
// A slip circle whose factor reaches the combination's cap (99.999) has a
// safety of at least the cap, not of 99.999: through "lomavera <task>-c" on
// beispiel with a cohesion that puts every circle of both lists there, the
// report marks each such factor with '>' (a safety, slope method 1) or '<'
// (a utilisation, slope method 2) and says under the list what the mark
// means; the results line keeps its number field (F7.3, README) with the
// cap's value.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/slope_task_fixture.h"
#include "model/records/records.h"
#include "moved_task_files.h"

namespace fs = std::filesystem;

namespace {

struct SlopeCappedSafetyCase {
  int method;
  const char* mark;    // the mark and the value as the report prints them
  const char* field;   // field 5 of the results line
  const char* note;    // the line under the list
  const char* summary; // the batch summary's slope line, up to its centre
};

std::vector<std::string> linesOf(const std::string& text) { return reporttext::splitLines(text); }

bool startsWithSlopeCappedSafety(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

}  // namespace

TEST(SlopeCappedSafety, AFactorAtTheCapIsMarkedAsABound) {
  const SlopeCappedSafetyCase cases[] = {
      {1, ">99,999", " 99.999   ", ">99,999: Sicherheit mindestens 99,999",
       "Böschungsbruch Gesamtmauer: Sicherheit mindestens 99.999 (Mittelpunkt"},
      {2, "<0,010", "  0.010   ", "<0,010: Ausnutzung höchstens 0,010",
       "Böschungsbruch Gesamtmauer: Ausnutzung höchstens 0.010 (Mittelpunkt"},
  };
  for (const SlopeCappedSafetyCase& c : cases) {
    SCOPED_TRACE("slope method " + std::to_string(c.method));
    const fs::path folder = slopetask::folderFor("kappe-" + std::to_string(c.method));
    movedtask::readTask(slopetask::beispielPath());
    for (int l = 1; l <= SoilLayers.layerCount; ++l) SoilLayers.parameters(l, kSoilC) = 5000.0f;
    CalcParameters.slopeMethod = c.method;
    const slopetask::SlopeRun r = slopetask::calculate(folder, "kappe");
    // The cohesion of 5000 kN/m2 gives earth resistances per strip wider
    // than their column: status 4 with warning 4644 says so.
    const bool reportTooWide = r.exit == 4 && r.out.find("Warnung 4644 ") != std::string::npos;
    ASSERT_TRUE(r.exit == 0 || r.exit == 3 || reportTooWide) << r.out << r.err;
    EXPECT_EQ(slopetask::field(r.line, 5), c.field) << r.line;
    EXPECT_NE(r.out.find(c.summary), std::string::npos) << r.out;
    int rows = 0, marked = 0, notes = 0, governing = 0;
    bool inList = false;
    for (const std::string& l : linesOf(r.report)) {
      if (l == "# Liste der Gleitkreise") inList = true;
      if (startsWithSlopeCappedSafety(l, "# ") && l != "# Liste der Gleitkreise") inList = false;
      if (startsWithSlopeCappedSafety(l, c.note)) ++notes;
      if (startsWithSlopeCappedSafety(l, "Maßgebender Kreis")) {
        ++governing;
        EXPECT_NE(l.find(c.mark), std::string::npos) << l;
      }
      if (!inList || l.find("E+0") == std::string::npos) continue;
      ++rows;
      if (l.find(c.mark) != std::string::npos) ++marked;
    }
    EXPECT_GT(rows, 2);
    EXPECT_EQ(marked, rows) << r.report;
    EXPECT_EQ(notes, 2) << r.report;  // the whole wall and the joint
    EXPECT_EQ(governing, 2) << r.report;
  }
}
