// The calculation parameters of the input listing, block by block: the full
// section (earth pressure, slope methods 1 to 4 with their factors, end
// wedges, grid or search of the circle centres, settlement, variable loads)
// and the summary page with every group of bearing methods. Expected lines
// are worked out by hand from the column layout; values at their formats'
// overflow show as asterisks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/records/partial_factors.h"
#include "report/bearing_report.h"
#include "report/input_listing.h"
#include "report/listing_test_env.h"
#include "report/report_test_env.h"

namespace {

using listingtest::bodyLines;
using listingtest::headingLines;
using Lines = std::vector<std::string>;

// Lines a..b of v (0-based, b exclusive) for comparing one block.
Lines slice(const Lines& v, size_t a, size_t b) {
  // An a past the end gives an empty slice rather than iterators beyond end(), and b is clamped to
  // the size, so slice(v, 0, 2) on a one-line vector returns that single line.
  if (a > v.size()) return {};
  return Lines(v.begin() + static_cast<long>(a), v.begin() + static_cast<long>(std::min(b, v.size())));
}

// Fixture that fills the calculation options, parameters and partial factors with one full base
// set in SetUp; each test then changes only the fields whose lines it checks against that base.
class ListingParameters : public reporttest::ReportTest {
 protected:
  void SetUp() override {
    // Called first so that every value assigned below lands on top of whatever the base set-up
    // leaves.
    ReportTest::SetUp();
    CalcOptionsRecord& O = CalcOptions;
    CalcParametersRecord& C = CalcParameters;
    // With switch 9 at print the parameters section is written; EndWedgesAndSwitches shows that
    // with it omitted the section writes nothing at all.
    OutputOptions.reportSwitch[9] = kPrint;
    O.switch10 = kYes;
    O.earthPressureStandard = 2;
    // A strip width of 0.1 in the two-decimal column prints as "0,10" in kEarthPressure; the
    // shares print as 60,00 and 40,00.
    C.earthPressureStripWidth = 0.1f, C.failurePlaneFactor = 1, C.activeShare = 60, C.atRestShare = 40;
    C.minimumEarthPressureOn = kYes;
    O.earthResistance = 2, C.earthResistanceFactor = 0.5f, C.passiveReductionFactor = 0.75f;
    O.bearingCheckOn = kYes, O.slidingCheckOn = kYes, O.bearingMethod = 5, O.designSituation = 2;
    O.slopeCheckOn = kYes, C.slopeMethod = 2, O.slopeLoadCase = 2, O.consequenceClass = 3, O.slopeDesignSituation = 2;
    PartialFactorsRecord& P = PartialFactors;
    // 123.456 does not fit the factor column, so the water pressure line in kSlopeFactors shows
    // "*****" instead of a number.
    P.slopePermanentFactor = 1.35f, P.slopeVariableFactor = 1.5f, P.slopeWaterFactor = 123.456f;
    P.slopeFrictionFactor = 1.25f, P.slopeCohesionFactor = 1.25f, P.slopeInternalForceFactor = 1.0f;
    P.slopeAnchorFactor = 1.4f;
    C.verticalSliceWidth = 0.5f, C.endWedges = 4;
    O.centreDefinition = kSlipCentresGrid;
    // Only corners 1 and 3 are set; they print as the lower-left point (5,00, 12,50) and the
    // upper-right point (20,00, 30,00) of the grid.
    C.gridCornerX[1] = 5, C.gridCornerY[1] = 12.5f, C.gridCornerX[3] = 20, C.gridCornerY[3] = 30;
    // The 10 horizontal divisions fit their field, while the 1000 vertical ones overflow it and
    // print "***"; the spacing of 2.5 appears only with search centres, as "Abstand der
    // Mittelpunkte  2,50".
    C.gridDivisionsX = 10, C.gridDivisionsY = 1000, C.centreSpacing = 2.5f;
    O.settlementCheckOn = kYes, C.horizontalSliceWidth = 0.25f;
    O.variableLoadsOn = kYes;
    // The base friction angle is printed on the summary page as "Sohlreibungswinkel (°)  30,00",
    // but only for bearing methods 2, 5 and 8.
    WallModel.baseFrictionAngle = 30;
  }
  // Opens fresh streams, runs the writer, then closes and reads back; the body lines are returned
  // and the raw report stays in the fixture for headingLines.
  template <class F>
  Lines written(F write) {
    open();
    write();
    closeAndRead();
    return bodyLines(report);
  }
};

// Earth-pressure block for the base set-up; its last line, the passive reduction, is dropped once
// the sliding check is off.
const Lines kEarthPressure = {
    "Erddruckberechnung nach DIN 4085",
    "Streifenbr. (m)                     0,10",
    "Beiwert Winkel Theta                1,00",
    "Anteil aktiver Erddruck            60,00",
    "Anteil Erdruhedruck                40,00",
    "Der Mindesterddruck wird berücksichtigt.",
    "Erdwiderstand vor dem Fundament: passiver Erddr.",
    "Beiwert für Erdwiderstand           0,50",
    "Abminderung pass. Erdwiderstand     0,75",
};
// The seven slope partial factors appear after the method lines for slope methods 2, 3 and 4,
// never for method 1.
const Lines kSlopeFactors = {
    "Ständige Einwirkungen         1,35", "Veränderliche Einwirkungen    1,50", "Wasserdruck                  *****",
    "Widerstand Reibung            1,25", "Widerstand Kohäsion           1,25", "Widerstand Schnittkräfte      1,00",
    "Widerstand Ankerkräfte        1,40",
};
// The first two lines, slice width and wedges, are shared by every centre choice; the rest belongs
// to the grid only.
const Lines kSlopeEnd = {
    "Streifenbr. (m)           0,50",
    "Erdkeile:   beide Keile",
    "Kreismittelpunkte: Rechteckraster",
    "Raster der Kreismittelpunkte:",
    "   Linker unterer Punkt x, y (m)         5,00        12,50",
    "   Rechter oberer Punkt x, y (m)        20,00        30,00",
    "   Unterteilung horizontal                 10",
    "   Unterteilung vertikal                  ***",
};

TEST_F(ListingParameters, FullSectionWithSlopeMethodTwoGridSettlementAndVariableLoads) {
  // The bearing sections write their own input lines after the subsection heading.
  const Lines bearing = written([] { writeBearingInputReport(1); });
  // A non-empty bearing block makes the comparison below prove that the section embeds it between
  // the earth-pressure lines and the slope method line.
  EXPECT_FALSE(bearing.empty());
  Lines expected = kEarthPressure;
  expected.insert(expected.end(), bearing.begin(), bearing.end());
  expected.push_back("Verfahren: Teils., DIN 4084, 1054(2005)");
  // Method 2 is named in full ("Böschungsbruch nach" alone would end there).
  expected.push_back("Böschungsbruch nach DIN 4084");
  expected.push_back("Lastfall Ausnahmefall (vorübergehend)");
  expected.insert(expected.end(), kSlopeFactors.begin(), kSlopeFactors.end());
  expected.insert(expected.end(), kSlopeEnd.begin(), kSlopeEnd.end());
  // This second slice width, 0,25, is the horizontal one of the settlement block, distinct from
  // the 0,50 slope slice width.
  expected.push_back("Streifenbr. (m)           0,25");
  expected.push_back("veränd. Lasten berücksichtigen: ja");
  expected.push_back("Gerechnet wird jeweils mit und ohne veränderliche Lasten.");
  EXPECT_EQ(written([] { writeCalculationParametersSection(); }), expected);
  // One subsection heading per enabled block, in the order the blocks were written.
  EXPECT_EQ(headingLines(report), (Lines{"Berechnungsparameter", "Erddruck", "Grundbruch und Gleiten",
                                         "Böschungsbruch", "Setzung", "Veränderliche Lasten"}));
}

TEST_F(ListingParameters, SlopeMethodsClassLinesAndCentreChoices) {
  struct Case {
    int method, centres;
    Lines methodLines;  // after "Verfahren" and before the factors or the slice width
    bool factors;
    Lines centreLines;
  };
  const Lines search = {"Kreismittelpunkte: automat. Suche", "Abstand der Mittelpunkte  2,50"};
  // Skips the slice-width and wedge lines, which every case pushes itself, leaving only the grid
  // lines.
  const Lines grid(kSlopeEnd.begin() + 2, kSlopeEnd.end());
  // Method 3 shows consequence class 3 and design situation 2 as "CC 3" and "NV 2, BS 2". Method 4
  // instead prints "GEO-2, BS-T". Centre choice 3 is neither grid nor search, so only the bare
  // "Kreismittelpunkte:" label remains.
  const Case cases[] = {
      {1, kSlipCentresSearch, {}, false, search},
      {3, kSlipCentresGrid, {"Böschungsbruch nach EC 7 (Teilsicherheiten)", "Schadensfolgeklasse CC 3",
                             "NV 2, BS 2 (vorübergehend)"}, true, grid},
      {4, 3, {"Böschungsbruch nach EC 7 (Teilsicherheiten)", "GEO-2, BS-T (vorübergehend)"}, true,
       {"Kreismittelpunkte:"}},  // neither grid nor search: no centre lines
  };
  // Indexed by the method number; index 0 and method 2 stay empty because no case here uses them.
  const char* names[] = {"", "global, klass. Methode (Bishop)", "", "Teils., EC 7 (A)", "Teils., EC 7 (D)"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CalcParameters.slopeMethod = c.method;
    CalcOptions.centreDefinition = c.centres;
    // With bearing, sliding, settlement and switch10 off, the section holds only the slope and
    // variable-load lines, so expected starts at "Verfahren".
    CalcOptions.bearingCheckOn = CalcOptions.slidingCheckOn = CalcOptions.settlementCheckOn = kNo;
    CalcOptions.switch10 = kNo;
    Lines expected = {std::string("Verfahren: ") + names[c.method]};
    expected.insert(expected.end(), c.methodLines.begin(), c.methodLines.end());
    if (c.factors) expected.insert(expected.end(), kSlopeFactors.begin(), kSlopeFactors.end());
    expected.push_back("Streifenbr. (m)           0,50");
    expected.push_back("Erdkeile:   beide Keile");
    expected.insert(expected.end(), c.centreLines.begin(), c.centreLines.end());
    expected.push_back("veränd. Lasten berücksichtigen: ja");
    expected.push_back("Gerechnet wird jeweils mit und ohne veränderliche Lasten.");
    EXPECT_EQ(written([] { writeCalculationParametersSection(); }), expected);
  }
}

TEST_F(ListingParameters, EndWedgesAndSwitches) {
  const char* wedges[] = {"", "keine Keile", "passiver Keil", "aktiver Keil", "beide Keile"};
  for (int w = 1; w <= 4; ++w) {
    CalcParameters.endWedges = w;
    const Lines lines = written([] { writeCalculationParametersSection(); });
    size_t at = 0;
    while (at < lines.size() && lines[at].rfind("Erdkeile:", 0) != 0) ++at;
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at], std::string("Erdkeile:   ") + wedges[w]);
    // The wedge line must directly follow the vertical slice width, whichever wedge choice is set.
    EXPECT_EQ(lines[at - 1], "Streifenbr. (m)           0,50");
  }
  // Without the earth-pressure word the section starts with the bearing subsection.
  CalcOptions.switch10 = kNo;
  written([] { writeCalculationParametersSection(); });
  // Only the first two headings are compared, since the remaining subsections are still switched
  // on.
  EXPECT_EQ(slice(headingLines(report), 0, 2), (Lines{"Berechnungsparameter", "Grundbruch und Gleiten"}));
  // Every check off: the heading, the earth-pressure block and the variable loads.
  CalcOptions.switch10 = kYes;
  CalcOptions.bearingCheckOn = CalcOptions.slidingCheckOn = CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  CalcOptions.variableLoadsOn = kNo;
  // Leaves out the passive-reduction line, the last of kEarthPressure, because sliding is off in
  // this step.
  Lines expected(kEarthPressure.begin(), kEarthPressure.end() - 1);  // no reduction without the sliding check
  expected.push_back("veränd. Lasten berücksichtigen: nein");
  EXPECT_EQ(written([] { writeCalculationParametersSection(); }), expected);
  EXPECT_EQ(headingLines(report), (Lines{"Berechnungsparameter", "Erddruck", "Veränderliche Lasten"}));
  // A variable line load with the switch off: a line names the checks that
  // leave it out. In a table that is switched off it is no load of the task,
  // and so is wind without its switch.
  LoadTables.lineLoadCount = 1;
  // A load with the variable flag while variable loads are off adds the line naming the checks
  // that run without it, provided line loads are on.
  LoadTables.lineLoadX[1] = 12.0f, LoadTables.lineLoadValue[1] = 10.0f, LoadTables.lineLoadFlag[1] = kVariableLoad;
  CalcOptions.lineLoadsOn = kYes;
  Lines leftOut = expected;
  leftOut.push_back("Nur Böschungsbruch und Setzung werden ohne sie gerechnet.");
  EXPECT_EQ(written([] { writeCalculationParametersSection(); }), leftOut);
  CalcOptions.lineLoadsOn = kNo;
  LoadTables.windLoadCount = 1;
  // Wind rows alone, with their switch off, add nothing, so the output matches expected.
  EXPECT_EQ(written([] { writeCalculationParametersSection(); }), expected);
  CalcOptions.windLoadsOn = kYes;
  EXPECT_EQ(written([] { writeCalculationParametersSection(); }), leftOut);
  // The compact page keeps to the switch.
  const Lines compact = written([] { writeParameterSummaryPage(); });
  ASSERT_FALSE(compact.empty());
  EXPECT_EQ(compact.back(), "veränd. Lasten berücksichtigen: nein");
  CalcOptions.windLoadsOn = kNo;
  // Resets wind so the switch-9 check below runs with no loads of the task.
  LoadTables.windLoadCount = 0;
  // Switch 9 off: no section at all; the summary page is written all the same.
  OutputOptions.reportSwitch[9] = kOmit;
  EXPECT_TRUE(written([] { writeCalculationParametersSection(); }).empty());
  // Nothing at all reaches the report file, not even the section heading.
  EXPECT_TRUE(report.empty());
  EXPECT_FALSE(written([] { writeParameterSummaryPage(); }).empty());
}

TEST_F(ListingParameters, SummaryPageForEveryGroupOfBearingMethods) {
  CalcOptions.slidingCheckOn = kNo;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.variableLoadsOn = kNo;
  // Earth resistance 1 gives "keiner" in the head, and no factor lines follow it.
  CalcOptions.earthResistance = 1;
  // The summary page sets the earth-pressure values in two columns per line, unlike the one-value
  // lines of the full section.
  const Lines head = {
      "Erddruck nach DIN 4085",
      "Streifenbr. (m)     0,10     Beiwert Winkel Theta             1,00",
      "Anteil aktiver Erddruck    60,00   Anteil Erdruhedruck       40,00",
      "Der Mindesterddruck wird berücksichtigt.",
      "Erdwiderstand vor dem Fundament: keiner",
  };
  const std::string intro = "Der Grundbruchnachweis wird geführt nach";
  const std::string plane = "für den ebenen Fall (Streifenfundament).";
  const std::string friction = "Sohlreibungswinkel (°)  30,00";
  struct Case {
    int method;
    Lines lines;
  };
  // Bearing methods 2, 5 and 8 add the friction angle line; 7, 8 and 9 open with the standard's
  // title and end with the EC 7 factor lines; 4 and 5 end with load case 2.
  const Case cases[] = {
      {2, {friction, intro, "DIN 4017 (1979) (globale Sicherheit)", plane}},
      {4, {intro, "ÖNORM B 4435-2 (Teilsicherheiten)", plane, "Lastfall          2 Ausnahmefall (vorübergehend)"}},
      {5, {friction, intro, "DIN 4017 (1979) mit DIN 1054 (2005) (Teilsicherheiten)", plane,
           "Nachweis nach DIN 1054 (2005):", "Lastfall          2 Ausnahmefall (vorübergehend)"}},
      {7, {"EC 7 mit ÖNORM B 4435-2", intro, "ÖNORM B 4435-2 (Teilsicherheiten)", plane,
           "Die Teilsicherheitsbeiwerte sind: EC 7", "Teilsicherheitsbeiwerte: NV 2, BS 2 (vorübergehend)"}},
      {8, {"EC 7 mit DIN 1054:2021-04", friction, intro, "EC 7 mit DIN 1054:2021-04 (Teilsicherheiten)", plane,
           "Die Teilsicherheitsbeiwerte sind: EC 7", "Teilsicherheitsbeiwerte: GEO-2, BS-T (vorübergehend)"}},
      {9, {"EC 7 mit ÖNORM B 1997-1-2", intro, "EC 7 mit ÖNORM B 1997-1-2 (Teilsicherheiten)", plane,
           "Die Teilsicherheitsbeiwerte sind: EC 7", "Teilsicherheitsbeiwerte: NV 2, BS 2 (vorübergehend)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    CalcOptions.bearingMethod = c.method;
    Lines expected = head;
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("veränd. Lasten berücksichtigen: nein");
    EXPECT_EQ(written([] { writeParameterSummaryPage(); }), expected);
  }
  // Headings of the last written page only, method 9; there is no slope heading because the slope
  // check is off.
  EXPECT_EQ(headingLines(report), (Lines{"Berechnungsparameter", "Erddruck", "Grundbruch und Gleiten",
                                         "Veränderliche Lasten"}));
}

TEST_F(ListingParameters, SummaryPageSlopeLinesWithoutFactorsOrGrid) {
  CalcOptions.bearingCheckOn = CalcOptions.slidingCheckOn = kNo;
  const Lines lines = written([] { writeParameterSummaryPage(); });
  const Lines expected = {"Verfahren: Teils., DIN 4084, 1054(2005)", "Böschungsbruch nach DIN 4084",
                          "Lastfall Ausnahmefall (vorübergehend)", "veränd. Lasten berücksichtigen: ja"};
  // The last four lines hold slope method 2 without its factors or grid, which the summary page
  // leaves out even though both are set.
  EXPECT_EQ(slice(lines, lines.size() - 4, lines.size()), expected);
}

}  // namespace
