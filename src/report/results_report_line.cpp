/*
 * Helpers shared by the result sections: the report switches, the repetition test without variable
 * loads, result figures and a few single report lines. Each line helper starts a line with a text
 * record through bearingline, puts its values at fixed columns and emits the line with its length.
 * Where an integer is printed, its width comes from the value's decimal string, so the text after
 * it always follows at a fixed gap whatever the number of digits.
 */
#include "report/results_report_line.h"

#include <cmath>
#include <string>

#include "bearing/bearing_driver.h"
#include "bearing/bearing_messages.h"
#include "bearing/bearing_phase.h"
#include "model/geometry/ground_model.h"
#include "model/records/records.h"
#include "report/bearing_report_line.h"
#include "report/listing_figures.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "wall/records/run_indices.h"
#include "wall/resultants.h"

namespace resultsline {

int out(int n) { return OutputOptions.reportSwitch[n]; }
bool on(int n) { return out(n) == kPrint; }

void kindLetter() {
  char cell = ' ';
  setValueKindSuffix('k', cell);
}

bool repeatWithoutVariableLoads() {
  int flagged = 0;
  // hasFlaggedLoads sets flagged; the repetition needs both the variant flag and a flagged load,
  // so either one alone gives false.
  hasFlaggedLoads(flagged);
  return RunIndices.variantFlag == 1 && flagged == 1;
}

void writeResultFigure(void (*draw)(), int figure) { writeListingFigure(draw, figure, 2); }

void writePairLine(int text, float a, float b, int colA, int colB, int w, int d, int length) {
  bearingline::startWithRecord(text);
  bearingline::putF(colA, w, d, a);
  bearingline::putF(colB, w, d, b);
  bearingline::emit(length);
}

bool writeSettlementTiltLine(float s1, float s2, float width) {
  constexpr float kLargestShown = 2e9f;
  const float ds = s1 - s2;
  // The negated comparison also turns away a difference that is not a number. Both cases write
  // nothing and return false, so no ratio is formed from them.
  if (!(std::fabs(ds) > 0.001f) || width == 0.0f) return false;
  // Example: s1 = 3 cm, s2 = 1 cm, width 4 m gives ds = 2 cm = 0.02 m and n = 200. The line then
  // reads 1 : 200, and because n > 0 it says the wall leans to the air side.
  const float n = width / (ds / 100.0f);
  // A tilt too small for an integer shows the largest one, never garbage.
  const float shown = std::fabs(n);
  const int value = shown < kLargestShown ? static_cast<int>(shown) : static_cast<int>(kLargestShown);
  // For 200 this is 3 digits: the number fills length+2 to length+4 and the side text starts at
  // length+6, one blank after it.
  const int digits = static_cast<int>(std::to_string(value).size());
  const int length = bearingline::startWithRecord(kTextSettlementTilt);
  bearingline::putI(length + 2, digits, value);
  const int end = bearingline::putRecord(length + digits + 3, n > 0.0f ? kTextTiltTowardsAir : kTextTiltTowardsEarth);
  bearingline::emit(length + digits + 2 + end);
  return true;
}

void writeLeftOutBaseCheck(int heading, bool subsection) {
  // Cleared before the heading so that this heading carries no value-kind letter.
  RegistryFolders.pendingValueKind = ' ';
  if (subsection)
    writeSubsectionHeading(heading);
  else
    writeSectionHeading(heading, 1);
  const int why = bearingCheckLeftOutBy();
  // With the bearing check alone left out and a known message number, the number follows the text
  // and is closed by ")." For example, 3522 takes four columns from length+2, so ')' lands at
  // length+6 and '.' at length+7.
  if (bearingCheckLeftOutAlone() && why != 0) {
    const int length = bearingline::startWithRecord(kTextBearingNotComputed);
    const int digits = static_cast<int>(std::to_string(why).size());
    bearingline::putI(length + 2, digits, why);
    bearingline::putChar(length + 2 + digits, ')');
    bearingline::putChar(length + 3 + digits, '.');
    bearingline::emit(length + 3 + digits);
  } else if (bearingCheckLeftOutAlone()) {
    bearingline::writeRecordLine(kTextBearingNotComputedPlain);
  } else {
    // Otherwise the message that turned the foundation checks off picks the text: each listed
    // message has its own, and any other gets the general one.
    const int by = foundationChecksTurnedOffBy();
    bearingline::writeRecordLine(by == kMsgResultantBehindBase        ? kTextBaseCheckNotComputedBehind
                                 : by == kMsgResultantBeforeBase      ? kTextBaseCheckNotComputedBefore
                                 : by == kMsgEarthResistanceOffBase ? kTextBaseCheckNotComputedMissed
                                 : by == kMsgFrontMissesGround      ? kTextBaseCheckNotComputedGroundBelow
                                                                      : kTextBaseCheckNotComputed);
  }
  writeEmptyParagraph();
}

void writeJointNotExamined(int why) {
  // Only kJointSlidesTowardsEarth picks the along-the-joint text; any other value gets the general
  // text. The second line follows in both cases.
  bearingline::writeRecordLine(why == kJointSlidesTowardsEarth ? kTextJointAlongNotExamined : kTextJointNotExamined);
  bearingline::writeRecordLine(kTextJointNotExaminedSecond);
}

}  // namespace resultsline
