// The values of the task file's selectors and switches (stored_word_ranges.h).
#include "model/taskfile/stored_word_ranges.h"

#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "model/records/output_options.h"
#include "model/records/wall.h"

namespace taskfile {
namespace {

constexpr const char* kCalcSwitches = "der Berechnungsschalter";
constexpr const char* kCalcParameters = "der Berechnungsparameter";
constexpr const char* kWallGroup = "der Wand";
constexpr const char* kReportGroup = "der Ausgabeoptionen";

// A choice word: kYes or kNo, 0 where no choice was stored.
constexpr int kChoiceHigh = kNo;

// The twenty calculation switches by number: the field's name with its
// meaning, and the highest value (the lowest is 0 for each: the reader
// turns a 0 into a default, or the input check refuses it).
struct SwitchRow {
  const char* field;
  int high;
  bool bearingMethods = false;  // the highest value is the bearing method table's last row
};
constexpr SwitchRow kSwitchRows[kCalcOptionsWords] = {
    {"\"Schalter 1\" (Grundwasser)", kChoiceHigh},
    {"\"Schalter 2\" (Erddruck nach Norm)", 2},
    {"\"Schalter 3\" (Linienlasten)", kChoiceHigh},
    {"\"Schalter 4\" (Flächenlasten)", kChoiceHigh},
    {"\"Schalter 5\" (Ausgabeschalter des Grundbruchs)", 2},
    {"\"Schalter 6\" (Verfahren des Grundbruchs)", 0, true},
    {"\"Schalter 7\" (Kreismittelpunkte)", kSlipCentresSearch},
    {"\"Schalter 8\" (Lasten auf der Wand)", kChoiceHigh},
    {"\"Schalter 9\" (Windlasten)", kChoiceHigh},
    {"\"Schalter 10\" (Erddruckergebnisse)", kChoiceHigh},
    {"\"Schalter 11\" (Grundbruchnachweis)", kChoiceHigh},
    {"\"Schalter 12\" (Gleitnachweis)", kChoiceHigh},
    {"\"Schalter 13\" (Kippnachweis)", kChoiceHigh},
    {"\"Schalter 14\" (Böschungsbruchnachweis)", kChoiceHigh},
    {"\"Schalter 15\" (Setzungsnachweis)", kChoiceHigh},
    {"\"Schalter 16\"", kChoiceHigh},
    {"\"Schalter 17\"", kChoiceHigh},
    {"\"Schalter 18\"", kChoiceHigh},
    {"\"Schalter 19\"", kChoiceHigh},
    {"\"Schalter 20\" (Erdwiderstand)", 3},
};
// The double rows as the wall page takes them (a count beyond the rows is
// the wall check's to refuse, 5548).
constexpr int kMostDoubleRows = 1000;
// The end-wedge choice: 1 none, 2 passive, 3 active, 4 both.
constexpr int kEndWedgeChoices = 4;

}  // namespace

StoredWordRange calcSwitchRange(int n) {
  const SwitchRow& row = kSwitchRows[n - 1];
  const int high = row.bearingMethods ? bearingMethodCount() : row.high;
  return {row.field, kCalcSwitches, 0, high};
}

StoredWordRange reportSwitchRange(int n) {
  // The two slip-circle lists choose among three lists; every other report
  // switch prints (1) or omits (2) its part.
  const bool list = n == kSwitchSlipCircleList || n == kSwitchJointSlipCircleList;
  return {"\"Ausgabeschalter\"", kReportGroup, 0, list ? kCircleListNone : kOmit};
}

StoredWordRange figureFullSizeRange() { return {"\"Bild groß\"", kReportGroup, 0, kChoiceHigh}; }

StoredWordRange wallTypeRange() { return {"\"Wandtyp\"", kWallGroup, kWallTypeRetaining, kWallTypeNoise}; }
StoredWordRange doubleRowsRange() { return {"\"Doppelreihen\"", kWallGroup, 0, kMostDoubleRows}; }
StoredWordRange loadFlagRange(const char* loadKind) { return {"\"veränd. Last\"", loadKind, 0, kPermanentLoad}; }
StoredWordRange minimumEarthPressureRange() { return {"\"Mindesterddruck\"", kCalcParameters, 0, kChoiceHigh}; }
StoredWordRange endWedgesRange() { return {"\"Erdkeile\"", kCalcParameters, 0, kEndWedgeChoices}; }
StoredWordRange variableLoadsRange() {
  return {"\"veränd. Lasten berücksichtigen\"", kCalcSwitches, 0, kChoiceHigh};
}
StoredWordRange verticalEarthResistanceRange() {
  return {"\"Vertikalkomponente des Erdwiderstands\"", kCalcParameters, 0, kChoiceHigh};
}
StoredWordRange bearingSituationRange() { return {"\"Lastfallklasse\" des Grundbruchs", kCalcSwitches, 0, 3}; }
StoredWordRange slopeMethodRange() {
  return {"\"Verfahren\" des Böschungsbruchs", kCalcParameters, 1, slopeMethodCount()};
}
StoredWordRange slopeLoadCaseRange() { return {"\"Lastfall\" des Böschungsbruchs", kCalcSwitches, 0, 3}; }
StoredWordRange inclinationFaceRange() { return {"\"Neigungsseite\"", kWallGroup, 0, kInclinationFront}; }
StoredWordRange slopeSituationRange() {
  return {"\"Bemessungssituation\" des Böschungsbruchs", kCalcSwitches, 0, 3};
}
StoredWordRange consequenceClassRange() { return {"\"Schadensfolgeklasse\"", kCalcSwitches, 0, 3}; }

}  // namespace taskfile
