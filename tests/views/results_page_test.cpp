// The results page of an interactive calculation: the layered sample task
// calculated with bearing methods 2, 4, 8 and 9 (screenshots
// results_page_method_<m>.png), the page with every check off, the colour and
// value rules of the joints, the slope lines and the method-9 eccentricity,
// and no page without written results.
// test-timeout: 300
#include "verdicts/check_verdicts.h"
#include "views/results_page.h"

#include <QTabWidget>
#include <string>

#include "bearing/bearing_legend.h"
#include "bearing/records/bearing_records.h"
#include "kit/base/cp1252.h"
#include "kit/gui/controls.h"
#include "kit/gui/registry.h"
#include "model/methods/slope_methods.h"
#include "model/records/widget_ids.h"
#include "results_test_env.h"
#include "slope/scratch_file.h"
#include "slope/settlement.h"
#include "slope/slope_phase.h"
#include "views/input_views.h"
#include "views/result_fields.h"
#include "views/view_frame.h"
#include "wall/records/resultant_results.h"
#include "wall/wall_check_sequence.h"

namespace {

using resultstest::ResultsViewTest;
using resultstest::typicalResults;

// The phases after the wall checks of a situation, as a calculation runs them.
void situationPhases(int situation, int button) {
  if (CalcOptions.bearingCheckOn == kYes) {
    runBearingCapacityPhase(situation, button);
    if (ProgramControl.programState == kStateError) return;
  }
  if (CalcOptions.slopeCheckOn == kYes && (situation == 1 || (situation == 2 && WallModel.wallType != kWallTypeNoise))) {
    const int stored = CalcParameters.slopeMethod;
    CalcParameters.slopeMethod = slopeMethodTraits(stored).number != 0 ? slopeMethodTraits(stored).numberInPhase : stored;
    runSlopeStabilityPhase(situation, button);
    CalcParameters.slopeMethod = stored;
    if (ProgramControl.programState == kStateError) return;
  }
  if (situation == 1 && CalcOptions.settlementCheckOn == kYes) runSettlementPhase();
}

// A method-9 label whose class text starts at `column`.
std::string label(std::string literal, int column) {
  literal.resize(static_cast<std::size_t>(column - 1), ' ');
  return literal;
}

// The value text of a page field, with its decimal comma.
std::string pageField(float v, int decimals) {
  std::string f = resultField(v, decimals);
  for (char& ch : f)
    if (ch == '.') ch = ',';
  return f;
}

// The text drawn right after the first text `label` of the page: its
// value, or the next label or heading when it has none (empty when the
// label is missing or last).
template <class Texts>
std::string textAfter(const Texts& all, const std::string& label) {
  for (size_t i = 0; i + 1 < all.size(); ++i)
    if (all[i].text == label) return all[i + 1].text;
  return {};
}

class ResultsPageTest : public ResultsViewTest {
 protected:
  // The sample task calculated with bearing method m; the results written.
  void calculateSample(int m) {
    CalcOptionsRecord& o = CalcOptions;
    o.bearingMethod = m;
    o.bearingCheckOn = o.slidingCheckOn = o.overturningCheckOn = o.slopeCheckOn = o.settlementCheckOn = kYes;
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    ASSERT_TRUE(openSlipCircleScratchFile());
    const int passes = runWallCheckSequence(0, &situationPhases);
    const int state = ProgramControl.programState;
    closeSlipCircleScratchFile();
    ProgramControl.unitTable.outputMode = kOutputInteractive;
    ASSERT_EQ(passes, 6);
    ASSERT_NE(state, kStateError) << MessageLog.messageNumbers[1];
    MessageLog.resultsWritten = 1;
  }
  const DrawnText* value(const std::vector<DrawnText>& all, float v, int decimals = 2) {
    return findText(all, pageField(v, decimals));
  }
};

}  // namespace

// Each bearing method: the three headings, the bearing value as the method
// gives it (a safety in colour slot 2 or a utilisation in colour 11, colour 4
// when it fails), both slope results apart, on the page "Rechnen".
TEST_F(ResultsPageTest, SampleTaskWithFourBearingMethods) {
  for (const int m : {2, 4, 8, 9}) {
    SCOPED_TRACE(m);
    calculateSample(m);
    gfx::clearRecording();
    drawResultsPage();
    gfx::flushGraphics();
    EXPECT_EQ(ProgramControl.currentView, kResultsView);
    const auto all = texts();
    EXPECT_NE(findText(all, "ERGEBNISSE (Gesamtmauer)"), nullptr);
    EXPECT_NE(findText(all, "ERGEBNISSE (Fuge Fundament)"), nullptr);
    EXPECT_NE(findText(all, "ERGEBNISSE (Fuge Elementreihe 1-2)"), nullptr);
    EXPECT_NE(findText(all, m <= 3 ? "Grundbruch (Sicherheit)" : "Grundbruch (Ausnutzung)"), nullptr);

    // The case that decides the check, as the results line gives it: under
    // method 2 the sample's case without the variable loads (its safety
    // below that of record 1), with the note under it.
    const DecidingValue deciding = decidingBearing();
    const float bearing = deciding.value;
    if (!deciding.withoutVariable) {
      EXPECT_EQ(bearing, bearingResultValue(BearingCases.record[1], m));
    } else {
      EXPECT_NE(findText(all, W("(ohne veränderliche Lasten)")), nullptr);
    }
    const DrawnText* b = value(all, bearing);
    ASSERT_NE(b, nullptr) << bearing;
    const bool fails = m <= 3 ? bearing < 1.0f : bearing > 1.0f;
    EXPECT_EQ(b->rgb, rgbOf(fails ? 4 : (m <= 3 ? viewColour(2) : 11)));

    ASSERT_EQ(SlopeResults.kept[1], 1);
    ASSERT_EQ(SlopeResults.kept[2], 1);
    EXPECT_NE(value(all, SlopeResults.slopeResult), nullptr);
    EXPECT_NE(value(all, SlopeResults.slopeResultJoint), nullptr);
    EXPECT_NE(findText(all, W("Böschungsbruch Fuge")), nullptr);
    saveScreenshot("results_page_method_" + std::to_string(m) + ".png");
  }
}

// All checks off: the three headings, the colour legend and the base
// pressure line only.
TEST_F(ResultsPageTest, AllChecksOff) {
  typicalResults();
  CalcOptionsRecord& o = CalcOptions;
  o.bearingCheckOn = o.slidingCheckOn = o.overturningCheckOn = o.slopeCheckOn = o.settlementCheckOn = kNo;
  drawResultsPage();
  const auto all = texts();
  EXPECT_EQ(all.size(), 7u);
  EXPECT_NE(findText(all, "Sohlspannung (kN/m2)"), nullptr);
  EXPECT_NE(findText(all, " 123,25"), nullptr);
  EXPECT_NE(findText(all, "ERGEBNISSE (Fuge Elementreihe 1-2)"), nullptr);
}

// A calculation in which the resultant left the base (message 3522) turned
// the bearing-capacity, sliding, overturning and settlement checks of the
// base off: the page shows none of their values although the user's
// switches are on again, but each label with "nicht berechnet" where its
// value would stand, as the report says at the check's place (the page
// showed no line at all). The slope stability ran, the base pressure
// stands. The joints above the foundation do not need the base: their
// sliding and overturning stand as always.
TEST_F(ResultsPageTest, ChecksTurnedOffByTheResultantShowNoValue) {
  typicalResults();
  CalcOptionsRecord& o = CalcOptions;
  o.slopeCheckOn = kNo;
  SwitchedOffChecks.turnedOff = 1;
  drawResultsPage();
  gfx::flushGraphics();
  saveScreenshot("results_page_resultant_beyond_base.png");
  SwitchedOffChecks.turnedOff = 0;
  const auto all = texts();
  EXPECT_NE(findText(all, " 123,25"), nullptr);
  EXPECT_EQ(findText(all, "Grundbruch (Ausnutzung)"), nullptr);
  for (const char* label : {"Grundbruch (Sicherheit)", "Gleiten (Sicherheit)", "Lage der Resultierenden und Kippen",
                            "Setzung"}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(textAfter(all, W(label)), "nicht berechnet");
  }
  EXPECT_EQ(findText(all, "(zwei Werte)"), nullptr);
  EXPECT_EQ(findText(all, "e (m)"), nullptr);
  EXPECT_EQ(findText(all, "   1,75"), nullptr);  // the base sliding
  EXPECT_EQ(findText(all, "   1,20"), nullptr);  // the settlement of edge 1 (cm)
  // The joints: sliding 1.5 and 3.0, overturning 2.25 and 4.5.
  for (const char* value : {"   1,50", "   2,25", "   3,00", "   4,50"}) EXPECT_NE(findText(all, value), nullptr) << value;
  int slidingLabels = 0, overturningLabels = 0;
  for (const DrawnText& t : all) {
    slidingLabels += t.text == "Gleitsicherheit Eta" ? 1 : 0;
    overturningLabels += t.text == "Kippsicherheit Eta" ? 1 : 0;
  }
  EXPECT_EQ(slidingLabels, 2);
  EXPECT_EQ(overturningLabels, 2);

  // When the resultant of the set with the variable loads misses the base
  // as well, its base pressure is no result either.
  ResultantResults.set[2].baseResultantInside = 0;
  SwitchedOffChecks.turnedOff = 1;
  gfx::clearRecording();
  drawResultsPage();
  SwitchedOffChecks.turnedOff = 0;
  const auto missing = texts();
  EXPECT_EQ(findText(missing, " 123,25"), nullptr);
  EXPECT_EQ(findText(missing, "Sohlspannung (kN/m2)"), nullptr);
}

// No page without written results (a failed run, a task opened since).
TEST_F(ResultsPageTest, NothingWithoutWrittenResults) {
  typicalResults();
  MessageLog.resultsWritten = 0;
  drawResultsPage();
  EXPECT_EQ(ProgramControl.currentView, kResultsView);
  EXPECT_TRUE(texts().empty());
}

struct JointCase {
  const char* name;
  int method;
  float sliding, testA, overturning;
  const char* slidingText;  // what the foundation joint shows
  int slidingColour;        // 0: colour slot 2
  const char* overturningText;  // nullptr: the label without a value
  int overturningColour;
};

// The joint rules: sliding as the safety (methods 1 to 4) or its reciprocal
// (5 to 9), 0 when the joint carries no sliding load, asterisks for an
// unbounded utilisation; overturning the safety, the reciprocal under
// method 8; a joint without an overturning moment (a value of 0 or less, or
// of 99.9 or more) shows no value under any method, as the report ("kein
// kippendes Moment in der Fuge") and the summary ("-") say (methods 1 to 4
// showed 99,90); colour 4 where the check fails.
TEST_F(ResultsPageTest, JointValuesAndColours) {
  const JointCase cases[] = {
      {"method 2 holds", 2, 1.5f, 45.0f, 2.25f, "   1,50", 0, "   2,25", 0},
      {"method 2 fails", 2, 0.8f, 45.0f, 0.5f, "   0,80", 4, "   0,50", 4},
      {"method 2, overturning 0", 2, 1.5f, 45.0f, 0.0f, "   1,50", 0, nullptr, 0},
      {"method 4, overturning 99.9", 4, 1.5f, 45.0f, 99.9f, "   1,50", 0, nullptr, 0},
      {"method 1, overturning below 0", 1, 1.5f, 45.0f, -3.0f, "   1,50", 0, nullptr, 0},
      {"method 5 utilisation", 5, 2.0f, 45.0f, 2.0f, "   0,50", 11, "   2,00", 0},
      {"method 5 unloaded", 5, 0.0f, 0.0f, 2.0f, "   0,00", 11, "   2,00", 0},
      {"method 9, safety 0 under load", 9, 0.0f, 45.0f, 2.0f, "*******", 4, "   2,00", 0},
      {"method 8 utilisation", 8, 2.0f, 45.0f, 4.0f, "   0,50", 11, "   0,25", 11},
      {"method 8 fails", 8, 2.0f, 45.0f, 0.8f, "   0,50", 11, "   1,25", 4},
      {"method 8, overturning 0", 8, 2.0f, 45.0f, 0.0f, "   0,50", 11, nullptr, 11},
      {"method 8, overturning 99.9", 8, 2.0f, 45.0f, 99.9f, "   0,50", 11, nullptr, 11},
      {"method 8, overturning below 0", 8, 2.0f, 45.0f, -3.0f, "   0,50", 11, nullptr, 11},
  };
  for (const JointCase& c : cases) {
    SCOPED_TRACE(c.name);
    typicalResults();
    CalcOptions.bearingCheckOn = CalcOptions.settlementCheckOn = CalcOptions.slopeCheckOn = kNo;
    CalcOptions.bearingMethod = c.method;
    BearingCases.record[1].finalDesignT = 0.0f;  // no base sliding value
    ElementJointChecks.slidingRatio(2, 2) = c.sliding;
    ElementJointChecks.slidingResistance(2, 2) = c.testA;
    ElementJointChecks.drivingForce(2, 2) = c.testA;
    ElementJointChecks.overturningRatio(2, 2) = c.overturning;
    gfx::clearRecording();
    drawResultsPage();
    const auto all = texts();
    const DrawnText* s = findText(all, c.slidingText);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->rgb, rgbOf(c.slidingColour == 0 ? viewColour(2) : c.slidingColour));
    if (c.overturningText != nullptr) {
      const DrawnText* o = findText(all, c.overturningText);
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->rgb, rgbOf(c.overturningColour == 0 ? viewColour(2) : c.overturningColour));
    } else {
      // The label of the foundation joint is followed by the next label,
      // not by a value.
      const std::string next =
          textAfter(all, c.method == 8 ? "Kippsicherheit Ausnutzungsgrad My" : "Kippsicherheit Eta");
      EXPECT_EQ(next, "ERGEBNISSE (Fuge Elementreihe 1-2)");
    }
    EXPECT_NE(findText(all, c.method <= 4 ? "Gleitsicherheit Eta" : "Gleitsicherheit Ausnutzungsgrad My"), nullptr);
    EXPECT_NE(findText(all, c.method == 8 ? "Kippsicherheit Ausnutzungsgrad My" : "Kippsicherheit Eta"), nullptr);
  }
}

// A joint whose horizontal force points to the earth side was not examined
// (its values are 0): its sliding and overturning labels say "nicht
// berechnet", under a safety and a utilisation method alike (methods 1 to
// 4 showed a sliding safety of 0,00 and an overturning of 99,90). The
// other joint keeps its values.
TEST_F(ResultsPageTest, AJointPressedTowardsTheEarthShowsNoValue) {
  for (const int method : {2, 8}) {
    SCOPED_TRACE(method);
    typicalResults();
    CalcOptions.bearingMethod = method;
    ElementJointChecksRecord& j = ElementJointChecks;
    j.slidingRatio(2, 2) = j.overturningRatio(2, 2) = j.slidingResistance(2, 2) = j.drivingForce(2, 2) = 0.0f;
    j.towardsEarth(2, 2) = 1;
    gfx::clearRecording();
    drawResultsPage();
    gfx::flushGraphics();
    saveScreenshot("results_page_joint_towards_earth_" + std::to_string(method) + ".png");
    const auto all = texts();
    const std::string sliding = method <= 4 ? "Gleitsicherheit Eta" : "Gleitsicherheit Ausnutzungsgrad My";
    const std::string overturning = method == 8 ? "Kippsicherheit Ausnutzungsgrad My" : "Kippsicherheit Eta";
    EXPECT_EQ(textAfter(all, sliding), "nicht berechnet");
    EXPECT_EQ(textAfter(all, overturning), "nicht berechnet");
    // The joint between the element rows: sliding 3.0, overturning 4.5.
    EXPECT_NE(value(all, method <= 4 ? 3.0f : 1.0f / 3.0f), nullptr);
    EXPECT_NE(value(all, method == 8 ? 1.0f / 4.5f : 4.5f), nullptr);
    for (const DrawnText& t : all) EXPECT_NE(t.text, pageField(0.0f, 2));
  }
}

// The base sliding label without a value when the base carries no
// horizontal force; method 7 shows two utilisations and the label of two
// values.
TEST_F(ResultsPageTest, BaseSliding) {
  typicalResults();
  CalcOptions.overturningCheckOn = CalcOptions.slopeCheckOn = CalcOptions.settlementCheckOn = kNo;
  CalcOptions.bearingCheckOn = kNo;
  BearingCases.record[1].finalDesignT = 0.0f;
  drawResultsPage();
  EXPECT_NE(findText(texts(), "Gleiten (Sicherheit)"), nullptr);
  EXPECT_EQ(findText(texts(), "   1,75"), nullptr);

  gfx::clearRecording();
  CalcOptions.bearingMethod = 7;
  BearingCases.record[1].finalDesignT = 30.0f;
  BearingCases.record[1].S2 = 0.5f;
  BearingCases.record[1].S4 = 1.25f;
  drawResultsPage();
  const auto all = texts();
  EXPECT_NE(findText(all, "Gleiten (Ausnutzung)"), nullptr);
  EXPECT_NE(findText(all, "(zwei Werte)"), nullptr);
  ASSERT_NE(findText(all, "   0,50"), nullptr);
  EXPECT_EQ(findText(all, "   0,50")->rgb, rgbOf(11));
  ASSERT_NE(findText(all, "   1,25"), nullptr);
  EXPECT_EQ(findText(all, "   1,25")->rgb, rgbOf(4));

  // Method 8 with a base whose front edge lies higher shows one value, the
  // larger of the utilisations in the base (0.50) and in the horizontal
  // plane through its lower edge (1.25, failed), as the report checks both.
  gfx::clearRecording();
  CalcOptions.bearingMethod = 8;
  BearingCases.record[1].M2 = 1.25f;
  FoundationBase.leftY = 1.0f;
  FoundationBase.rightY = 0.5f;
  drawResultsPage();
  const auto eight = texts();
  EXPECT_EQ(findText(eight, "(zwei Werte)"), nullptr);
  EXPECT_EQ(findText(eight, "   0,50"), nullptr);
  ASSERT_NE(findText(eight, "   1,25"), nullptr);
  EXPECT_EQ(findText(eight, "   1,25")->rgb, rgbOf(4));
  FoundationBase = FoundationBaseRecord{};
}

// The slope lines: a safety below 1 and a utilisation above 1 fail; a
// circle that did not converge shows "n.konv." in colour 4; no value without
// a kept result; the joint line only for wall types 1 and 2.
TEST_F(ResultsPageTest, SlopeLines) {
  typicalResults();
  CalcOptionsRecord& o = CalcOptions;
  o.bearingCheckOn = o.slidingCheckOn = o.overturningCheckOn = o.settlementCheckOn = kNo;
  SlopeResults.slopeResult = 0.95f;
  drawResultsPage();
  ASSERT_NE(findText(texts(), "   0,95"), nullptr);
  EXPECT_EQ(findText(texts(), "   0,95")->rgb, rgbOf(4));
  ASSERT_NE(findText(texts(), "   0,87"), nullptr);
  EXPECT_EQ(findText(texts(), "   0,87")->rgb, rgbOf(4));

  gfx::clearRecording();
  CalcParameters.slopeMethod = 2;
  SlopeResults.slopeResult = 0.75f;
  SlopeResults.notConverged[2] = 1;
  drawResultsPage();
  ASSERT_NE(findText(texts(), "   0,75"), nullptr);
  EXPECT_EQ(findText(texts(), "   0,75")->rgb, rgbOf(11));
  ASSERT_NE(findText(texts(), "n.konv."), nullptr);
  EXPECT_EQ(findText(texts(), "n.konv.")->rgb, rgbOf(4));

  gfx::clearRecording();
  SlopeResults.kept[1] = 0;
  WallModel.wallType = kWallTypeNoise;
  drawResultsPage();
  EXPECT_NE(findText(texts(), W("Böschungsbruch")), nullptr);
  EXPECT_EQ(findText(texts(), "   0,75"), nullptr);
  EXPECT_EQ(findText(texts(), W("Böschungsbruch Fuge")), nullptr);
  EXPECT_EQ(findText(texts(), "n.konv."), nullptr);
}

// Eccentricity, methods 1 to 8: the class text (earth-side classes from
// 1137), "e (m)" and e with three decimals; outside the second kern width
// fails on either side, outside the first only without the variable loads.
TEST_F(ResultsPageTest, EccentricityClasses) {
  struct Case {
    float cls, e;
    int variable;
    std::string label;
    const char* text;
    bool fails;
  } cases[] = {
      {1.0f, 0.125f, kYes, "innerhalb der ersten Kernweite (b/6)", "  0,125", false},
      {2.0f, 0.25f, kYes, "innerhalb der zweiten Kernweite (b/3)", "  0,250", false},
      {2.0f, 0.25f, kNo, "innerhalb der zweiten Kernweite (b/3)", "  0,250", true},
      {3.0f, 0.5f, kYes, W("außerhalb der zweiten Kernweite"), "  0,500", true},
      {2.0f, -0.25f, kYes, "innerhalb der zweiten Kernweite (b/3), erdseitig", " -0,250", false},
      {3.0f, -0.5f, kYes, W("außerhalb der zweiten Kernweite, erdseitig"), " -0,500", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    typicalResults();
    CalcOptionsRecord& o = CalcOptions;
    o.bearingCheckOn = o.slidingCheckOn = o.slopeCheckOn = o.settlementCheckOn = kNo;
    o.variableLoadsOn = c.variable;
    BearingCases.record[1].eccentricityClass = c.cls;
    BearingCases.record[1].eccentricity = c.e;
    gfx::clearRecording();
    drawResultsPage();
    const auto all = texts();
    EXPECT_NE(findText(all, c.label), nullptr);
    EXPECT_NE(findText(all, "e (m)"), nullptr);
    const DrawnText* v = findText(all, c.text);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->rgb, rgbOf(c.fails ? 4 : viewColour(2)));
  }
}

// Method 9: two lines (all loads, permanent loads) when the permanent class
// is set, one line otherwise; in design situation 3 a line fails when its
// case's utilisation exceeds 1.005.
TEST_F(ResultsPageTest, Method9Eccentricity) {
  typicalResults();
  CalcOptionsRecord& o = CalcOptions;
  o.bearingCheckOn = o.slidingCheckOn = o.slopeCheckOn = o.settlementCheckOn = kNo;
  o.bearingMethod = 9;
  BearingCaseRecord& all = BearingCases.record[1];
  BearingCaseRecord& permanent = BearingCases.record[3];
  all.eccentricityClass = 3.0f;
  all.eccentricity = 0.5f;
  permanent.eccentricityClass = 2.0f;
  permanent.eccentricity = 0.25f;
  permanent.finalDesignN = 50.0f;
  permanent.designResistance = 100.0f;
  o.designSituation = 1;
  drawResultsPage();
  auto t = texts();
  const std::string first = label(W("Exzentr. alle Lasten (m),"), 27) + W("außerhalb der zweiten Kernweite");
  const std::string second = label(W("Exzentr. ständ.Lasten (m),"), 29) + "innerhalb der zweiten Kernweite";
  EXPECT_NE(findText(t, first), nullptr);
  EXPECT_NE(findText(t, second), nullptr);
  ASSERT_NE(findText(t, "  0,500"), nullptr);
  EXPECT_EQ(findText(t, "  0,500")->rgb, rgbOf(4));  // class 3 in situation 1
  ASSERT_NE(findText(t, "  0,250"), nullptr);
  EXPECT_EQ(findText(t, "  0,250")->rgb, rgbOf(4));  // permanent class 2 in situation 1

  // Situation 3: the utilisations decide, 0.40 and 0.50.
  gfx::clearRecording();
  o.designSituation = 3;
  drawResultsPage();
  t = texts();
  EXPECT_EQ(findText(t, "  0,500")->rgb, rgbOf(viewColour(2)));
  EXPECT_EQ(findText(t, "  0,250")->rgb, rgbOf(viewColour(2)));

  // No permanent class: one line.
  gfx::clearRecording();
  permanent.eccentricityClass = 0.0f;
  all.eccentricityClass = 1.0f;
  o.designSituation = 2;
  drawResultsPage();
  t = texts();
  EXPECT_NE(findText(t, label(W("Exzentr. ständige Lasten (m),"), 31) + "innerhalb der ersten Kernweite"), nullptr);
  EXPECT_EQ(findText(t, W("Exzentr. alle Lasten")), nullptr);
  EXPECT_EQ(findText(t, "  0,250"), nullptr);
}

// The drawn page brings the page "Rechnen" to the front of its tab box.
TEST_F(ResultsPageTest, BringsThePageRechnenForward) {
  typicalResults();
  const int window = gui::createMasterWindow(0, 0, 400, 300, "Tabs");
  const int box = gui::createTabBox(window, 0, 0, 400, 300);
  gui::createPanel(box, 0, 0, 400, 300, "Listen");
  PageWidgetIds.calculationPage = gui::createPanel(box, 0, 0, 400, 300, "Rechnen");
  gui::drawWindow(window);
  auto* tabs = qobject_cast<QTabWidget*>(gui::detail::widgetOf(box));
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(0);
  drawResultsPage();
  EXPECT_EQ(tabs->currentIndex(), 1);
  PageWidgetIds.calculationPage = 0;
}
