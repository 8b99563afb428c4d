// The input of the bearing-capacity and sliding checks in the calculation
// parameters of the input listing: method, base friction angle, the
// sentence naming the method, design situation and the user partial
// factors the method applies.
#include <algorithm>

#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"
#include "report/bearing_report.h"
#include "report/bearing_report_line.h"
#include "report/report_writer.h"

namespace {

using namespace bearingline;

// A sentence line is written before it would pass this column.
constexpr int kSentenceColumns = 66;

// "Der Grundbruchnachweis wird geführt nach" + the method's basis + "für
// den ebenen Fall": parts joined in the line, a part that does not fit
// starts the next line (a part is never split).
void writeMethodSentence(const BearingMethodTraits& method) {
  int n = startWithRecord(1008) + 1;
  const int parts[] = {method.methodNameRecord, 1020};
  for (int part : parts) {
    FixedText<kTextRecordLength> text;
    text.blank();
    int t = 0;
    readTextRecord(part, text, t);
    if (n + t > kSentenceColumns) {
      emit(n);
      InstallFolders.reportLine.blank();
      n = 0;
    }
    for (int i = 0; i < t && n + i < 80; ++i) InstallFolders.reportLine.c[n + i] = text.c[i];
    n = std::min(n + t, 80);
  }
  emit(n);
}

void factorLine(int text, float value) {
  startWithRecord(text);
  putF(32, 5, 2, value);
  emit(36);
}

void writeDinFactors(const BearingMethodTraits& method) {
  const PartialFactorsRecord& u = PartialFactors;
  writeRecordLine(1026);
  if (method.code == BearingCode::kOnB4435) {
    writeRecordLine(1027);
    InstallFolders.reportLine.blank();
    putF(2, 5, 2, u.brgActionFactor);
    putF(12, 5, 2, u.brgUnitWeightFactor);
    putF(22, 5, 2, u.brgFrictionFactor);
    putF(32, 5, 2, u.brgCohesionFactor);
    emit(41);
  } else {
    factorLine(1028, u.brgPermanentFactor);
    factorLine(1029, u.brgVariableFactor);
    factorLine(8046, u.brgWaterFactor);
    factorLine(1030, u.brgResistanceFactor);
    factorLine(1171, u.brgSlidingFactor);
  }
  writeEmptyParagraph();
}

void writeEurocodeFactors(const BearingMethodTraits& method, int situation) {
  const PartialFactorsRecord& u = PartialFactors;
  const int n = startWithRecord(1026);
  const int t = putRecord(n + 2, method.situationListRecord + situation);
  emit(n + t + 1);
  factorLine(1028, u.brgPermanentFactor);
  factorLine(1029, u.brgVariableFactor);
  factorLine(8046, u.brgWaterFactor);
  factorLine(1031, u.brgFrictionFactor);
  factorLine(1032, u.brgCohesionFactor);
  if (method.factors != BearingFactorForm::kOnB19971) factorLine(1033, u.brgUnitWeightFactor);
  factorLine(1030, u.brgResistanceFactor);
  factorLine(1171, u.brgSlidingFactor);
}

}  // namespace

void writeBearingInputReport(const int& factorsFlag) {
  const BearingMethodTraits& method = chosenBearingMethod();
  const int situation = CalcOptions.designSituation;
  if (method.number == 0) return;

  if (method.nationalPartialCode) writeRecordLine(1005 + CalcOptions.switch5);
  if (method.codeNoteRecord != 0) writeRecordLine(method.codeNoteRecord);

  if (method.baseFrictionEntry) {
    const int n = startWithRecord(1516);
    putF(n + 2, 5, 2, WallModel.baseFrictionAngle);
    emit(40);
  }

  writeMethodSentence(method);

  if (method.nationalPartialCode) {
    writeRecordLine(method.code == BearingCode::kOnB4435 ? 1021 : 3200);
    startWithRecord(3201);
    putI(17, 3, situation);
    const int t = putRecord(21, 3201 + situation);
    emit(20 + t);
    if (factorsFlag == 1) writeDinFactors(method);
  } else if (method.eurocode7) {
    writeRecordLine(method.code == BearingCode::kEc7Germany ? 3207 : 3206);
    if (factorsFlag == 1) writeEurocodeFactors(method, situation);
  }
  if (factorsFlag == 1) writeEmptyParagraph();
}
