// The load on the foundation base and the bearing method of the governing
// case: earth resistance in front of the foundation, the resultant in the
// base, and the angles, table corners and factors that entered the
// bearing resistance (DIN 4017, ON B 4432 / 4435-2, Pregl, EN 1997-1).
#include <cmath>
#include <cstdlib>

#include "bearing/bearing_cases.h"
#include "bearing/foundation_load.h"
#include "model/geometry/angle_units.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/geometry_constants.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "report/bearing_report.h"
#include "report/bearing_report_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"

namespace {

using namespace bearingline;

constexpr int kMessageEccentricityNearExit = 7112;

const BearingCaseRecord& rec(int k) { return BearingCases.record[k]; }

bool blank(char c) { return c == ' ' || c == '\0'; }

// Text record n, and "(k)" or "(d)" after one blank when kind is given.
void titleLine(int n, char kind) {
  const int length = startWithRecord(n);
  if (kind == ' ') {
    emit(length);
    return;
  }
  putChar(length + 2, '(');
  putChar(length + 3, kind);
  putChar(length + 4, ')');
  emit(length + 4);
}

// Two values at columns 45 and 57 (F9.d).
void pairLine(int text, float a, float b, int d, bool brace) {
  startWithRecord(text);
  putF(45, 9, d, a);
  putF(57, 9, d, b);
  if (brace) putChar(44, '{');
  emit(66);
}

void writeEarthResistance(const BearingCaseRecord& r, const BearingMethodTraits& method, bool letterBlank) {
  const char kind = letterBlank ? method.earthResistanceKind : ' ';
  titleLine(kTextEarthResistanceInFront, kind);
  pairLine(kTextEarthResistancePoint, r.takenEarthX, r.takenEarthY, 3, false);
  // What the combination took off the design resultant beside it (the
  // sliding check of some methods works out a resistance of its own).
  float H = r.takenEarthDesignH, V = r.takenEarthDesignV;
  if (method.earthResistanceKind == 'k') {
    // Printed as the characteristic earth resistance.
    H = H / PartialFactors.brgPermanentFactor;
    V = V / PartialFactors.brgPermanentFactor;
  }
  // Both components under their head: the vertical one as it acts on the
  // base, 0 where the direction option leaves it out.
  if (CalcParameters.verticalEarthResistanceOn != kYes) V = 0.0f;
  pairLine(kTextEarthResistanceForces, H, V, 3, letterBlank && method.earthResistanceKind == 'd');
  writeEmptyParagraph();
}

// ---- method section --------------------------------------------------------

constexpr int kResultRowWidth = 63;



// The three factors of a row at columns 39, 48 and 57 (F7.3).
void putFactors(float a, float b, float c) {
  putF(39, 7, 3, a);
  putF(48, 7, 3, b);
  putF(57, 7, 3, c);
}

// The four angles of a row at columns 1, 10, 20 and 30 (F6.2, degrees).
void startAngleRow(float a, float b, float c, float d) {
  InstallFolders.reportLine.blank();
  putF(1, 6, 2, a);
  putF(10, 6, 2, b);
  putF(20, 6, 2, c);
  putF(30, 6, 2, d);
}

void textRow(int text, float a, float b, float c) {
  InstallFolders.reportLine.blank();
  putRecord(13, text);
  putFactors(a, b, c);
  emit(kResultRowWidth);
}

float terrainInclination(const BearingCaseRecord& r) { return r.substituteSlopeAngle; }

// The interpolation corners of the factor tables: one row per corner
// (i base inclination, j terrain, k load inclination, l friction angle).
void cornerTable(const BearingCaseRecord& r, bool skipI, bool skipJ, bool skipK, bool skipL) {
  for (int i = 1; i <= 2; ++i) {
    if (i == 2 && skipI) continue;
    for (int j = 1; j <= 2; ++j) {
      if (j == 2 && skipJ) continue;
      for (int k = 1; k <= 2; ++k) {
        if (k == 2 && skipK) continue;
        for (int l = 1; l <= 2; ++l) {
          if (l == 2 && skipL) continue;
          startAngleRow(r.alphaClass[i], r.betaClass[j], r.deltaClass[k], std::fabs(r.phiClass[l]));
          putFactors(r.cornerNb.at(i, j, k, l), r.cornerNd.at(i, j, k, l), r.cornerNc.at(i, j, k, l));
          emit(kResultRowWidth);
        }
      }
    }
  }
  writeEmptyParagraph();
}

void angleRowWithFactors(const BearingCaseRecord& r, float a, float b, float c, bool bracePhi) {
  startAngleRow(radiansToDegrees(r.alpha), radiansToDegrees(terrainInclination(r)), radiansToDegrees(r.loadInclination),
                std::fabs(radiansToDegrees(r.phi)));
  putFactors(a, b, c);
  if (bracePhi) {
    putChar(29, '{');
    putChar(38, '}');
  }
  emit(kResultRowWidth);
}

void writeMethodBody(const BearingCaseRecord& r, const BearingMethodTraits& method) {
  const bool signedLoad = method.negativeLoadInclinationRow;
  const bool signedBase = method.negativeBaseInclinationRow;
  // The table methods list the interpolation corners and then the factors.
  const bool onB4432 = method.factors == BearingFactorForm::kOnB4432Table;
  const bool pregl = method.factors == BearingFactorForm::kPreglTables;
  if (onB4432) {
    cornerTable(r, true, true, r.resultantInclination == 0.0f || r.deltaClass[1] == r.deltaClass[2],
                r.phiClass[1] == r.phiClass[2]);
  } else if (pregl) {
    cornerTable(r, r.alpha == 0.0f, terrainInclination(r) == 0.0f, r.resultantInclination == 0.0f, false);
  } else {
    angleRowWithFactors(r, r.cornerNb.at(1, 1, 1, 1), r.cornerNd.at(1, 1, 1, 1), r.cornerNc.at(1, 1, 1, 1),
                        method.designValuesBraced);
    textRow(kTextShapeFactors, r.sb, r.sd, r.sc);
    if (r.loadInclination > 0.0f || (signedLoad && r.loadInclination < 0.0f))
      textRow(kTextLoadInclinationFactors, r.ib, r.id, r.ic);
    if (terrainInclination(r) > 0.0f) textRow(kTextGroundInclinationFactors, r.gb, r.gd, r.gc);
    if (r.alpha > 0.0f || (signedBase && r.alpha < 0.0f)) textRow(kTextBaseInclinationFactors, r.ab, r.ad, r.ac);
    writeEmptyParagraph();
  }
  if (onB4432 || pregl) {
    writeRecordLine(kTextInterpolatedFactors);
    writeEmptyParagraph();
    angleRowWithFactors(r, r.Nb, r.Nd, r.Nc, false);
    textRow(kTextShapeFactors, r.sb, r.sd, r.sc);
    if (onB4432 && terrainInclination(r) > 0.0f) textRow(kTextGroundInclinationFactors, r.gb, r.gd, r.gc);
    writeEmptyParagraph();
  }
}

}  // namespace

void writeBearingResultReport(const int& printFlag, const char& letter, int& caseIndex) {
  // The caller reads the governing record also when nothing is written.
  getGoverningCaseIndex(caseIndex);
  if (CalcOptions.bearingCheckOn == kNo) return;
  if (printFlag == 1) {
    RegistryFolders.pendingValueKind = letter;
    writeSubsectionHeading(kTextBaseLoadHeading);
  }
  const BearingCaseRecord& r = rec(caseIndex);
  const BearingMethodTraits& method = chosenBearingMethod();
  const bool letterBlank = blank(letter);

  if (r.eccentricity < 0.0f && -2.0f * r.eccentricity > 0.5f * (r.baseLeftX - r.xP))
    reportMessage(kMessageEccentricityNearExit);

  const bool earthResistance = CalcParameters.earthResistanceFactor > 0.0f && CalcOptions.earthResistance > 1;
  if (earthResistance) writeEarthResistance(r, method, letterBlank);

  // The note that the resultant holds the earth resistance stands only where
  // an earth resistance was added to it.
  if (method.designActionsOnBase && earthResistance && r.takenEarthDesignH > 0.0f) {
    writeRecordLine(kTextResultantWithResistance);
    writeEmptyParagraph();
  }

  titleLine(kTextBaseResultantTitle, letterBlank ? (method.factorsOnActions ? 'd' : 'k') : ' ');
  pairLine(kTextEarthResistancePoint, r.finalCharX, r.finalCharY, 3, false);
  pairLine(kTextBaseResultantForces, r.finalDesignH, r.finalDesignV, 2, letterBlank && method.partialFactors);
  writeEmptyParagraph();

  // The EC 7 methods of the Austrian annex list the characteristic load too.
  if (method.code == BearingCode::kEc7Austria) {
    titleLine(kTextBaseResultantTitle, letterBlank ? 'k' : ' ');
    pairLine(kTextEarthResistancePoint, r.finalCharX, r.finalCharY, 3, false);
    pairLine(kTextBaseResultantForces, r.finalCharH, r.finalCharV, 2, false);
    writeEmptyParagraph();
  }

  if (r.surchargeQ0 > 0.0f) {
    startWithRecord(kTextSurchargeBesideBase);
    putF(45, 9, 2, r.surchargeQ0);
    emit(66);
    writeEmptyParagraph();
  }
}

void writeBearingMethodReport(const int& printFlag, const int& caseIndex, const char& letter) {
  if (caseIndex < 1 || caseIndex > kBearingCaseCount) return;
  const BearingCaseRecord& r = rec(caseIndex);
  const BearingMethodTraits& method = chosenBearingMethod();
  if (printFlag == 1 && method.number != 0) {
    RegistryFolders.pendingValueKind = letter;
    writeSubsectionHeading(method.methodHeadingRecord);
    if (method.factors == BearingFactorForm::kOnB4435) {
      writeRecordLine(kTextAustrianFactorsFirst);
      writeRecordLine(kTextAustrianFactorsSecond);
      writeEmptyParagraph();
    }
    writeTextsWithRule(method.columnHeadsRecord, 1);
    writeMethodBody(r, method);
  }
  if (r.averagingFlag == 1) {
    writeRecordLine(kTextAveragedSoilFirst);
    writeRecordLine(kTextAveragedSoilSecond);
    writeEmptyParagraph();
  }
}
