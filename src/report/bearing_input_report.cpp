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
#include "report/report_texts.h"
#include "report/report_writer.h"

namespace {

using namespace bearingline;

// A sentence line is written before it would pass this column.
constexpr int kSentenceColumns = 66;

// "Der Grundbruchnachweis wird geführt nach" + the method's basis + "für
// den ebenen Fall": parts joined in the line, a part that does not fit
// starts the next line (a part is never split).
void writeMethodSentence(const BearingMethodTraits& method) {
  int n = startWithRecord(kTextBearingSentenceStart) + 1;
  const int parts[] = {method.methodNameRecord, kTextBearingSentencePlane};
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
  writeRecordLine(kTextPartialFactors);
  if (method.code == BearingCode::kOnB4435) {
    writeRecordLine(kTextActionResistanceFactors);
    InstallFolders.reportLine.blank();
    putF(2, 5, 2, u.brgActionFactor);
    putF(12, 5, 2, u.brgUnitWeightFactor);
    putF(22, 5, 2, u.brgFrictionFactor);
    putF(32, 5, 2, u.brgCohesionFactor);
    emit(41);
  } else {
    factorLine(kTextPermanentActions, u.brgPermanentFactor);
    factorLine(kTextVariableActions, u.brgVariableFactor);
    factorLine(kTextWaterFactor, u.brgWaterFactor);
    factorLine(kTextResistanceFactor, u.brgResistanceFactor);
    factorLine(kTextSlidingFactor, u.brgSlidingFactor);
  }
  writeEmptyParagraph();
}

void writeEurocodeFactors(const BearingMethodTraits& method, int situation) {
  const PartialFactorsRecord& u = PartialFactors;
  const int n = startWithRecord(kTextPartialFactors);
  const int t = putRecord(n + 2, method.situationListRecord + situation);
  emit(n + t + 1);
  factorLine(kTextPermanentActions, u.brgPermanentFactor);
  factorLine(kTextVariableActions, u.brgVariableFactor);
  factorLine(kTextWaterFactor, u.brgWaterFactor);
  factorLine(kTextFrictionFactor, u.brgFrictionFactor);
  factorLine(kTextCohesionFactor, u.brgCohesionFactor);
  if (method.factors != BearingFactorForm::kOnB19971) factorLine(kTextUnitWeightFactor, u.brgUnitWeightFactor);
  factorLine(kTextResistanceFactor, u.brgResistanceFactor);
  factorLine(kTextSlidingFactor, u.brgSlidingFactor);
}

}  // namespace

void writeBearingInputReport(const int& factorsFlag) {
  const BearingMethodTraits& method = chosenBearingMethod();
  const int situation = CalcOptions.designSituation;
  if (method.number == 0) return;

  if (method.nationalPartialCode) writeRecordLine(kTextPartialConceptBase + CalcOptions.switch5);
  if (method.codeNoteRecord != 0) writeRecordLine(method.codeNoteRecord);

  if (method.baseFrictionEntry) {
    const int n = startWithRecord(kTextBaseFrictionAngle);
    putF(n + 2, 5, 2, WallModel.baseFrictionAngle);
    emit(40);
  }

  writeMethodSentence(method);

  if (method.nationalPartialCode) {
    writeRecordLine(method.code == BearingCode::kOnB4435 ? kTextPartialFactorsAre : kTextDin1054Check);
    startWithRecord(kTextLoadCaseBase);
    putI(17, 3, situation);
    const int t = putRecord(21, kTextLoadCaseBase + situation);
    emit(20 + t);
    if (factorsFlag == 1) writeDinFactors(method);
  } else if (method.eurocode7) {
    writeRecordLine(method.code == BearingCode::kEc7Germany ? kTextEc7Din1054Factors : kTextEc7Factors);
    if (factorsFlag == 1) writeEurocodeFactors(method, situation);
  }
  if (factorsFlag == 1) writeEmptyParagraph();
}
