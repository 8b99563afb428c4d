#include "report/batch_summary.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_legend.h"
#include "kit/base/cp1252.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "model/texts/text_database.h"
#include "report/calculation_run.h"
#include "slope/records/slope_results.h"
#include "verdicts/check_verdicts.h"
#include "wall/resultants.h"

namespace {

// The catalogue text of a recorded message on one line, its values filled in.
std::string recordedMessageText(int i) {
  const int number = std::abs(MessageLog.messageNumbers[i]);
  MessageEntry entry;
  if (readMessageCatalogueEntry(messageCataloguePath(), number, entry) != CatalogueLookup::Found) return {};
  std::string text(entry.title.trimmed());
  text += ":";
  for (FixedText<kCatalogueLineLength>& line : entry.lines) {
    const int used = line.trimmedLength();
    const int kind = MessageLog.messageValueKinds[i];
    if (kind != kMessageNoValue)
      substituteMessagePlaceholders(line, used, kind, MessageLog.messageInts[i], MessageValues.messageReals[i]);
    text += " ";
    text += line.view().substr(0, static_cast<size_t>(used));
  }
  return cp1252::toUtf8(text);
}

void printMessages(std::FILE* out) {
  const int recorded = MessageLog.messageCount < kMessageCapacity ? MessageLog.messageCount : kMessageCapacity;
  for (int i = 1; i <= recorded; ++i) {
    const int n = MessageLog.messageNumbers[i];
    if (n == 0) continue;  // a repeat of an earlier message
    std::fprintf(out, "%s %d %s\n", n < 0 ? "Warnung" : "Fehler", n < 0 ? -n : n, recordedMessageText(i).c_str());
  }
  if (MessageLog.messageCount > kMessageCapacity)
    std::fprintf(out, "Weitere %d Meldungen nicht aufgezeichnet.\n", MessageLog.messageCount - kMessageCapacity);
}

// The base pressures exist only for the foundation joint of situation 1,
// and only where the resultant meets the base.
void printResultSet(std::FILE* out, int k) {
  const auto& s = RunResults.set[k];
  std::fprintf(out, "%4d %5d %4d %10.2f %10.2f %7.3f %7.3f", k, (k + 1) / 2, (k + 1) % 2, s.baseResultantH,
               s.baseResultantV, s.baseResultantX, s.baseResultantY);
  if (k <= 2 && baseResultantMeetsBase(k))
    std::fprintf(out, " %8.2f %8.2f\n", s.basePressure[5], s.basePressure[10]);
  else
    std::fprintf(out, " %8s %8s\n", "-", "-");
}

// The words after a value that names the case deciding it
// (decidingCaseNote): the case without the variable loads, the second
// failure body.
std::string caseNote(const DecidingValue& d) {
  const std::string note = decidingCaseNote(d);
  return note.empty() ? note : " " + note;
}

// The deciding slip circle of situation 1 (the whole wall) or 2 (the
// circles through the joint on the foundation), as the results page and the
// results line show it (slopeVerdict), the case that decides it named after
// the circle; a capped factor with the word that makes it a bound
// (slopeResultCapped).
void printSlopeResult(std::FILE* out, int situation, const char* where) {
  if (situation == 2 && jointCirclesLeftOut()) {
    std::fprintf(out, "Böschungsbruch %s: -\n", where);
    return;
  }
  const SlopeVerdict v = slopeVerdict(situation);
  if (!v.circle) return;
  const SlipMinimumRecord& m = *v.circle;
  if (v.notConverged) {
    std::fprintf(out, "Böschungsbruch %s: Iteration nicht konvergiert%s\n", where, caseNote(v.deciding).c_str());
    return;
  }
  // A factor at the combination's cap is a bound: "mindestens" the safety,
  // "höchstens" the utilisation.
  const bool utilisation = chosenSlopeMethod().partialFactors;
  const char* bound = !slopeResultCapped(situation) ? "" : (utilisation ? "höchstens " : "mindestens ");
  std::fprintf(out, "Böschungsbruch %s: %s %s%.3f (Mittelpunkt %.2f / %.2f, Radius %.2f)%s\n", where,
               utilisation ? "Ausnutzung" : "Sicherheit", bound, v.deciding.value, m.centreX, m.centreY, m.radius,
               caseNote(v.deciding).c_str());
}

// A value of the summary, or "-" where the calculation gives none (a joint
// without a sliding load, an overturning value out of range, a base without
// a horizontal force). An unbounded utilisation is written as a word: the
// summary prints no number that is not finite.
std::string shownValue(bool exists, float value, int decimals) {
  if (!exists) return "-";
  if (!std::isfinite(value)) return "unbegrenzt";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The title of message 21 ("Nachweis nicht erfüllt"), the words the run
// gives a failed check, from the message catalogue; empty where it cannot
// be read.
std::string failedCheckWords() {
  MessageEntry entry;
  if (readMessageCatalogueEntry(messageCataloguePath(), kMsgFailedCheckLine, entry) != CatalogueLookup::Found) return {};
  return cp1252::toUtf8(std::string(entry.title.trimmed()));
}

// What a value of a check is: a safety (failed below 1) or a utilisation
// (failed above 1).
const char* valueKind(bool utilisation) { return utilisation ? "Ausnutzung" : "Sicherheit"; }

// Sliding in the base, as field 3 of the results line: the value that
// decides the check (decidingBaseSliding: of two safeties the smaller, of
// two utilisations the larger, of the cases without and with the variable
// loads the least safe), a safety under slidingAsSafety, a utilisation
// under slidingAsUtilisation; no value where no case carries a horizontal
// force or when the check was left out (a bearing check that could not put
// the load on the base; under message 3522 it is computed). Reads
// CalcOptions, SwitchedOffChecks, FoundationBase, FoundationLoad and
// BearingCases records 1 and 3.
void printBaseSliding(std::FILE* out) {
  const bool computed = baseSlidingComputed(CalcOptions.slidingCheckOn);
  const DecidingValue d = decidingBaseSliding();
  std::fprintf(out, "Gleiten Sohle: %s %s%s\n", valueKind(chosenBearingMethod().slidingAsUtilisation),
               shownValue(computed && d.exists, d.value, 3).c_str(), computed ? caseNote(d).c_str() : "");
}

// Overturning in the base, as field 4 of the results line: the eccentricity
// of the resultant in the base (m) of the case that decides the check
// (eccentricityVerdict), its kern class in the report's words and, outside
// its kern limit, the words of a failed check (the value alone does not
// say it: the limit is a share of the base width); "-" when the check was
// not computed (message 3522). Reads CalcOptions, SwitchedOffChecks,
// BearingCases records 1 and 3, the text database and the message
// catalogue.
void printBaseOverturning(std::FILE* out) {
  if (!baseCheckComputed(CalcOptions.overturningCheckOn)) {
    std::fprintf(out, "Kippen Sohle: -\n");
    return;
  }
  const EccentricityVerdict v = eccentricityVerdict();
  std::string words = caseNote(v.deciding);
  const std::string kern = cp1252::toUtf8(textRecord(v.classText));
  if (!kern.empty()) words += ", " + kern;
  const std::string failed = v.failed ? failedCheckWords() : std::string();
  if (!failed.empty()) words += ": " + failed;
  std::fprintf(out, "Kippen Sohle: Exzentrizität %.3f m%s\n", v.deciding.value, words.c_str());
}

// Sliding and overturning of a joint (kFoundationJoint, kRowJoint12) as the
// results line gives them: the case that decides each (decidingJointSliding,
// decidingJointOverturning), "-" where neither case has a value (no sliding
// load, no overturning moment, a joint pressed towards the earth side that
// was not examined: the line's 0, or its 99.90 for a sliding safety without
// sliding load). Reads CalcOptions, the loads' flags and ElementJointChecks.
void printJoint(std::FILE* out, int joint, const char* where) {
  const bool sliding = CalcOptions.slidingCheckOn == kYes;
  const bool overturning = CalcOptions.overturningCheckOn == kYes;
  if (!sliding && !overturning) return;
  std::string line = std::string(where) + ":";
  if (sliding) {
    const DecidingValue d = decidingJointSliding(joint);
    line += std::string(" Gleiten ") + valueKind(chosenBearingMethod().slidingAsUtilisation) + " " +
            shownValue(d.exists, d.value, 3) + caseNote(d);
  }
  if (overturning) {
    const DecidingValue d = decidingJointOverturning(joint);
    if (sliding) line += ",";
    line += std::string(" Kippen ") + valueKind(chosenBearingMethod().overturningAsUtilisation) + " " +
            shownValue(d.exists, d.value, 3) + caseNote(d);
  }
  std::fprintf(out, "%s\n", line.c_str());
}

// The mean base pressure of result set 2 (with the variable loads) over
// the width the resultant loads, as field 1 of the results line and the
// report's line of base pressure: "-" where that line has none (the
// resultant misses the base; under message 3522 whichever set's did). It
// stands here also when it is too wide for the line (asterisks there,
// warning 4641). Reads RunResults and SwitchedOffChecks.
void printMeanBasePressure(std::FILE* out) {
  if (!baseResultantMeetsBase(2) || foundationChecksTurnedOffBy() == kMsgResultantBeyondBase)
    std::fprintf(out, "Sohlspannung: -\n");
  else
    std::fprintf(out, "Sohlspannung: %.2f kN/m2\n", RunResults.set[2].basePressure[11]);
}

void printResults(std::FILE* out) {
  std::fprintf(out, "Satz  Sit. Var.   H [kN/m]   V [kN/m]   x [m]   y [m]  sigma A  sigma B [kN/m2]\n");
  for (int k = 1; k <= 6; ++k) printResultSet(out, k);
  printMeanBasePressure(out);
  // A check the calculation turned off (message 3522) has no value: "-".
  const bool notComputed = foundationChecksTurnedOff();
  const BearingCaseRecord& governing = BearingCases.record[1];
  if (bearingCheckLeftOut())
    std::fprintf(out, "Grundbruch (Verfahren %d): -\n", CalcOptions.bearingMethod);
  else if (CalcOptions.bearingCheckOn == kYes && governing.storedFlag == 1) {
    // globalSafety gives a global safety (failed below 1), partialFactors a
    // utilisation (failed above 1).
    // The case that decides it (decidingBearing).
    const int number = CalcOptions.bearingMethod;
    const DecidingValue d = decidingBearing();
    std::fprintf(out, "Grundbruch (Verfahren %d): %s %.3f%s\n", number,
                 valueKind(bearingMethodTraits(number).partialFactors), d.value, caseNote(d).c_str());
  }
  if (CalcOptions.slidingCheckOn == kYes) printBaseSliding(out);
  if (CalcOptions.overturningCheckOn == kYes) printBaseOverturning(out);
  if (CalcOptions.slopeCheckOn == kYes) {
    printSlopeResult(out, 1, "Gesamtmauer");
    printSlopeResult(out, 2, "Fuge Fundament");
  }
  if (CalcOptions.settlementCheckOn == kYes && notComputed) {
    std::fprintf(out, "Setzung: -\n");
  } else if (CalcOptions.settlementCheckOn == kYes) {
    float left = 0.0f, right = 0.0f;
    shownSettlement(left, right);
    std::fprintf(out, "Setzung: Rand 1 %.4f m, Rand 2 %.4f m\n", left, right);
  }
  printJoint(out, kFoundationJoint, "Fuge Fundament");
  printJoint(out, kRowJoint12, "Fuge Elementreihe 1-2");
}

}  // namespace

void printBatchSummary(std::FILE* out) {
  std::fprintf(out, "Aufgabe: %s\n", cp1252::toUtf8(TaskPaths.taskPath.trimmed()).c_str());
  if (CalculationRun.endState == kRunComplete) {
    printResults(out);
    std::fprintf(out, "Bericht: %s\n", cp1252::toUtf8(TaskPaths.reportPath.trimmed()).c_str());
  }
  printMessages(out);
  std::fflush(out);
}
