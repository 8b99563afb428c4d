#include "views/results_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bearing/bearing_cases.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/widgets.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "model/records/widget_ids.h"
#include "model/texts/text_database.h"
#include "verdicts/check_verdicts.h"
#include "views/input_views.h"
#include "views/results_text.h"
#include "views/result_fields.h"
#include "views/view_frame.h"
#include "wall/resultants.h"

namespace {

// Cells of the page: labels at column 20, values at 255 and 285, a second
// label at 170; every label line 15 rows below the last.
constexpr int kHeadingColumn = 10;
constexpr int kResultsPageLabelColumn = 20;
constexpr int kSecondLabelColumn = 170;
constexpr int kResultsPageValueColumn = 255;
constexpr int kSecondValueColumn = 285;
constexpr int kLineStep = 15;
constexpr int kFirstLine = 30;   // the base pressure's line
constexpr int kLowestLine = 238; // the last line that the frame shows whole (250 rows)
constexpr int kLeastStep = 10;   // lines closer than this would touch
constexpr int kLegendColumn = 235;
constexpr int kLastColumn = 316;  // the frame's right edge, less a margin
constexpr int kGap = 3;           // columns between two texts of a line

// Text records.
constexpr int kSafetyLegendRecord = 39;
constexpr int kUtilisationLegendRecord = 40;
constexpr int kResultsPageBasePressureRecord = 1634;
constexpr int kBearingSafetyRecord = 1251;
constexpr int kBearingUtilisationRecord = 1252;
constexpr int kSlidingSafetyRecord = 1253;
constexpr int kSlidingUtilisationRecord = 1254;
constexpr int kTwoValuesRecord = 1255;
constexpr int kEccentricityRecord = 1133;  // "e (m)"; 1133 + k the class texts
constexpr int kMethod9ClassRecord = 1260;  // 1260 + class
constexpr int kJointSlopeRecord = 4333;
constexpr int kResultsPageSlopeRecord = 4334;
constexpr int kResultsPageSettlementRecord = 4335;
constexpr int kSettlementEdgesRecord = 4336;
constexpr int kResultsPageOverturningRecord = 1126;  // "Lage der Resultierenden und Kippen"

constexpr int kPageToFront = 2;



// The page's lines. A probe (`dry`) draws nothing: it only counts the rows
// the lines take, so that the page can set them closer where the notes of the
// deciding cases would push the last lines below the frame.
struct Page {
  int row = kFirstLine;
  int c = 0;  // colour slot 2: values given as safeties
  int step = kLineStep;
  bool dry = false;

  void nextLine() { row += step; }
  void text(int column, const std::string& shown, int colour, int sizeClass, int lastColumn) {
    if (!dry) drawResultTextWithin(column, row, shown, colour, sizeClass, lastColumn);
  }
  // A label ends before the value of its line, or before the second label
  // when the line has one.
  void label(int record, int lastColumn = kResultsPageValueColumn - kGap) {
    text(kResultsPageLabelColumn, textRecord(record), c, kTextLarge, lastColumn);
  }
  void labelText(const char* utf8) { text(kResultsPageLabelColumn, W(utf8), c, kTextLarge, kResultsPageValueColumn - kGap); }
  void secondLabel(int record) {
    text(kSecondLabelColumn, textRecord(record), c, kTextNormal, kResultsPageValueColumn - kGap);
  }
  void heading(const char* utf8) {
    nextLine();
    text(kHeadingColumn, W(utf8), c, kTextLarge, kLastColumn);
  }
  void value(int column, float v, int decimals, int colour) {
    if (!dry) drawResultText(column, row, resultField(v, decimals), colour, kTextLarge);
  }
  // In the value column of a check that has no result: what the report
  // says at its place in a few words.
  void notComputed() { text(kResultsPageValueColumn, W("nicht berechnet"), c, kTextNormal, kLastColumn); }
  // A line under a value that the case without the variable loads decides
  // (decidingBearing and the like), in the words of the batch summary.
  void caseNote(const DecidingValue& d) {
    const std::string note = decidingCaseNote(d);
    if (note.empty()) return;
    nextLine();
    text(kResultsPageLabelColumn, W(note.c_str()), c, kTextNormal, kLastColumn);
  }
  // A safety (failed below 1) or a utilisation (failed above 1).
  void safety(int column, float v) { value(column, v, 2, safetyFails(v) ? kFailedCheckColour : c); }
  void utilisation(int column, float v) {
    value(column, v, 2, utilisationFails(v) ? kFailedCheckColour : kUtilisationColour);
  }
  // The slope line of situation s: nothing without a kept result, "n.konv."
  // in the failure colour for a circle that did not converge, the cap as a
  // bound (">99.99", "<0.01") for a factor at the cap; the line of the case
  // that decides it under the value (slopeVerdict).
  void slope(int record, int s) {
    nextLine();
    label(record);
    if (!slopeResultKept(s)) return;
    slopeValue(s);
    caseNote(slopeVerdict(s).deciding);
  }
  void slopeValue(int s) {
    if (slopeResultNotConverged(s)) {
      if (!dry) drawResultText(kResultsPageValueColumn, row, notConvergedField(), kFailedCheckColour, kTextLarge);
      return;
    }
    if (slopeResultCapped(s)) {
      // A bound, not a value: the cap with '>' (a safety) or '<' (a
      // utilisation), as the report's list marks it.
      std::string field = slopeAsSafety() ? ">99.99" : "<0.01";
      field.resize(kResultFieldWidth, ' ');
      if (!dry) drawResultText(kResultsPageValueColumn, row, field, slopeAsSafety() ? c : kUtilisationColour, kTextLarge);
      return;
    }
    if (slopeAsSafety())
      safety(kResultsPageValueColumn, shownSlopeResult(s));
    else
      utilisation(kResultsPageValueColumn, shownSlopeResult(s));
  }
};

// Bearing capacity of the case that decides it (decidingBearing), as the
// batch summary and the results line show it.
void drawBearing(Page& p) {
  const DecidingValue d = decidingBearing();
  p.nextLine();
  if (!bearingAsUtilisation()) {
    p.label(kBearingSafetyRecord);
    p.safety(kResultsPageValueColumn, d.value);
  } else {
    p.label(kBearingUtilisationRecord);
    p.utilisation(kResultsPageValueColumn, d.value);
  }
  p.caseNote(d);
}

void drawBaseSliding(Page& p) {
  const BearingMethodTraits& m = chosenBearingMethod();
  p.nextLine();
  // The case that decides the check (decidingBaseSliding). Where the case
  // without the variable loads decides, its one value as the results line
  // gives it, and the note; "(zwei Werte)" only beside two values.
  const DecidingValue d = decidingBaseSliding();
  const bool twoValues = m.secondSlidingLabel && !(d.exists && d.withoutVariable);
  p.label(!m.slidingAsUtilisation ? kSlidingSafetyRecord : kSlidingUtilisationRecord,
          twoValues ? kSecondLabelColumn - kGap : kResultsPageValueColumn - kGap);
  if (twoValues) p.secondLabel(kTwoValuesRecord);
  if (!d.exists) return;
  if (d.withoutVariable) {
    if (!m.slidingAsUtilisation)
      p.safety(kResultsPageValueColumn, d.value);
    else
      p.utilisation(kResultsPageValueColumn, d.value);
    p.caseNote(d);
    return;
  }
  // The methods with two values show both, as the report does; the others
  // the value that decides the check (with the base-plane check of an
  // inclined base the larger utilisation, an unbounded one where the
  // sliding resistance is negative).
  const float governing = governingBaseSliding();
  if (!m.slidingAsUtilisation) {
    if (m.sliding == SlidingCheck::kTwoSafeties) {
      p.safety(kResultsPageValueColumn, baseSlidingValue());
      p.safety(kSecondValueColumn, baseSlidingSecondValue());
    } else {
      p.safety(kResultsPageValueColumn, governing);
    }
  } else if (m.sliding == SlidingCheck::kTwoUtilisations && std::isfinite(governing)) {
    p.utilisation(kResultsPageValueColumn, baseSlidingValue());
    p.utilisation(kSecondValueColumn, baseSlidingSecondValue());
  } else {
    p.utilisation(kResultsPageValueColumn, governing);
  }
}

// With eccentricityClasses: the class text (earth-side classes 4 to 6) and e
// of the case that decides the check (eccentricityVerdict): record 1, or
// record 3 (the permanent loads, failed outside the first kern width) with
// the note; in the failure colour outside its kern limit.
void drawEccentricity(Page& p) {
  const EccentricityVerdict v = eccentricityVerdict();
  const BearingCaseRecord& r = BearingCases.record[v.record];
  p.nextLine();
  p.label(v.classText, kSecondLabelColumn - kGap);
  p.secondLabel(kEccentricityRecord);
  p.value(kResultsPageValueColumn, r.eccentricity, 3, v.failed ? kFailedCheckColour : p.c);
  p.caseNote(v.deciding);
}

// An eccentricity line of ownEccentricityLines: the literal, from `column` the class text.
void method9Line(Page& p, const char* literal, int column, int cls, float e, bool failed) {
  std::string text = W(literal);
  text.resize(static_cast<std::size_t>(column - 1), ' ');
  text += textRecord(kMethod9ClassRecord + cls);
  p.nextLine();
  p.text(kResultsPageLabelColumn, text, p.c, kTextLarge, kResultsPageValueColumn - kGap);
  p.value(kResultsPageValueColumn, e, 3, failed ? kFailedCheckColour : p.c);
}

void drawMethod9Eccentricity(Page& p) {
  const BearingCaseRecord& all = BearingCases.record[1];
  const BearingCaseRecord& permanent = BearingCases.record[3];
  const int situation = CalcOptions.designSituation;
  const int k = static_cast<int>(all.eccentricityClass);
  const int kp = static_cast<int>(permanent.eccentricityClass);
  const bool allExceeded = nineUtilisationExceeded(shownBearingValue());
  if (kp == 0) {
    const bool failed =
        situation == 3 ? allExceeded : nineKernClassFails(NineEccentricityCase::kSingleCombination, k, situation);
    method9Line(p, "Exzentr. ständige Lasten (m),", 31, k, all.eccentricity, failed);
    return;
  }
  method9Line(p, "Exzentr. alle Lasten (m),", 27, k, all.eccentricity,
              situation == 3 ? allExceeded : nineKernClassFails(NineEccentricityCase::kAllLoads, k, situation));
  if (kp >= 1) {
    const bool failed = situation == 3 ? nineUtilisationExceeded(shownPermanentBearingValue())
                                       : nineKernClassFails(NineEccentricityCase::kPermanentLoads, kp, situation);
    method9Line(p, "Exzentr. ständ.Lasten (m),", 29, kp, permanent.eccentricity, failed);
  }
}

void drawSettlement(Page& p) {
  float left = 0.0f, right = 0.0f;
  shownSettlement(left, right);
  p.nextLine();
  p.label(kResultsPageSettlementRecord, kSecondLabelColumn - kGap);
  p.secondLabel(kSettlementEdgesRecord);
  p.value(kResultsPageValueColumn, left * 100.0f, 2, p.c);
  p.value(kSecondValueColumn, right * 100.0f, 2, p.c);
}

// A check of the base that a resultant beyond the base left out (message
// 3522): its label (text record `record`) with "nicht berechnet" where its
// value would stand, as the report says at the check's place.
void drawLeftOutBaseCheck(Page& p, int record) {
  p.nextLine();
  p.label(record);
  p.notComputed();
}

// Sliding and overturning of a joint, each of the case that decides it
// (decidingJointSliding, decidingJointOverturning) as the batch summary and
// the results line show them, with the note where the case without the
// variable loads decides. The joints above the foundation do not need the
// base: they stand also when a resultant beyond the base left the checks of
// the base out. A joint pressed towards the earth side with the variable
// loads was not examined with them: where the case without them gives no
// value to either check, its labels say "nicht berechnet", as the report
// does. An
// overturning value stands only where a case has an overturning moment;
// otherwise the label has no value, as the report's "kein kippendes Moment
// in der Fuge" and the summary's "-" say.
void drawJoint(Page& p, int joint) {
  const BearingMethodTraits& m = chosenBearingMethod();
  const DecidingValue sliding = decidingJointSliding(joint);
  const DecidingValue overturning = decidingJointOverturning(joint);
  const bool noCase = !jointExamined(joint) && !(CalcOptions.slidingCheckOn == kYes && sliding.exists) &&
                      !(CalcOptions.overturningCheckOn == kYes && overturning.exists);
  if (CalcOptions.slidingCheckOn == kYes) {
    p.nextLine();
    p.labelText(!m.slidingAsUtilisation ? "Gleitsicherheit Eta" : "Gleitsicherheit Ausnutzungsgrad My");
    const DecidingValue& d = sliding;
    if (d.exists) {
      if (m.slidingAsUtilisation)
        p.utilisation(kResultsPageValueColumn, d.value);
      else
        p.safety(kResultsPageValueColumn, d.value);
    } else if (noCase) {
      p.notComputed();
    } else if (m.slidingAsUtilisation && jointExamined(joint)) {
      // A joint without sliding load: a safety is its marker, no value (the
      // label alone); a utilisation of 0 says the same as it always did.
      p.value(kResultsPageValueColumn, shownJointSliding(joint), 2, kUtilisationColour);
    }
    p.caseNote(d);
  }
  if (CalcOptions.overturningCheckOn == kYes) {
    p.nextLine();
    p.labelText(m.overturningAsUtilisation ? "Kippsicherheit Ausnutzungsgrad My" : "Kippsicherheit Eta");
    const DecidingValue& d = overturning;
    if (d.exists) {
      if (m.overturningAsUtilisation)
        p.utilisation(kResultsPageValueColumn, d.value);
      else
        p.safety(kResultsPageValueColumn, d.value);
    } else if (noCase) {
      p.notComputed();
    }
    p.caseNote(d);
  }
}

// A line of the legend of the two colours beside the heading: from column
// 235 where the frame is wide enough; else moved left until it ends at the
// frame's edge, but not onto the heading, and smaller as far as it must be.
void drawLegend(int record, int row, int colour, int headingEnd) {
  const std::string text = textRecord(record);
  const int width = static_cast<int>(resultTextColumns(text, kTextNormal)) + 1;
  const int column = std::max(std::min(kLegendColumn, kLastColumn - width), headingEnd);
  drawResultTextWithin(column, row, text, colour, kTextNormal, kLastColumn);
}

void drawPageLines(Page& p);

}  // namespace

void drawResultsPage() {
  ProgramControl.currentView = kResultsView;
  // Without results the frame keeps what the run drew (a failed run's
  // pictures).
  if (MessageLog.resultsWritten != 1) return;
  selectGraphicsWindow(kCalcViewWindow, 0);
  gfx::flushGraphics();
  fitResultsPageWindow();

  Page p;
  p.c = viewColour(2);
  const std::string heading = W("ERGEBNISSE (Gesamtmauer)");
  drawResultText(kHeadingColumn, 15, heading, p.c, kTextLarge);
  const int headingEnd = kHeadingColumn + static_cast<int>(resultTextColumns(heading, kTextLarge)) + kGap;
  drawLegend(kSafetyLegendRecord, 10, p.c, headingEnd);
  drawLegend(kUtilisationLegendRecord, 20, kUtilisationColour, headingEnd);
  // Each note of a deciding case takes a line of its own: where they would
  // push the last lines below the frame, all lines stand closer.
  Page probe = p;
  probe.dry = true;
  drawPageLines(probe);
  const int steps = (probe.row - kFirstLine) / kLineStep;
  if (steps > 0 && probe.row > kLowestLine) p.step = std::max(kLeastStep, (kLowestLine - kFirstLine) / steps);
  drawPageLines(p);

  gfx::flushGraphics();
  // The page "Rechnen" comes to the front of the input tab box (status 2 of
  // a tab page); 0 before the main window is built, which the kit ignores.
  gui::setWidgetStatus(PageWidgetIds.calculationPage, kPageToFront);
}

namespace {

// The lines of the page below its heading, from the base pressure to the
// joint of element rows 1-2.
void drawPageLines(Page& p) {
  // A resultant that misses the base leaves no base pressure to show.
  if (baseResultantMeetsBase(2)) {
    p.label(kResultsPageBasePressureRecord);
    p.value(kResultsPageValueColumn, RunResults.set[2].basePressure[11], 2, p.c);
  }

  // A resultant beyond the base turned these checks off for the calculation:
  // they have no values to show, their labels say so.
  const CalcOptionsRecord& o = CalcOptions;
  const BearingMethodTraits& m = chosenBearingMethod();
  if (bearingCheckLeftOut())
    drawLeftOutBaseCheck(p, bearingAsUtilisation() ? kBearingUtilisationRecord : kBearingSafetyRecord);
  if (baseSlidingLeftOut(o.slidingCheckOn))
    drawLeftOutBaseCheck(p, m.slidingAsUtilisation ? kSlidingUtilisationRecord : kSlidingSafetyRecord);
  if (baseCheckLeftOut(o.overturningCheckOn)) drawLeftOutBaseCheck(p, kResultsPageOverturningRecord);
  if (bearingCheckComputed()) drawBearing(p);
  if (baseSlidingComputed(o.slidingCheckOn)) drawBaseSliding(p);
  if (baseCheckComputed(o.overturningCheckOn)) {
    if (!m.ownEccentricityLines)
      drawEccentricity(p);
    else
      drawMethod9Eccentricity(p);
  }
  if (o.slopeCheckOn == kYes) p.slope(kResultsPageSlopeRecord, 1);
  if (baseCheckLeftOut(o.settlementCheckOn)) drawLeftOutBaseCheck(p, kResultsPageSettlementRecord);
  if (baseCheckComputed(o.settlementCheckOn)) drawSettlement(p);

  p.heading("ERGEBNISSE (Fuge Fundament)");
  drawJoint(p, kFoundationJoint);
  const bool jointCircles = WallModel.wallType == kWallTypeRetaining || WallModel.wallType == kWallTypeLomavera;
  if (CalcOptions.slopeCheckOn == kYes && jointCircles) p.slope(kJointSlopeRecord, 2);

  p.heading("ERGEBNISSE (Fuge Elementreihe 1-2)");
  drawJoint(p, kRowJoint12);
}

}  // namespace
