// Written by tools/record_fields.py from the record headers: do not edit
// by hand (run the script again when a record changes; the frame's
// registry test fails until then).
#include "model/records/frame_registry.h"

#include <cstddef>

#include "bearing/records/bearing_records.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

extern const FieldLayout kLayoutOfBearingCaseRecord;
extern const FieldLayout kLayoutOfBaseForce;
extern const FieldLayout kLayoutOfFactorCorners;
extern const FieldLayout kLayoutOfGroundCopy;
extern const FieldLayout kLayoutOfElementJointChecksRecord;
extern const FieldLayout kLayoutOfBearingCaseRecords;
extern const FieldLayout kLayoutOfBearingCheckWorkRecord;
extern const FieldLayout kLayoutOfBearingWorkRecord;
extern const FieldLayout kLayoutOfLoadSegmentsRecord;
extern const FieldLayout kLayoutOfFoundationLoadRecord;
extern const FieldLayout kLayoutOfFoundationBaseRecord;

static const RecordField kFieldsOfBearingCaseRecord[] = {
    {"combinationCount", offsetof(BearingCaseRecord, combinationCount), sizeof(BearingCaseRecord::combinationCount), elementBytesOf<decltype(BearingCaseRecord::combinationCount)>(), holdsFloatsOf<decltype(BearingCaseRecord::combinationCount)>(), kNoIndex, nullptr},
    {"storedFlag", offsetof(BearingCaseRecord, storedFlag), sizeof(BearingCaseRecord::storedFlag), elementBytesOf<decltype(BearingCaseRecord::storedFlag)>(), holdsFloatsOf<decltype(BearingCaseRecord::storedFlag)>(), kNoIndex, nullptr},
    {"secondFlag", offsetof(BearingCaseRecord, secondFlag), sizeof(BearingCaseRecord::secondFlag), elementBytesOf<decltype(BearingCaseRecord::secondFlag)>(), holdsFloatsOf<decltype(BearingCaseRecord::secondFlag)>(), kNoIndex, nullptr},
    {"earthH", offsetof(BearingCaseRecord, earthH), sizeof(BearingCaseRecord::earthH), elementBytesOf<decltype(BearingCaseRecord::earthH)>(), holdsFloatsOf<decltype(BearingCaseRecord::earthH)>(), kNoIndex, nullptr},
    {"earthV", offsetof(BearingCaseRecord, earthV), sizeof(BearingCaseRecord::earthV), elementBytesOf<decltype(BearingCaseRecord::earthV)>(), holdsFloatsOf<decltype(BearingCaseRecord::earthV)>(), kNoIndex, nullptr},
    {"earthDesignH", offsetof(BearingCaseRecord, earthDesignH), sizeof(BearingCaseRecord::earthDesignH), elementBytesOf<decltype(BearingCaseRecord::earthDesignH)>(), holdsFloatsOf<decltype(BearingCaseRecord::earthDesignH)>(), kNoIndex, nullptr},
    {"earthDesignV", offsetof(BearingCaseRecord, earthDesignV), sizeof(BearingCaseRecord::earthDesignV), elementBytesOf<decltype(BearingCaseRecord::earthDesignV)>(), holdsFloatsOf<decltype(BearingCaseRecord::earthDesignV)>(), kNoIndex, nullptr},
    {"earthX", offsetof(BearingCaseRecord, earthX), sizeof(BearingCaseRecord::earthX), elementBytesOf<decltype(BearingCaseRecord::earthX)>(), holdsFloatsOf<decltype(BearingCaseRecord::earthX)>(), kNoIndex, nullptr},
    {"earthY", offsetof(BearingCaseRecord, earthY), sizeof(BearingCaseRecord::earthY), elementBytesOf<decltype(BearingCaseRecord::earthY)>(), holdsFloatsOf<decltype(BearingCaseRecord::earthY)>(), kNoIndex, nullptr},
    {"resistanceA", offsetof(BearingCaseRecord, resistanceA), sizeof(BearingCaseRecord::resistanceA), elementBytesOf<decltype(BearingCaseRecord::resistanceA)>(), holdsFloatsOf<decltype(BearingCaseRecord::resistanceA)>(), 1, nullptr},
    {"resistanceB", offsetof(BearingCaseRecord, resistanceB), sizeof(BearingCaseRecord::resistanceB), elementBytesOf<decltype(BearingCaseRecord::resistanceB)>(), holdsFloatsOf<decltype(BearingCaseRecord::resistanceB)>(), 1, nullptr},
    {"finalCharX", offsetof(BearingCaseRecord, finalCharX), sizeof(BearingCaseRecord::finalCharX), elementBytesOf<decltype(BearingCaseRecord::finalCharX)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalCharX)>(), kNoIndex, nullptr},
    {"finalCharY", offsetof(BearingCaseRecord, finalCharY), sizeof(BearingCaseRecord::finalCharY), elementBytesOf<decltype(BearingCaseRecord::finalCharY)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalCharY)>(), kNoIndex, nullptr},
    {"finalCharH", offsetof(BearingCaseRecord, finalCharH), sizeof(BearingCaseRecord::finalCharH), elementBytesOf<decltype(BearingCaseRecord::finalCharH)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalCharH)>(), kNoIndex, nullptr},
    {"finalCharV", offsetof(BearingCaseRecord, finalCharV), sizeof(BearingCaseRecord::finalCharV), elementBytesOf<decltype(BearingCaseRecord::finalCharV)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalCharV)>(), kNoIndex, nullptr},
    {"finalDesignX", offsetof(BearingCaseRecord, finalDesignX), sizeof(BearingCaseRecord::finalDesignX), elementBytesOf<decltype(BearingCaseRecord::finalDesignX)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalDesignX)>(), kNoIndex, nullptr},
    {"finalDesignY", offsetof(BearingCaseRecord, finalDesignY), sizeof(BearingCaseRecord::finalDesignY), elementBytesOf<decltype(BearingCaseRecord::finalDesignY)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalDesignY)>(), kNoIndex, nullptr},
    {"finalDesignH", offsetof(BearingCaseRecord, finalDesignH), sizeof(BearingCaseRecord::finalDesignH), elementBytesOf<decltype(BearingCaseRecord::finalDesignH)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalDesignH)>(), kNoIndex, nullptr},
    {"finalDesignV", offsetof(BearingCaseRecord, finalDesignV), sizeof(BearingCaseRecord::finalDesignV), elementBytesOf<decltype(BearingCaseRecord::finalDesignV)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalDesignV)>(), kNoIndex, nullptr},
    {"finalCharT", offsetof(BearingCaseRecord, finalCharT), sizeof(BearingCaseRecord::finalCharT), elementBytesOf<decltype(BearingCaseRecord::finalCharT)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalCharT)>(), kNoIndex, nullptr},
    {"finalCharN", offsetof(BearingCaseRecord, finalCharN), sizeof(BearingCaseRecord::finalCharN), elementBytesOf<decltype(BearingCaseRecord::finalCharN)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalCharN)>(), kNoIndex, nullptr},
    {"designTangentialBeforeEarth", offsetof(BearingCaseRecord, designTangentialBeforeEarth), sizeof(BearingCaseRecord::designTangentialBeforeEarth), elementBytesOf<decltype(BearingCaseRecord::designTangentialBeforeEarth)>(), holdsFloatsOf<decltype(BearingCaseRecord::designTangentialBeforeEarth)>(), kNoIndex, nullptr},
    {"dropFlag", offsetof(BearingCaseRecord, dropFlag), sizeof(BearingCaseRecord::dropFlag), elementBytesOf<decltype(BearingCaseRecord::dropFlag)>(), holdsFloatsOf<decltype(BearingCaseRecord::dropFlag)>(), kNoIndex, nullptr},
    {"baseLeftX", offsetof(BearingCaseRecord, baseLeftX), sizeof(BearingCaseRecord::baseLeftX), elementBytesOf<decltype(BearingCaseRecord::baseLeftX)>(), holdsFloatsOf<decltype(BearingCaseRecord::baseLeftX)>(), kNoIndex, nullptr},
    {"baseLeftY", offsetof(BearingCaseRecord, baseLeftY), sizeof(BearingCaseRecord::baseLeftY), elementBytesOf<decltype(BearingCaseRecord::baseLeftY)>(), holdsFloatsOf<decltype(BearingCaseRecord::baseLeftY)>(), kNoIndex, nullptr},
    {"baseRightX", offsetof(BearingCaseRecord, baseRightX), sizeof(BearingCaseRecord::baseRightX), elementBytesOf<decltype(BearingCaseRecord::baseRightX)>(), holdsFloatsOf<decltype(BearingCaseRecord::baseRightX)>(), kNoIndex, nullptr},
    {"baseRightY", offsetof(BearingCaseRecord, baseRightY), sizeof(BearingCaseRecord::baseRightY), elementBytesOf<decltype(BearingCaseRecord::baseRightY)>(), holdsFloatsOf<decltype(BearingCaseRecord::baseRightY)>(), kNoIndex, nullptr},
    {"baseLength", offsetof(BearingCaseRecord, baseLength), sizeof(BearingCaseRecord::baseLength), elementBytesOf<decltype(BearingCaseRecord::baseLength)>(), holdsFloatsOf<decltype(BearingCaseRecord::baseLength)>(), kNoIndex, nullptr},
    {"effectiveWidth", offsetof(BearingCaseRecord, effectiveWidth), sizeof(BearingCaseRecord::effectiveWidth), elementBytesOf<decltype(BearingCaseRecord::effectiveWidth)>(), holdsFloatsOf<decltype(BearingCaseRecord::effectiveWidth)>(), kNoIndex, nullptr},
    {"effectiveArea", offsetof(BearingCaseRecord, effectiveArea), sizeof(BearingCaseRecord::effectiveArea), elementBytesOf<decltype(BearingCaseRecord::effectiveArea)>(), holdsFloatsOf<decltype(BearingCaseRecord::effectiveArea)>(), kNoIndex, nullptr},
    {"alpha", offsetof(BearingCaseRecord, alpha), sizeof(BearingCaseRecord::alpha), elementBytesOf<decltype(BearingCaseRecord::alpha)>(), holdsFloatsOf<decltype(BearingCaseRecord::alpha)>(), kNoIndex, nullptr},
    {"substituteSlopeAngle", offsetof(BearingCaseRecord, substituteSlopeAngle), sizeof(BearingCaseRecord::substituteSlopeAngle), elementBytesOf<decltype(BearingCaseRecord::substituteSlopeAngle)>(), holdsFloatsOf<decltype(BearingCaseRecord::substituteSlopeAngle)>(), kNoIndex, nullptr},
    {"resultantInclination", offsetof(BearingCaseRecord, resultantInclination), sizeof(BearingCaseRecord::resultantInclination), elementBytesOf<decltype(BearingCaseRecord::resultantInclination)>(), holdsFloatsOf<decltype(BearingCaseRecord::resultantInclination)>(), kNoIndex, nullptr},
    {"loadInclination", offsetof(BearingCaseRecord, loadInclination), sizeof(BearingCaseRecord::loadInclination), elementBytesOf<decltype(BearingCaseRecord::loadInclination)>(), holdsFloatsOf<decltype(BearingCaseRecord::loadInclination)>(), kNoIndex, nullptr},
    {"xW", offsetof(BearingCaseRecord, xW), sizeof(BearingCaseRecord::xW), elementBytesOf<decltype(BearingCaseRecord::xW)>(), holdsFloatsOf<decltype(BearingCaseRecord::xW)>(), kNoIndex, nullptr},
    {"yW", offsetof(BearingCaseRecord, yW), sizeof(BearingCaseRecord::yW), elementBytesOf<decltype(BearingCaseRecord::yW)>(), holdsFloatsOf<decltype(BearingCaseRecord::yW)>(), kNoIndex, nullptr},
    {"bodyCount", offsetof(BearingCaseRecord, bodyCount), sizeof(BearingCaseRecord::bodyCount), elementBytesOf<decltype(BearingCaseRecord::bodyCount)>(), holdsFloatsOf<decltype(BearingCaseRecord::bodyCount)>(), kNoIndex, nullptr},
    {"bodyX", offsetof(BearingCaseRecord, bodyX), sizeof(BearingCaseRecord::bodyX), elementBytesOf<decltype(BearingCaseRecord::bodyX)>(), holdsFloatsOf<decltype(BearingCaseRecord::bodyX)>(), 1, nullptr},
    {"bodyY", offsetof(BearingCaseRecord, bodyY), sizeof(BearingCaseRecord::bodyY), elementBytesOf<decltype(BearingCaseRecord::bodyY)>(), holdsFloatsOf<decltype(BearingCaseRecord::bodyY)>(), 1, nullptr},
    {"xP", offsetof(BearingCaseRecord, xP), sizeof(BearingCaseRecord::xP), elementBytesOf<decltype(BearingCaseRecord::xP)>(), holdsFloatsOf<decltype(BearingCaseRecord::xP)>(), kNoIndex, nullptr},
    {"yP", offsetof(BearingCaseRecord, yP), sizeof(BearingCaseRecord::yP), elementBytesOf<decltype(BearingCaseRecord::yP)>(), holdsFloatsOf<decltype(BearingCaseRecord::yP)>(), kNoIndex, nullptr},
    {"surchargeQ0", offsetof(BearingCaseRecord, surchargeQ0), sizeof(BearingCaseRecord::surchargeQ0), elementBytesOf<decltype(BearingCaseRecord::surchargeQ0)>(), holdsFloatsOf<decltype(BearingCaseRecord::surchargeQ0)>(), kNoIndex, nullptr},
    {"failureGround", offsetof(BearingCaseRecord, failureGround), sizeof(BearingCaseRecord::failureGround), elementBytesOf<decltype(BearingCaseRecord::failureGround)>(), holdsFloatsOf<decltype(BearingCaseRecord::failureGround)>(), kNoIndex, &kLayoutOfGroundCopy},
    {"substituteGround", offsetof(BearingCaseRecord, substituteGround), sizeof(BearingCaseRecord::substituteGround), elementBytesOf<decltype(BearingCaseRecord::substituteGround)>(), holdsFloatsOf<decltype(BearingCaseRecord::substituteGround)>(), kNoIndex, &kLayoutOfGroundCopy},
    {"averagingFlag", offsetof(BearingCaseRecord, averagingFlag), sizeof(BearingCaseRecord::averagingFlag), elementBytesOf<decltype(BearingCaseRecord::averagingFlag)>(), holdsFloatsOf<decltype(BearingCaseRecord::averagingFlag)>(), kNoIndex, nullptr},
    {"gamma", offsetof(BearingCaseRecord, gamma), sizeof(BearingCaseRecord::gamma), elementBytesOf<decltype(BearingCaseRecord::gamma)>(), holdsFloatsOf<decltype(BearingCaseRecord::gamma)>(), kNoIndex, nullptr},
    {"c", offsetof(BearingCaseRecord, c), sizeof(BearingCaseRecord::c), elementBytesOf<decltype(BearingCaseRecord::c)>(), holdsFloatsOf<decltype(BearingCaseRecord::c)>(), kNoIndex, nullptr},
    {"phi", offsetof(BearingCaseRecord, phi), sizeof(BearingCaseRecord::phi), elementBytesOf<decltype(BearingCaseRecord::phi)>(), holdsFloatsOf<decltype(BearingCaseRecord::phi)>(), kNoIndex, nullptr},
    {"Nd", offsetof(BearingCaseRecord, Nd), sizeof(BearingCaseRecord::Nd), elementBytesOf<decltype(BearingCaseRecord::Nd)>(), holdsFloatsOf<decltype(BearingCaseRecord::Nd)>(), kNoIndex, nullptr},
    {"Nc", offsetof(BearingCaseRecord, Nc), sizeof(BearingCaseRecord::Nc), elementBytesOf<decltype(BearingCaseRecord::Nc)>(), holdsFloatsOf<decltype(BearingCaseRecord::Nc)>(), kNoIndex, nullptr},
    {"Nb", offsetof(BearingCaseRecord, Nb), sizeof(BearingCaseRecord::Nb), elementBytesOf<decltype(BearingCaseRecord::Nb)>(), holdsFloatsOf<decltype(BearingCaseRecord::Nb)>(), kNoIndex, nullptr},
    {"sd", offsetof(BearingCaseRecord, sd), sizeof(BearingCaseRecord::sd), elementBytesOf<decltype(BearingCaseRecord::sd)>(), holdsFloatsOf<decltype(BearingCaseRecord::sd)>(), kNoIndex, nullptr},
    {"sc", offsetof(BearingCaseRecord, sc), sizeof(BearingCaseRecord::sc), elementBytesOf<decltype(BearingCaseRecord::sc)>(), holdsFloatsOf<decltype(BearingCaseRecord::sc)>(), kNoIndex, nullptr},
    {"sb", offsetof(BearingCaseRecord, sb), sizeof(BearingCaseRecord::sb), elementBytesOf<decltype(BearingCaseRecord::sb)>(), holdsFloatsOf<decltype(BearingCaseRecord::sb)>(), kNoIndex, nullptr},
    {"id", offsetof(BearingCaseRecord, id), sizeof(BearingCaseRecord::id), elementBytesOf<decltype(BearingCaseRecord::id)>(), holdsFloatsOf<decltype(BearingCaseRecord::id)>(), kNoIndex, nullptr},
    {"ic", offsetof(BearingCaseRecord, ic), sizeof(BearingCaseRecord::ic), elementBytesOf<decltype(BearingCaseRecord::ic)>(), holdsFloatsOf<decltype(BearingCaseRecord::ic)>(), kNoIndex, nullptr},
    {"ib", offsetof(BearingCaseRecord, ib), sizeof(BearingCaseRecord::ib), elementBytesOf<decltype(BearingCaseRecord::ib)>(), holdsFloatsOf<decltype(BearingCaseRecord::ib)>(), kNoIndex, nullptr},
    {"gd", offsetof(BearingCaseRecord, gd), sizeof(BearingCaseRecord::gd), elementBytesOf<decltype(BearingCaseRecord::gd)>(), holdsFloatsOf<decltype(BearingCaseRecord::gd)>(), kNoIndex, nullptr},
    {"gc", offsetof(BearingCaseRecord, gc), sizeof(BearingCaseRecord::gc), elementBytesOf<decltype(BearingCaseRecord::gc)>(), holdsFloatsOf<decltype(BearingCaseRecord::gc)>(), kNoIndex, nullptr},
    {"gb", offsetof(BearingCaseRecord, gb), sizeof(BearingCaseRecord::gb), elementBytesOf<decltype(BearingCaseRecord::gb)>(), holdsFloatsOf<decltype(BearingCaseRecord::gb)>(), kNoIndex, nullptr},
    {"ad", offsetof(BearingCaseRecord, ad), sizeof(BearingCaseRecord::ad), elementBytesOf<decltype(BearingCaseRecord::ad)>(), holdsFloatsOf<decltype(BearingCaseRecord::ad)>(), kNoIndex, nullptr},
    {"ac", offsetof(BearingCaseRecord, ac), sizeof(BearingCaseRecord::ac), elementBytesOf<decltype(BearingCaseRecord::ac)>(), holdsFloatsOf<decltype(BearingCaseRecord::ac)>(), kNoIndex, nullptr},
    {"ab", offsetof(BearingCaseRecord, ab), sizeof(BearingCaseRecord::ab), elementBytesOf<decltype(BearingCaseRecord::ab)>(), holdsFloatsOf<decltype(BearingCaseRecord::ab)>(), kNoIndex, nullptr},
    {"alphaClass", offsetof(BearingCaseRecord, alphaClass), sizeof(BearingCaseRecord::alphaClass), elementBytesOf<decltype(BearingCaseRecord::alphaClass)>(), holdsFloatsOf<decltype(BearingCaseRecord::alphaClass)>(), 1, nullptr},
    {"betaClass", offsetof(BearingCaseRecord, betaClass), sizeof(BearingCaseRecord::betaClass), elementBytesOf<decltype(BearingCaseRecord::betaClass)>(), holdsFloatsOf<decltype(BearingCaseRecord::betaClass)>(), 1, nullptr},
    {"deltaClass", offsetof(BearingCaseRecord, deltaClass), sizeof(BearingCaseRecord::deltaClass), elementBytesOf<decltype(BearingCaseRecord::deltaClass)>(), holdsFloatsOf<decltype(BearingCaseRecord::deltaClass)>(), 1, nullptr},
    {"phiClass", offsetof(BearingCaseRecord, phiClass), sizeof(BearingCaseRecord::phiClass), elementBytesOf<decltype(BearingCaseRecord::phiClass)>(), holdsFloatsOf<decltype(BearingCaseRecord::phiClass)>(), 1, nullptr},
    {"cornerNd", offsetof(BearingCaseRecord, cornerNd), sizeof(BearingCaseRecord::cornerNd), elementBytesOf<decltype(BearingCaseRecord::cornerNd)>(), holdsFloatsOf<decltype(BearingCaseRecord::cornerNd)>(), kNoIndex, &kLayoutOfFactorCorners},
    {"cornerNc", offsetof(BearingCaseRecord, cornerNc), sizeof(BearingCaseRecord::cornerNc), elementBytesOf<decltype(BearingCaseRecord::cornerNc)>(), holdsFloatsOf<decltype(BearingCaseRecord::cornerNc)>(), kNoIndex, &kLayoutOfFactorCorners},
    {"cornerNb", offsetof(BearingCaseRecord, cornerNb), sizeof(BearingCaseRecord::cornerNb), elementBytesOf<decltype(BearingCaseRecord::cornerNb)>(), holdsFloatsOf<decltype(BearingCaseRecord::cornerNb)>(), kNoIndex, &kLayoutOfFactorCorners},
    {"exitLength", offsetof(BearingCaseRecord, exitLength), sizeof(BearingCaseRecord::exitLength), elementBytesOf<decltype(BearingCaseRecord::exitLength)>(), holdsFloatsOf<decltype(BearingCaseRecord::exitLength)>(), kNoIndex, nullptr},
    {"bodyDepth", offsetof(BearingCaseRecord, bodyDepth), sizeof(BearingCaseRecord::bodyDepth), elementBytesOf<decltype(BearingCaseRecord::bodyDepth)>(), holdsFloatsOf<decltype(BearingCaseRecord::bodyDepth)>(), kNoIndex, nullptr},
    {"surchargeSoil", offsetof(BearingCaseRecord, surchargeSoil), sizeof(BearingCaseRecord::surchargeSoil), elementBytesOf<decltype(BearingCaseRecord::surchargeSoil)>(), holdsFloatsOf<decltype(BearingCaseRecord::surchargeSoil)>(), kNoIndex, nullptr},
    {"surchargeDepth", offsetof(BearingCaseRecord, surchargeDepth), sizeof(BearingCaseRecord::surchargeDepth), elementBytesOf<decltype(BearingCaseRecord::surchargeDepth)>(), holdsFloatsOf<decltype(BearingCaseRecord::surchargeDepth)>(), kNoIndex, nullptr},
    {"sigma", offsetof(BearingCaseRecord, sigma), sizeof(BearingCaseRecord::sigma), elementBytesOf<decltype(BearingCaseRecord::sigma)>(), holdsFloatsOf<decltype(BearingCaseRecord::sigma)>(), kNoIndex, nullptr},
    {"governingH", offsetof(BearingCaseRecord, governingH), sizeof(BearingCaseRecord::governingH), elementBytesOf<decltype(BearingCaseRecord::governingH)>(), holdsFloatsOf<decltype(BearingCaseRecord::governingH)>(), kNoIndex, nullptr},
    {"governingV", offsetof(BearingCaseRecord, governingV), sizeof(BearingCaseRecord::governingV), elementBytesOf<decltype(BearingCaseRecord::governingV)>(), holdsFloatsOf<decltype(BearingCaseRecord::governingV)>(), kNoIndex, nullptr},
    {"resistance", offsetof(BearingCaseRecord, resistance), sizeof(BearingCaseRecord::resistance), elementBytesOf<decltype(BearingCaseRecord::resistance)>(), holdsFloatsOf<decltype(BearingCaseRecord::resistance)>(), kNoIndex, nullptr},
    {"designResistance", offsetof(BearingCaseRecord, designResistance), sizeof(BearingCaseRecord::designResistance), elementBytesOf<decltype(BearingCaseRecord::designResistance)>(), holdsFloatsOf<decltype(BearingCaseRecord::designResistance)>(), kNoIndex, nullptr},
    {"finalDesignT", offsetof(BearingCaseRecord, finalDesignT), sizeof(BearingCaseRecord::finalDesignT), elementBytesOf<decltype(BearingCaseRecord::finalDesignT)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalDesignT)>(), kNoIndex, nullptr},
    {"finalDesignN", offsetof(BearingCaseRecord, finalDesignN), sizeof(BearingCaseRecord::finalDesignN), elementBytesOf<decltype(BearingCaseRecord::finalDesignN)>(), holdsFloatsOf<decltype(BearingCaseRecord::finalDesignN)>(), kNoIndex, nullptr},
    {"bearingValue", offsetof(BearingCaseRecord, bearingValue), sizeof(BearingCaseRecord::bearingValue), elementBytesOf<decltype(BearingCaseRecord::bearingValue)>(), holdsFloatsOf<decltype(BearingCaseRecord::bearingValue)>(), kNoIndex, nullptr},
    {"utilisation", offsetof(BearingCaseRecord, utilisation), sizeof(BearingCaseRecord::utilisation), elementBytesOf<decltype(BearingCaseRecord::utilisation)>(), holdsFloatsOf<decltype(BearingCaseRecord::utilisation)>(), kNoIndex, nullptr},
    {"combinationIndex", offsetof(BearingCaseRecord, combinationIndex), sizeof(BearingCaseRecord::combinationIndex), elementBytesOf<decltype(BearingCaseRecord::combinationIndex)>(), holdsFloatsOf<decltype(BearingCaseRecord::combinationIndex)>(), kNoIndex, nullptr},
    {"variant", offsetof(BearingCaseRecord, variant), sizeof(BearingCaseRecord::variant), elementBytesOf<decltype(BearingCaseRecord::variant)>(), holdsFloatsOf<decltype(BearingCaseRecord::variant)>(), kNoIndex, nullptr},
    {"S1", offsetof(BearingCaseRecord, S1), sizeof(BearingCaseRecord::S1), elementBytesOf<decltype(BearingCaseRecord::S1)>(), holdsFloatsOf<decltype(BearingCaseRecord::S1)>(), kNoIndex, nullptr},
    {"S2", offsetof(BearingCaseRecord, S2), sizeof(BearingCaseRecord::S2), elementBytesOf<decltype(BearingCaseRecord::S2)>(), holdsFloatsOf<decltype(BearingCaseRecord::S2)>(), kNoIndex, nullptr},
    {"M1", offsetof(BearingCaseRecord, M1), sizeof(BearingCaseRecord::M1), elementBytesOf<decltype(BearingCaseRecord::M1)>(), holdsFloatsOf<decltype(BearingCaseRecord::M1)>(), kNoIndex, nullptr},
    {"M2", offsetof(BearingCaseRecord, M2), sizeof(BearingCaseRecord::M2), elementBytesOf<decltype(BearingCaseRecord::M2)>(), holdsFloatsOf<decltype(BearingCaseRecord::M2)>(), kNoIndex, nullptr},
    {"S3", offsetof(BearingCaseRecord, S3), sizeof(BearingCaseRecord::S3), elementBytesOf<decltype(BearingCaseRecord::S3)>(), holdsFloatsOf<decltype(BearingCaseRecord::S3)>(), kNoIndex, nullptr},
    {"S4", offsetof(BearingCaseRecord, S4), sizeof(BearingCaseRecord::S4), elementBytesOf<decltype(BearingCaseRecord::S4)>(), holdsFloatsOf<decltype(BearingCaseRecord::S4)>(), kNoIndex, nullptr},
    {"S5", offsetof(BearingCaseRecord, S5), sizeof(BearingCaseRecord::S5), elementBytesOf<decltype(BearingCaseRecord::S5)>(), holdsFloatsOf<decltype(BearingCaseRecord::S5)>(), kNoIndex, nullptr},
    {"S6", offsetof(BearingCaseRecord, S6), sizeof(BearingCaseRecord::S6), elementBytesOf<decltype(BearingCaseRecord::S6)>(), holdsFloatsOf<decltype(BearingCaseRecord::S6)>(), kNoIndex, nullptr},
    {"eccentricityClass", offsetof(BearingCaseRecord, eccentricityClass), sizeof(BearingCaseRecord::eccentricityClass), elementBytesOf<decltype(BearingCaseRecord::eccentricityClass)>(), holdsFloatsOf<decltype(BearingCaseRecord::eccentricityClass)>(), kNoIndex, nullptr},
    {"S7", offsetof(BearingCaseRecord, S7), sizeof(BearingCaseRecord::S7), elementBytesOf<decltype(BearingCaseRecord::S7)>(), holdsFloatsOf<decltype(BearingCaseRecord::S7)>(), kNoIndex, nullptr},
    {"M3", offsetof(BearingCaseRecord, M3), sizeof(BearingCaseRecord::M3), elementBytesOf<decltype(BearingCaseRecord::M3)>(), holdsFloatsOf<decltype(BearingCaseRecord::M3)>(), kNoIndex, nullptr},
    {"M4", offsetof(BearingCaseRecord, M4), sizeof(BearingCaseRecord::M4), elementBytesOf<decltype(BearingCaseRecord::M4)>(), holdsFloatsOf<decltype(BearingCaseRecord::M4)>(), kNoIndex, nullptr},
    {"M5", offsetof(BearingCaseRecord, M5), sizeof(BearingCaseRecord::M5), elementBytesOf<decltype(BearingCaseRecord::M5)>(), holdsFloatsOf<decltype(BearingCaseRecord::M5)>(), kNoIndex, nullptr},
    {"M6", offsetof(BearingCaseRecord, M6), sizeof(BearingCaseRecord::M6), elementBytesOf<decltype(BearingCaseRecord::M6)>(), holdsFloatsOf<decltype(BearingCaseRecord::M6)>(), kNoIndex, nullptr},
    {"eccentricity", offsetof(BearingCaseRecord, eccentricity), sizeof(BearingCaseRecord::eccentricity), elementBytesOf<decltype(BearingCaseRecord::eccentricity)>(), holdsFloatsOf<decltype(BearingCaseRecord::eccentricity)>(), kNoIndex, nullptr},
    {"eccentricityCombination", offsetof(BearingCaseRecord, eccentricityCombination), sizeof(BearingCaseRecord::eccentricityCombination), elementBytesOf<decltype(BearingCaseRecord::eccentricityCombination)>(), holdsFloatsOf<decltype(BearingCaseRecord::eccentricityCombination)>(), kNoIndex, nullptr},
    {"notedCombination", offsetof(BearingCaseRecord, notedCombination), sizeof(BearingCaseRecord::notedCombination), elementBytesOf<decltype(BearingCaseRecord::notedCombination)>(), holdsFloatsOf<decltype(BearingCaseRecord::notedCombination)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfBearingCaseRecord{"BearingCaseRecord", sizeof(BearingCaseRecord), kFieldsOfBearingCaseRecord, std::size(kFieldsOfBearingCaseRecord)};

static const RecordField kFieldsOfBaseForce[] = {
    {"x", offsetof(BaseForce, x), sizeof(BaseForce::x), elementBytesOf<decltype(BaseForce::x)>(), holdsFloatsOf<decltype(BaseForce::x)>(), kNoIndex, nullptr},
    {"y", offsetof(BaseForce, y), sizeof(BaseForce::y), elementBytesOf<decltype(BaseForce::y)>(), holdsFloatsOf<decltype(BaseForce::y)>(), kNoIndex, nullptr},
    {"H", offsetof(BaseForce, H), sizeof(BaseForce::H), elementBytesOf<decltype(BaseForce::H)>(), holdsFloatsOf<decltype(BaseForce::H)>(), kNoIndex, nullptr},
    {"V", offsetof(BaseForce, V), sizeof(BaseForce::V), elementBytesOf<decltype(BaseForce::V)>(), holdsFloatsOf<decltype(BaseForce::V)>(), kNoIndex, nullptr},
    {"T", offsetof(BaseForce, T), sizeof(BaseForce::T), elementBytesOf<decltype(BaseForce::T)>(), holdsFloatsOf<decltype(BaseForce::T)>(), kNoIndex, nullptr},
    {"N", offsetof(BaseForce, N), sizeof(BaseForce::N), elementBytesOf<decltype(BaseForce::N)>(), holdsFloatsOf<decltype(BaseForce::N)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfBaseForce{"BaseForce", sizeof(BaseForce), kFieldsOfBaseForce, std::size(kFieldsOfBaseForce)};

static const RecordField kFieldsOfFactorCorners[] = {
    {"v", offsetof(FactorCorners, v), sizeof(FactorCorners::v), elementBytesOf<decltype(FactorCorners::v)>(), holdsFloatsOf<decltype(FactorCorners::v)>(), 1, nullptr},
};
const FieldLayout kLayoutOfFactorCorners{"FactorCorners", sizeof(FactorCorners), kFieldsOfFactorCorners, std::size(kFieldsOfFactorCorners)};

static const RecordField kFieldsOfGroundCopy[] = {
    {"count", offsetof(GroundCopy, count), sizeof(GroundCopy::count), elementBytesOf<decltype(GroundCopy::count)>(), holdsFloatsOf<decltype(GroundCopy::count)>(), kNoIndex, nullptr},
    {"x", offsetof(GroundCopy, x), sizeof(GroundCopy::x), elementBytesOf<decltype(GroundCopy::x)>(), holdsFloatsOf<decltype(GroundCopy::x)>(), 1, nullptr},
    {"y", offsetof(GroundCopy, y), sizeof(GroundCopy::y), elementBytesOf<decltype(GroundCopy::y)>(), holdsFloatsOf<decltype(GroundCopy::y)>(), 1, nullptr},
};
const FieldLayout kLayoutOfGroundCopy{"GroundCopy", sizeof(GroundCopy), kFieldsOfGroundCopy, std::size(kFieldsOfGroundCopy)};

static const RecordField kFieldsOfElementJointChecksRecord[] = {
    {"restoringMoment", offsetof(ElementJointChecksRecord, restoringMoment), sizeof(ElementJointChecksRecord::restoringMoment), elementBytesOf<decltype(ElementJointChecksRecord::restoringMoment)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::restoringMoment)>(), kFlatIndex, nullptr},
    {"overturningMoment", offsetof(ElementJointChecksRecord, overturningMoment), sizeof(ElementJointChecksRecord::overturningMoment), elementBytesOf<decltype(ElementJointChecksRecord::overturningMoment)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::overturningMoment)>(), kFlatIndex, nullptr},
    {"overturningRatio", offsetof(ElementJointChecksRecord, overturningRatio), sizeof(ElementJointChecksRecord::overturningRatio), elementBytesOf<decltype(ElementJointChecksRecord::overturningRatio)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::overturningRatio)>(), kFlatIndex, nullptr},
    {"slidingRatio", offsetof(ElementJointChecksRecord, slidingRatio), sizeof(ElementJointChecksRecord::slidingRatio), elementBytesOf<decltype(ElementJointChecksRecord::slidingRatio)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::slidingRatio)>(), kFlatIndex, nullptr},
    {"slidingResistance", offsetof(ElementJointChecksRecord, slidingResistance), sizeof(ElementJointChecksRecord::slidingResistance), elementBytesOf<decltype(ElementJointChecksRecord::slidingResistance)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::slidingResistance)>(), kFlatIndex, nullptr},
    {"drivingForce", offsetof(ElementJointChecksRecord, drivingForce), sizeof(ElementJointChecksRecord::drivingForce), elementBytesOf<decltype(ElementJointChecksRecord::drivingForce)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::drivingForce)>(), kFlatIndex, nullptr},
    {"overturningComputed", offsetof(ElementJointChecksRecord, overturningComputed), sizeof(ElementJointChecksRecord::overturningComputed), elementBytesOf<decltype(ElementJointChecksRecord::overturningComputed)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::overturningComputed)>(), kFlatIndex, nullptr},
    {"towardsEarth", offsetof(ElementJointChecksRecord, towardsEarth), sizeof(ElementJointChecksRecord::towardsEarth), elementBytesOf<decltype(ElementJointChecksRecord::towardsEarth)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::towardsEarth)>(), kFlatIndex, nullptr},
    {"noSlidingLoad", offsetof(ElementJointChecksRecord, noSlidingLoad), sizeof(ElementJointChecksRecord::noSlidingLoad), elementBytesOf<decltype(ElementJointChecksRecord::noSlidingLoad)>(), holdsFloatsOf<decltype(ElementJointChecksRecord::noSlidingLoad)>(), kFlatIndex, nullptr},
};
const FieldLayout kLayoutOfElementJointChecksRecord{"ElementJointChecksRecord", sizeof(ElementJointChecksRecord), kFieldsOfElementJointChecksRecord, std::size(kFieldsOfElementJointChecksRecord)};

static const RecordField kFieldsOfBearingCaseRecords[] = {
    {"record", offsetof(BearingCaseRecords, record), sizeof(BearingCaseRecords::record), elementBytesOf<decltype(BearingCaseRecords::record)>(), holdsFloatsOf<decltype(BearingCaseRecords::record)>(), 1, &kLayoutOfBearingCaseRecord},
};
const FieldLayout kLayoutOfBearingCaseRecords{"BearingCaseRecords", sizeof(BearingCaseRecords), kFieldsOfBearingCaseRecords, std::size(kFieldsOfBearingCaseRecords)};

static const RecordField kFieldsOfBearingCheckWorkRecord[] = {
    {"combinationCount", offsetof(BearingCheckWorkRecord, combinationCount), sizeof(BearingCheckWorkRecord::combinationCount), elementBytesOf<decltype(BearingCheckWorkRecord::combinationCount)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::combinationCount)>(), kNoIndex, nullptr},
    {"combinationCode", offsetof(BearingCheckWorkRecord, combinationCode), sizeof(BearingCheckWorkRecord::combinationCode), elementBytesOf<decltype(BearingCheckWorkRecord::combinationCode)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::combinationCode)>(), kNoIndex, nullptr},
    {"outsideBaseFlag", offsetof(BearingCheckWorkRecord, outsideBaseFlag), sizeof(BearingCheckWorkRecord::outsideBaseFlag), elementBytesOf<decltype(BearingCheckWorkRecord::outsideBaseFlag)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::outsideBaseFlag)>(), kNoIndex, nullptr},
    {"missedBaseMessage", offsetof(BearingCheckWorkRecord, missedBaseMessage), sizeof(BearingCheckWorkRecord::missedBaseMessage), elementBytesOf<decltype(BearingCheckWorkRecord::missedBaseMessage)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::missedBaseMessage)>(), kNoIndex, nullptr},
    {"resultantInclination", offsetof(BearingCheckWorkRecord, resultantInclination), sizeof(BearingCheckWorkRecord::resultantInclination), elementBytesOf<decltype(BearingCheckWorkRecord::resultantInclination)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::resultantInclination)>(), kNoIndex, nullptr},
    {"characteristic", offsetof(BearingCheckWorkRecord, characteristic), sizeof(BearingCheckWorkRecord::characteristic), elementBytesOf<decltype(BearingCheckWorkRecord::characteristic)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::characteristic)>(), kNoIndex, &kLayoutOfBaseForce},
    {"design", offsetof(BearingCheckWorkRecord, design), sizeof(BearingCheckWorkRecord::design), elementBytesOf<decltype(BearingCheckWorkRecord::design)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::design)>(), kNoIndex, &kLayoutOfBaseForce},
    {"finalCharacteristic", offsetof(BearingCheckWorkRecord, finalCharacteristic), sizeof(BearingCheckWorkRecord::finalCharacteristic), elementBytesOf<decltype(BearingCheckWorkRecord::finalCharacteristic)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::finalCharacteristic)>(), kNoIndex, &kLayoutOfBaseForce},
    {"finalDesign", offsetof(BearingCheckWorkRecord, finalDesign), sizeof(BearingCheckWorkRecord::finalDesign), elementBytesOf<decltype(BearingCheckWorkRecord::finalDesign)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::finalDesign)>(), kNoIndex, &kLayoutOfBaseForce},
    {"designTangentialBeforeEarth", offsetof(BearingCheckWorkRecord, designTangentialBeforeEarth), sizeof(BearingCheckWorkRecord::designTangentialBeforeEarth), elementBytesOf<decltype(BearingCheckWorkRecord::designTangentialBeforeEarth)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::designTangentialBeforeEarth)>(), kNoIndex, nullptr},
    {"earthX", offsetof(BearingCheckWorkRecord, earthX), sizeof(BearingCheckWorkRecord::earthX), elementBytesOf<decltype(BearingCheckWorkRecord::earthX)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::earthX)>(), kNoIndex, nullptr},
    {"earthY", offsetof(BearingCheckWorkRecord, earthY), sizeof(BearingCheckWorkRecord::earthY), elementBytesOf<decltype(BearingCheckWorkRecord::earthY)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::earthY)>(), kNoIndex, nullptr},
    {"earthH", offsetof(BearingCheckWorkRecord, earthH), sizeof(BearingCheckWorkRecord::earthH), elementBytesOf<decltype(BearingCheckWorkRecord::earthH)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::earthH)>(), kNoIndex, nullptr},
    {"earthV", offsetof(BearingCheckWorkRecord, earthV), sizeof(BearingCheckWorkRecord::earthV), elementBytesOf<decltype(BearingCheckWorkRecord::earthV)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::earthV)>(), kNoIndex, nullptr},
    {"earthDesignH", offsetof(BearingCheckWorkRecord, earthDesignH), sizeof(BearingCheckWorkRecord::earthDesignH), elementBytesOf<decltype(BearingCheckWorkRecord::earthDesignH)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::earthDesignH)>(), kNoIndex, nullptr},
    {"earthDesignV", offsetof(BearingCheckWorkRecord, earthDesignV), sizeof(BearingCheckWorkRecord::earthDesignV), elementBytesOf<decltype(BearingCheckWorkRecord::earthDesignV)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::earthDesignV)>(), kNoIndex, nullptr},
    {"groundAtLeftX", offsetof(BearingCheckWorkRecord, groundAtLeftX), sizeof(BearingCheckWorkRecord::groundAtLeftX), elementBytesOf<decltype(BearingCheckWorkRecord::groundAtLeftX)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::groundAtLeftX)>(), kNoIndex, nullptr},
    {"savedLeftX", offsetof(BearingCheckWorkRecord, savedLeftX), sizeof(BearingCheckWorkRecord::savedLeftX), elementBytesOf<decltype(BearingCheckWorkRecord::savedLeftX)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::savedLeftX)>(), kNoIndex, nullptr},
    {"savedLeftY", offsetof(BearingCheckWorkRecord, savedLeftY), sizeof(BearingCheckWorkRecord::savedLeftY), elementBytesOf<decltype(BearingCheckWorkRecord::savedLeftY)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::savedLeftY)>(), kNoIndex, nullptr},
    {"savedRightX", offsetof(BearingCheckWorkRecord, savedRightX), sizeof(BearingCheckWorkRecord::savedRightX), elementBytesOf<decltype(BearingCheckWorkRecord::savedRightX)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::savedRightX)>(), kNoIndex, nullptr},
    {"savedRightY", offsetof(BearingCheckWorkRecord, savedRightY), sizeof(BearingCheckWorkRecord::savedRightY), elementBytesOf<decltype(BearingCheckWorkRecord::savedRightY)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::savedRightY)>(), kNoIndex, nullptr},
    {"sigma", offsetof(BearingCheckWorkRecord, sigma), sizeof(BearingCheckWorkRecord::sigma), elementBytesOf<decltype(BearingCheckWorkRecord::sigma)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::sigma)>(), kNoIndex, nullptr},
    {"resistance", offsetof(BearingCheckWorkRecord, resistance), sizeof(BearingCheckWorkRecord::resistance), elementBytesOf<decltype(BearingCheckWorkRecord::resistance)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::resistance)>(), kNoIndex, nullptr},
    {"designResistance", offsetof(BearingCheckWorkRecord, designResistance), sizeof(BearingCheckWorkRecord::designResistance), elementBytesOf<decltype(BearingCheckWorkRecord::designResistance)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::designResistance)>(), kNoIndex, nullptr},
    {"bearingValue", offsetof(BearingCheckWorkRecord, bearingValue), sizeof(BearingCheckWorkRecord::bearingValue), elementBytesOf<decltype(BearingCheckWorkRecord::bearingValue)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::bearingValue)>(), kNoIndex, nullptr},
    {"resistanceA", offsetof(BearingCheckWorkRecord, resistanceA), sizeof(BearingCheckWorkRecord::resistanceA), elementBytesOf<decltype(BearingCheckWorkRecord::resistanceA)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::resistanceA)>(), 1, nullptr},
    {"resistanceB", offsetof(BearingCheckWorkRecord, resistanceB), sizeof(BearingCheckWorkRecord::resistanceB), elementBytesOf<decltype(BearingCheckWorkRecord::resistanceB)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::resistanceB)>(), 1, nullptr},
    {"resistanceFinite", offsetof(BearingCheckWorkRecord, resistanceFinite), sizeof(BearingCheckWorkRecord::resistanceFinite), elementBytesOf<decltype(BearingCheckWorkRecord::resistanceFinite)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::resistanceFinite)>(), kNoIndex, nullptr},
    {"frictionResistance", offsetof(BearingCheckWorkRecord, frictionResistance), sizeof(BearingCheckWorkRecord::frictionResistance), elementBytesOf<decltype(BearingCheckWorkRecord::frictionResistance)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::frictionResistance)>(), 1, nullptr},
    {"slidingRatio", offsetof(BearingCheckWorkRecord, slidingRatio), sizeof(BearingCheckWorkRecord::slidingRatio), elementBytesOf<decltype(BearingCheckWorkRecord::slidingRatio)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::slidingRatio)>(), 1, nullptr},
    {"eccentricityClass", offsetof(BearingCheckWorkRecord, eccentricityClass), sizeof(BearingCheckWorkRecord::eccentricityClass), elementBytesOf<decltype(BearingCheckWorkRecord::eccentricityClass)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::eccentricityClass)>(), kNoIndex, nullptr},
    {"basePlaneOverturning", offsetof(BearingCheckWorkRecord, basePlaneOverturning), sizeof(BearingCheckWorkRecord::basePlaneOverturning), elementBytesOf<decltype(BearingCheckWorkRecord::basePlaneOverturning)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::basePlaneOverturning)>(), kNoIndex, nullptr},
    {"basePlaneResistance", offsetof(BearingCheckWorkRecord, basePlaneResistance), sizeof(BearingCheckWorkRecord::basePlaneResistance), elementBytesOf<decltype(BearingCheckWorkRecord::basePlaneResistance)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::basePlaneResistance)>(), kNoIndex, nullptr},
    {"basePlaneRatio", offsetof(BearingCheckWorkRecord, basePlaneRatio), sizeof(BearingCheckWorkRecord::basePlaneRatio), elementBytesOf<decltype(BearingCheckWorkRecord::basePlaneRatio)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::basePlaneRatio)>(), kNoIndex, nullptr},
    {"basePlaneTangential", offsetof(BearingCheckWorkRecord, basePlaneTangential), sizeof(BearingCheckWorkRecord::basePlaneTangential), elementBytesOf<decltype(BearingCheckWorkRecord::basePlaneTangential)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::basePlaneTangential)>(), kNoIndex, nullptr},
    {"overturningMoment", offsetof(BearingCheckWorkRecord, overturningMoment), sizeof(BearingCheckWorkRecord::overturningMoment), elementBytesOf<decltype(BearingCheckWorkRecord::overturningMoment)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::overturningMoment)>(), kNoIndex, nullptr},
    {"stabilisingMoment", offsetof(BearingCheckWorkRecord, stabilisingMoment), sizeof(BearingCheckWorkRecord::stabilisingMoment), elementBytesOf<decltype(BearingCheckWorkRecord::stabilisingMoment)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::stabilisingMoment)>(), kNoIndex, nullptr},
    {"slidingTangential", offsetof(BearingCheckWorkRecord, slidingTangential), sizeof(BearingCheckWorkRecord::slidingTangential), elementBytesOf<decltype(BearingCheckWorkRecord::slidingTangential)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::slidingTangential)>(), kNoIndex, nullptr},
    {"eccentricity", offsetof(BearingCheckWorkRecord, eccentricity), sizeof(BearingCheckWorkRecord::eccentricity), elementBytesOf<decltype(BearingCheckWorkRecord::eccentricity)>(), holdsFloatsOf<decltype(BearingCheckWorkRecord::eccentricity)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfBearingCheckWorkRecord{"BearingCheckWorkRecord", sizeof(BearingCheckWorkRecord), kFieldsOfBearingCheckWorkRecord, std::size(kFieldsOfBearingCheckWorkRecord)};

static const RecordField kFieldsOfBearingWorkRecord[] = {
    {"baseLeftX", offsetof(BearingWorkRecord, baseLeftX), sizeof(BearingWorkRecord::baseLeftX), elementBytesOf<decltype(BearingWorkRecord::baseLeftX)>(), holdsFloatsOf<decltype(BearingWorkRecord::baseLeftX)>(), kNoIndex, nullptr},
    {"baseLeftY", offsetof(BearingWorkRecord, baseLeftY), sizeof(BearingWorkRecord::baseLeftY), elementBytesOf<decltype(BearingWorkRecord::baseLeftY)>(), holdsFloatsOf<decltype(BearingWorkRecord::baseLeftY)>(), kNoIndex, nullptr},
    {"baseRightX", offsetof(BearingWorkRecord, baseRightX), sizeof(BearingWorkRecord::baseRightX), elementBytesOf<decltype(BearingWorkRecord::baseRightX)>(), holdsFloatsOf<decltype(BearingWorkRecord::baseRightX)>(), kNoIndex, nullptr},
    {"baseRightY", offsetof(BearingWorkRecord, baseRightY), sizeof(BearingWorkRecord::baseRightY), elementBytesOf<decltype(BearingWorkRecord::baseRightY)>(), holdsFloatsOf<decltype(BearingWorkRecord::baseRightY)>(), kNoIndex, nullptr},
    {"method", offsetof(BearingWorkRecord, method), sizeof(BearingWorkRecord::method), elementBytesOf<decltype(BearingWorkRecord::method)>(), holdsFloatsOf<decltype(BearingWorkRecord::method)>(), kNoIndex, nullptr},
    {"baseFrictionAngle", offsetof(BearingWorkRecord, baseFrictionAngle), sizeof(BearingWorkRecord::baseFrictionAngle), elementBytesOf<decltype(BearingWorkRecord::baseFrictionAngle)>(), holdsFloatsOf<decltype(BearingWorkRecord::baseFrictionAngle)>(), kNoIndex, nullptr},
    {"savedOptionsValid", offsetof(BearingWorkRecord, savedOptionsValid), sizeof(BearingWorkRecord::savedOptionsValid), elementBytesOf<decltype(BearingWorkRecord::savedOptionsValid)>(), holdsFloatsOf<decltype(BearingWorkRecord::savedOptionsValid)>(), kNoIndex, nullptr},
    {"savedOptionWords", offsetof(BearingWorkRecord, savedOptionWords), sizeof(BearingWorkRecord::savedOptionWords), elementBytesOf<decltype(BearingWorkRecord::savedOptionWords)>(), holdsFloatsOf<decltype(BearingWorkRecord::savedOptionWords)>(), 1, nullptr},
    {"newEffectiveWidth", offsetof(BearingWorkRecord, newEffectiveWidth), sizeof(BearingWorkRecord::newEffectiveWidth), elementBytesOf<decltype(BearingWorkRecord::newEffectiveWidth)>(), holdsFloatsOf<decltype(BearingWorkRecord::newEffectiveWidth)>(), kNoIndex, nullptr},
    {"furtherWork", offsetof(BearingWorkRecord, furtherWork), sizeof(BearingWorkRecord::furtherWork), elementBytesOf<decltype(BearingWorkRecord::furtherWork)>(), holdsFloatsOf<decltype(BearingWorkRecord::furtherWork)>(), 1, nullptr},
    {"governingH", offsetof(BearingWorkRecord, governingH), sizeof(BearingWorkRecord::governingH), elementBytesOf<decltype(BearingWorkRecord::governingH)>(), holdsFloatsOf<decltype(BearingWorkRecord::governingH)>(), kNoIndex, nullptr},
    {"governingV", offsetof(BearingWorkRecord, governingV), sizeof(BearingWorkRecord::governingV), elementBytesOf<decltype(BearingWorkRecord::governingV)>(), holdsFloatsOf<decltype(BearingWorkRecord::governingV)>(), kNoIndex, nullptr},
    {"loadX", offsetof(BearingWorkRecord, loadX), sizeof(BearingWorkRecord::loadX), elementBytesOf<decltype(BearingWorkRecord::loadX)>(), holdsFloatsOf<decltype(BearingWorkRecord::loadX)>(), kNoIndex, nullptr},
    {"loadY", offsetof(BearingWorkRecord, loadY), sizeof(BearingWorkRecord::loadY), elementBytesOf<decltype(BearingWorkRecord::loadY)>(), holdsFloatsOf<decltype(BearingWorkRecord::loadY)>(), kNoIndex, nullptr},
    {"firstH", offsetof(BearingWorkRecord, firstH), sizeof(BearingWorkRecord::firstH), elementBytesOf<decltype(BearingWorkRecord::firstH)>(), holdsFloatsOf<decltype(BearingWorkRecord::firstH)>(), kNoIndex, nullptr},
    {"firstV", offsetof(BearingWorkRecord, firstV), sizeof(BearingWorkRecord::firstV), elementBytesOf<decltype(BearingWorkRecord::firstV)>(), holdsFloatsOf<decltype(BearingWorkRecord::firstV)>(), kNoIndex, nullptr},
    {"tangentialTk", offsetof(BearingWorkRecord, tangentialTk), sizeof(BearingWorkRecord::tangentialTk), elementBytesOf<decltype(BearingWorkRecord::tangentialTk)>(), holdsFloatsOf<decltype(BearingWorkRecord::tangentialTk)>(), kNoIndex, nullptr},
    {"resultantXR", offsetof(BearingWorkRecord, resultantXR), sizeof(BearingWorkRecord::resultantXR), elementBytesOf<decltype(BearingWorkRecord::resultantXR)>(), holdsFloatsOf<decltype(BearingWorkRecord::resultantXR)>(), kNoIndex, nullptr},
    {"resultantXS", offsetof(BearingWorkRecord, resultantXS), sizeof(BearingWorkRecord::resultantXS), elementBytesOf<decltype(BearingWorkRecord::resultantXS)>(), holdsFloatsOf<decltype(BearingWorkRecord::resultantXS)>(), kNoIndex, nullptr},
    {"combination", offsetof(BearingWorkRecord, combination), sizeof(BearingWorkRecord::combination), elementBytesOf<decltype(BearingWorkRecord::combination)>(), holdsFloatsOf<decltype(BearingWorkRecord::combination)>(), kNoIndex, nullptr},
    {"variant", offsetof(BearingWorkRecord, variant), sizeof(BearingWorkRecord::variant), elementBytesOf<decltype(BearingWorkRecord::variant)>(), holdsFloatsOf<decltype(BearingWorkRecord::variant)>(), kNoIndex, nullptr},
    {"xA", offsetof(BearingWorkRecord, xA), sizeof(BearingWorkRecord::xA), elementBytesOf<decltype(BearingWorkRecord::xA)>(), holdsFloatsOf<decltype(BearingWorkRecord::xA)>(), kNoIndex, nullptr},
    {"yA", offsetof(BearingWorkRecord, yA), sizeof(BearingWorkRecord::yA), elementBytesOf<decltype(BearingWorkRecord::yA)>(), holdsFloatsOf<decltype(BearingWorkRecord::yA)>(), kNoIndex, nullptr},
    {"xB", offsetof(BearingWorkRecord, xB), sizeof(BearingWorkRecord::xB), elementBytesOf<decltype(BearingWorkRecord::xB)>(), holdsFloatsOf<decltype(BearingWorkRecord::xB)>(), kNoIndex, nullptr},
    {"yB", offsetof(BearingWorkRecord, yB), sizeof(BearingWorkRecord::yB), elementBytesOf<decltype(BearingWorkRecord::yB)>(), holdsFloatsOf<decltype(BearingWorkRecord::yB)>(), kNoIndex, nullptr},
    {"effectiveWidth", offsetof(BearingWorkRecord, effectiveWidth), sizeof(BearingWorkRecord::effectiveWidth), elementBytesOf<decltype(BearingWorkRecord::effectiveWidth)>(), holdsFloatsOf<decltype(BearingWorkRecord::effectiveWidth)>(), kNoIndex, nullptr},
    {"effectiveArea", offsetof(BearingWorkRecord, effectiveArea), sizeof(BearingWorkRecord::effectiveArea), elementBytesOf<decltype(BearingWorkRecord::effectiveArea)>(), holdsFloatsOf<decltype(BearingWorkRecord::effectiveArea)>(), kNoIndex, nullptr},
    {"groundLevelAtBase1", offsetof(BearingWorkRecord, groundLevelAtBase1), sizeof(BearingWorkRecord::groundLevelAtBase1), elementBytesOf<decltype(BearingWorkRecord::groundLevelAtBase1)>(), holdsFloatsOf<decltype(BearingWorkRecord::groundLevelAtBase1)>(), kNoIndex, nullptr},
    {"failureGround", offsetof(BearingWorkRecord, failureGround), sizeof(BearingWorkRecord::failureGround), elementBytesOf<decltype(BearingWorkRecord::failureGround)>(), holdsFloatsOf<decltype(BearingWorkRecord::failureGround)>(), kNoIndex, &kLayoutOfGroundCopy},
    {"savedGroundLine", offsetof(BearingWorkRecord, savedGroundLine), sizeof(BearingWorkRecord::savedGroundLine), elementBytesOf<decltype(BearingWorkRecord::savedGroundLine)>(), holdsFloatsOf<decltype(BearingWorkRecord::savedGroundLine)>(), kNoIndex, &kLayoutOfGroundCopy},
    {"savedFailureGround", offsetof(BearingWorkRecord, savedFailureGround), sizeof(BearingWorkRecord::savedFailureGround), elementBytesOf<decltype(BearingWorkRecord::savedFailureGround)>(), holdsFloatsOf<decltype(BearingWorkRecord::savedFailureGround)>(), kNoIndex, &kLayoutOfGroundCopy},
    {"substituteGround", offsetof(BearingWorkRecord, substituteGround), sizeof(BearingWorkRecord::substituteGround), elementBytesOf<decltype(BearingWorkRecord::substituteGround)>(), holdsFloatsOf<decltype(BearingWorkRecord::substituteGround)>(), kNoIndex, &kLayoutOfGroundCopy},
    {"substituteGroundOn", offsetof(BearingWorkRecord, substituteGroundOn), sizeof(BearingWorkRecord::substituteGroundOn), elementBytesOf<decltype(BearingWorkRecord::substituteGroundOn)>(), holdsFloatsOf<decltype(BearingWorkRecord::substituteGroundOn)>(), kNoIndex, nullptr},
    {"slopeFlag", offsetof(BearingWorkRecord, slopeFlag), sizeof(BearingWorkRecord::slopeFlag), elementBytesOf<decltype(BearingWorkRecord::slopeFlag)>(), holdsFloatsOf<decltype(BearingWorkRecord::slopeFlag)>(), kNoIndex, nullptr},
    {"dropIndex", offsetof(BearingWorkRecord, dropIndex), sizeof(BearingWorkRecord::dropIndex), elementBytesOf<decltype(BearingWorkRecord::dropIndex)>(), holdsFloatsOf<decltype(BearingWorkRecord::dropIndex)>(), kNoIndex, nullptr},
    {"dropX", offsetof(BearingWorkRecord, dropX), sizeof(BearingWorkRecord::dropX), elementBytesOf<decltype(BearingWorkRecord::dropX)>(), holdsFloatsOf<decltype(BearingWorkRecord::dropX)>(), kNoIndex, nullptr},
    {"substituteSlopeAngle", offsetof(BearingWorkRecord, substituteSlopeAngle), sizeof(BearingWorkRecord::substituteSlopeAngle), elementBytesOf<decltype(BearingWorkRecord::substituteSlopeAngle)>(), holdsFloatsOf<decltype(BearingWorkRecord::substituteSlopeAngle)>(), kNoIndex, nullptr},
    {"phi", offsetof(BearingWorkRecord, phi), sizeof(BearingWorkRecord::phi), elementBytesOf<decltype(BearingWorkRecord::phi)>(), holdsFloatsOf<decltype(BearingWorkRecord::phi)>(), kNoIndex, nullptr},
    {"previousPhi", offsetof(BearingWorkRecord, previousPhi), sizeof(BearingWorkRecord::previousPhi), elementBytesOf<decltype(BearingWorkRecord::previousPhi)>(), holdsFloatsOf<decltype(BearingWorkRecord::previousPhi)>(), kNoIndex, nullptr},
    {"gamma", offsetof(BearingWorkRecord, gamma), sizeof(BearingWorkRecord::gamma), elementBytesOf<decltype(BearingWorkRecord::gamma)>(), holdsFloatsOf<decltype(BearingWorkRecord::gamma)>(), kNoIndex, nullptr},
    {"c", offsetof(BearingWorkRecord, c), sizeof(BearingWorkRecord::c), elementBytesOf<decltype(BearingWorkRecord::c)>(), holdsFloatsOf<decltype(BearingWorkRecord::c)>(), kNoIndex, nullptr},
    {"delta", offsetof(BearingWorkRecord, delta), sizeof(BearingWorkRecord::delta), elementBytesOf<decltype(BearingWorkRecord::delta)>(), holdsFloatsOf<decltype(BearingWorkRecord::delta)>(), kNoIndex, nullptr},
    {"deltaC", offsetof(BearingWorkRecord, deltaC), sizeof(BearingWorkRecord::deltaC), elementBytesOf<decltype(BearingWorkRecord::deltaC)>(), holdsFloatsOf<decltype(BearingWorkRecord::deltaC)>(), kNoIndex, nullptr},
    {"alpha", offsetof(BearingWorkRecord, alpha), sizeof(BearingWorkRecord::alpha), elementBytesOf<decltype(BearingWorkRecord::alpha)>(), holdsFloatsOf<decltype(BearingWorkRecord::alpha)>(), kNoIndex, nullptr},
    {"deltaReport", offsetof(BearingWorkRecord, deltaReport), sizeof(BearingWorkRecord::deltaReport), elementBytesOf<decltype(BearingWorkRecord::deltaReport)>(), holdsFloatsOf<decltype(BearingWorkRecord::deltaReport)>(), kNoIndex, nullptr},
    {"normalComponent", offsetof(BearingWorkRecord, normalComponent), sizeof(BearingWorkRecord::normalComponent), elementBytesOf<decltype(BearingWorkRecord::normalComponent)>(), holdsFloatsOf<decltype(BearingWorkRecord::normalComponent)>(), 1, nullptr},
    {"tangentialComponent", offsetof(BearingWorkRecord, tangentialComponent), sizeof(BearingWorkRecord::tangentialComponent), elementBytesOf<decltype(BearingWorkRecord::tangentialComponent)>(), holdsFloatsOf<decltype(BearingWorkRecord::tangentialComponent)>(), 1, nullptr},
    {"theta", offsetof(BearingWorkRecord, theta), sizeof(BearingWorkRecord::theta), elementBytesOf<decltype(BearingWorkRecord::theta)>(), holdsFloatsOf<decltype(BearingWorkRecord::theta)>(), kNoIndex, nullptr},
    {"deltaFlag", offsetof(BearingWorkRecord, deltaFlag), sizeof(BearingWorkRecord::deltaFlag), elementBytesOf<decltype(BearingWorkRecord::deltaFlag)>(), holdsFloatsOf<decltype(BearingWorkRecord::deltaFlag)>(), kNoIndex, nullptr},
    {"xW", offsetof(BearingWorkRecord, xW), sizeof(BearingWorkRecord::xW), elementBytesOf<decltype(BearingWorkRecord::xW)>(), holdsFloatsOf<decltype(BearingWorkRecord::xW)>(), kNoIndex, nullptr},
    {"yW", offsetof(BearingWorkRecord, yW), sizeof(BearingWorkRecord::yW), elementBytesOf<decltype(BearingWorkRecord::yW)>(), holdsFloatsOf<decltype(BearingWorkRecord::yW)>(), kNoIndex, nullptr},
    {"spiralOpening", offsetof(BearingWorkRecord, spiralOpening), sizeof(BearingWorkRecord::spiralOpening), elementBytesOf<decltype(BearingWorkRecord::spiralOpening)>(), holdsFloatsOf<decltype(BearingWorkRecord::spiralOpening)>(), kNoIndex, nullptr},
    {"spiralCount", offsetof(BearingWorkRecord, spiralCount), sizeof(BearingWorkRecord::spiralCount), elementBytesOf<decltype(BearingWorkRecord::spiralCount)>(), holdsFloatsOf<decltype(BearingWorkRecord::spiralCount)>(), kNoIndex, nullptr},
    {"spiralX", offsetof(BearingWorkRecord, spiralX), sizeof(BearingWorkRecord::spiralX), elementBytesOf<decltype(BearingWorkRecord::spiralX)>(), holdsFloatsOf<decltype(BearingWorkRecord::spiralX)>(), 1, nullptr},
    {"spiralY", offsetof(BearingWorkRecord, spiralY), sizeof(BearingWorkRecord::spiralY), elementBytesOf<decltype(BearingWorkRecord::spiralY)>(), holdsFloatsOf<decltype(BearingWorkRecord::spiralY)>(), 1, nullptr},
    {"beta", offsetof(BearingWorkRecord, beta), sizeof(BearingWorkRecord::beta), elementBytesOf<decltype(BearingWorkRecord::beta)>(), holdsFloatsOf<decltype(BearingWorkRecord::beta)>(), kNoIndex, nullptr},
    {"exitLength", offsetof(BearingWorkRecord, exitLength), sizeof(BearingWorkRecord::exitLength), elementBytesOf<decltype(BearingWorkRecord::exitLength)>(), holdsFloatsOf<decltype(BearingWorkRecord::exitLength)>(), kNoIndex, nullptr},
    {"exitMissing", offsetof(BearingWorkRecord, exitMissing), sizeof(BearingWorkRecord::exitMissing), elementBytesOf<decltype(BearingWorkRecord::exitMissing)>(), holdsFloatsOf<decltype(BearingWorkRecord::exitMissing)>(), kNoIndex, nullptr},
    {"exitNeededX", offsetof(BearingWorkRecord, exitNeededX), sizeof(BearingWorkRecord::exitNeededX), elementBytesOf<decltype(BearingWorkRecord::exitNeededX)>(), holdsFloatsOf<decltype(BearingWorkRecord::exitNeededX)>(), kNoIndex, nullptr},
    {"groundTooShort", offsetof(BearingWorkRecord, groundTooShort), sizeof(BearingWorkRecord::groundTooShort), elementBytesOf<decltype(BearingWorkRecord::groundTooShort)>(), holdsFloatsOf<decltype(BearingWorkRecord::groundTooShort)>(), kNoIndex, nullptr},
    {"shortLineLeftOut", offsetof(BearingWorkRecord, shortLineLeftOut), sizeof(BearingWorkRecord::shortLineLeftOut), elementBytesOf<decltype(BearingWorkRecord::shortLineLeftOut)>(), holdsFloatsOf<decltype(BearingWorkRecord::shortLineLeftOut)>(), kNoIndex, nullptr},
    {"xP", offsetof(BearingWorkRecord, xP), sizeof(BearingWorkRecord::xP), elementBytesOf<decltype(BearingWorkRecord::xP)>(), holdsFloatsOf<decltype(BearingWorkRecord::xP)>(), kNoIndex, nullptr},
    {"yP", offsetof(BearingWorkRecord, yP), sizeof(BearingWorkRecord::yP), elementBytesOf<decltype(BearingWorkRecord::yP)>(), holdsFloatsOf<decltype(BearingWorkRecord::yP)>(), kNoIndex, nullptr},
    {"bodyDepth", offsetof(BearingWorkRecord, bodyDepth), sizeof(BearingWorkRecord::bodyDepth), elementBytesOf<decltype(BearingWorkRecord::bodyDepth)>(), holdsFloatsOf<decltype(BearingWorkRecord::bodyDepth)>(), kNoIndex, nullptr},
    {"triangleX", offsetof(BearingWorkRecord, triangleX), sizeof(BearingWorkRecord::triangleX), elementBytesOf<decltype(BearingWorkRecord::triangleX)>(), holdsFloatsOf<decltype(BearingWorkRecord::triangleX)>(), 1, nullptr},
    {"triangleY", offsetof(BearingWorkRecord, triangleY), sizeof(BearingWorkRecord::triangleY), elementBytesOf<decltype(BearingWorkRecord::triangleY)>(), holdsFloatsOf<decltype(BearingWorkRecord::triangleY)>(), 1, nullptr},
    {"layerDifferenceFlag", offsetof(BearingWorkRecord, layerDifferenceFlag), sizeof(BearingWorkRecord::layerDifferenceFlag), elementBytesOf<decltype(BearingWorkRecord::layerDifferenceFlag)>(), holdsFloatsOf<decltype(BearingWorkRecord::layerDifferenceFlag)>(), kNoIndex, nullptr},
    {"pictureLeft", offsetof(BearingWorkRecord, pictureLeft), sizeof(BearingWorkRecord::pictureLeft), elementBytesOf<decltype(BearingWorkRecord::pictureLeft)>(), holdsFloatsOf<decltype(BearingWorkRecord::pictureLeft)>(), kNoIndex, nullptr},
    {"pictureBottom", offsetof(BearingWorkRecord, pictureBottom), sizeof(BearingWorkRecord::pictureBottom), elementBytesOf<decltype(BearingWorkRecord::pictureBottom)>(), holdsFloatsOf<decltype(BearingWorkRecord::pictureBottom)>(), kNoIndex, nullptr},
    {"areaAboveWater", offsetof(BearingWorkRecord, areaAboveWater), sizeof(BearingWorkRecord::areaAboveWater), elementBytesOf<decltype(BearingWorkRecord::areaAboveWater)>(), holdsFloatsOf<decltype(BearingWorkRecord::areaAboveWater)>(), 1, nullptr},
    {"areaBelowWater", offsetof(BearingWorkRecord, areaBelowWater), sizeof(BearingWorkRecord::areaBelowWater), elementBytesOf<decltype(BearingWorkRecord::areaBelowWater)>(), holdsFloatsOf<decltype(BearingWorkRecord::areaBelowWater)>(), 1, nullptr},
    {"slipLength", offsetof(BearingWorkRecord, slipLength), sizeof(BearingWorkRecord::slipLength), elementBytesOf<decltype(BearingWorkRecord::slipLength)>(), holdsFloatsOf<decltype(BearingWorkRecord::slipLength)>(), 1, nullptr},
    {"normalWeight", offsetof(BearingWorkRecord, normalWeight), sizeof(BearingWorkRecord::normalWeight), elementBytesOf<decltype(BearingWorkRecord::normalWeight)>(), holdsFloatsOf<decltype(BearingWorkRecord::normalWeight)>(), 1, nullptr},
    {"surchargeQ0", offsetof(BearingWorkRecord, surchargeQ0), sizeof(BearingWorkRecord::surchargeQ0), elementBytesOf<decltype(BearingWorkRecord::surchargeQ0)>(), holdsFloatsOf<decltype(BearingWorkRecord::surchargeQ0)>(), kNoIndex, nullptr},
    {"surchargeSoil", offsetof(BearingWorkRecord, surchargeSoil), sizeof(BearingWorkRecord::surchargeSoil), elementBytesOf<decltype(BearingWorkRecord::surchargeSoil)>(), holdsFloatsOf<decltype(BearingWorkRecord::surchargeSoil)>(), kNoIndex, nullptr},
    {"surchargeDepth", offsetof(BearingWorkRecord, surchargeDepth), sizeof(BearingWorkRecord::surchargeDepth), elementBytesOf<decltype(BearingWorkRecord::surchargeDepth)>(), holdsFloatsOf<decltype(BearingWorkRecord::surchargeDepth)>(), kNoIndex, nullptr},
    {"Nd", offsetof(BearingWorkRecord, Nd), sizeof(BearingWorkRecord::Nd), elementBytesOf<decltype(BearingWorkRecord::Nd)>(), holdsFloatsOf<decltype(BearingWorkRecord::Nd)>(), kNoIndex, nullptr},
    {"Nc", offsetof(BearingWorkRecord, Nc), sizeof(BearingWorkRecord::Nc), elementBytesOf<decltype(BearingWorkRecord::Nc)>(), holdsFloatsOf<decltype(BearingWorkRecord::Nc)>(), kNoIndex, nullptr},
    {"Nb", offsetof(BearingWorkRecord, Nb), sizeof(BearingWorkRecord::Nb), elementBytesOf<decltype(BearingWorkRecord::Nb)>(), holdsFloatsOf<decltype(BearingWorkRecord::Nb)>(), kNoIndex, nullptr},
    {"ib", offsetof(BearingWorkRecord, ib), sizeof(BearingWorkRecord::ib), elementBytesOf<decltype(BearingWorkRecord::ib)>(), holdsFloatsOf<decltype(BearingWorkRecord::ib)>(), kNoIndex, nullptr},
    {"ic", offsetof(BearingWorkRecord, ic), sizeof(BearingWorkRecord::ic), elementBytesOf<decltype(BearingWorkRecord::ic)>(), holdsFloatsOf<decltype(BearingWorkRecord::ic)>(), kNoIndex, nullptr},
    {"id", offsetof(BearingWorkRecord, id), sizeof(BearingWorkRecord::id), elementBytesOf<decltype(BearingWorkRecord::id)>(), holdsFloatsOf<decltype(BearingWorkRecord::id)>(), kNoIndex, nullptr},
    {"sb", offsetof(BearingWorkRecord, sb), sizeof(BearingWorkRecord::sb), elementBytesOf<decltype(BearingWorkRecord::sb)>(), holdsFloatsOf<decltype(BearingWorkRecord::sb)>(), kNoIndex, nullptr},
    {"sc", offsetof(BearingWorkRecord, sc), sizeof(BearingWorkRecord::sc), elementBytesOf<decltype(BearingWorkRecord::sc)>(), holdsFloatsOf<decltype(BearingWorkRecord::sc)>(), kNoIndex, nullptr},
    {"sd", offsetof(BearingWorkRecord, sd), sizeof(BearingWorkRecord::sd), elementBytesOf<decltype(BearingWorkRecord::sd)>(), holdsFloatsOf<decltype(BearingWorkRecord::sd)>(), kNoIndex, nullptr},
    {"gb", offsetof(BearingWorkRecord, gb), sizeof(BearingWorkRecord::gb), elementBytesOf<decltype(BearingWorkRecord::gb)>(), holdsFloatsOf<decltype(BearingWorkRecord::gb)>(), kNoIndex, nullptr},
    {"gc", offsetof(BearingWorkRecord, gc), sizeof(BearingWorkRecord::gc), elementBytesOf<decltype(BearingWorkRecord::gc)>(), holdsFloatsOf<decltype(BearingWorkRecord::gc)>(), kNoIndex, nullptr},
    {"gd", offsetof(BearingWorkRecord, gd), sizeof(BearingWorkRecord::gd), elementBytesOf<decltype(BearingWorkRecord::gd)>(), holdsFloatsOf<decltype(BearingWorkRecord::gd)>(), kNoIndex, nullptr},
    {"ab", offsetof(BearingWorkRecord, ab), sizeof(BearingWorkRecord::ab), elementBytesOf<decltype(BearingWorkRecord::ab)>(), holdsFloatsOf<decltype(BearingWorkRecord::ab)>(), kNoIndex, nullptr},
    {"ac", offsetof(BearingWorkRecord, ac), sizeof(BearingWorkRecord::ac), elementBytesOf<decltype(BearingWorkRecord::ac)>(), holdsFloatsOf<decltype(BearingWorkRecord::ac)>(), kNoIndex, nullptr},
    {"ad", offsetof(BearingWorkRecord, ad), sizeof(BearingWorkRecord::ad), elementBytesOf<decltype(BearingWorkRecord::ad)>(), holdsFloatsOf<decltype(BearingWorkRecord::ad)>(), kNoIndex, nullptr},
    {"tablesRead", offsetof(BearingWorkRecord, tablesRead), sizeof(BearingWorkRecord::tablesRead), elementBytesOf<decltype(BearingWorkRecord::tablesRead)>(), holdsFloatsOf<decltype(BearingWorkRecord::tablesRead)>(), kNoIndex, nullptr},
    {"alphaClass", offsetof(BearingWorkRecord, alphaClass), sizeof(BearingWorkRecord::alphaClass), elementBytesOf<decltype(BearingWorkRecord::alphaClass)>(), holdsFloatsOf<decltype(BearingWorkRecord::alphaClass)>(), 1, nullptr},
    {"betaClass", offsetof(BearingWorkRecord, betaClass), sizeof(BearingWorkRecord::betaClass), elementBytesOf<decltype(BearingWorkRecord::betaClass)>(), holdsFloatsOf<decltype(BearingWorkRecord::betaClass)>(), 1, nullptr},
    {"deltaClass", offsetof(BearingWorkRecord, deltaClass), sizeof(BearingWorkRecord::deltaClass), elementBytesOf<decltype(BearingWorkRecord::deltaClass)>(), holdsFloatsOf<decltype(BearingWorkRecord::deltaClass)>(), 1, nullptr},
    {"phiClass", offsetof(BearingWorkRecord, phiClass), sizeof(BearingWorkRecord::phiClass), elementBytesOf<decltype(BearingWorkRecord::phiClass)>(), holdsFloatsOf<decltype(BearingWorkRecord::phiClass)>(), 1, nullptr},
    {"groupAngle", offsetof(BearingWorkRecord, groupAngle), sizeof(BearingWorkRecord::groupAngle), elementBytesOf<decltype(BearingWorkRecord::groupAngle)>(), holdsFloatsOf<decltype(BearingWorkRecord::groupAngle)>(), kNoIndex, nullptr},
    {"cornerNb", offsetof(BearingWorkRecord, cornerNb), sizeof(BearingWorkRecord::cornerNb), elementBytesOf<decltype(BearingWorkRecord::cornerNb)>(), holdsFloatsOf<decltype(BearingWorkRecord::cornerNb)>(), kNoIndex, &kLayoutOfFactorCorners},
    {"cornerNc", offsetof(BearingWorkRecord, cornerNc), sizeof(BearingWorkRecord::cornerNc), elementBytesOf<decltype(BearingWorkRecord::cornerNc)>(), holdsFloatsOf<decltype(BearingWorkRecord::cornerNc)>(), kNoIndex, &kLayoutOfFactorCorners},
    {"cornerNd", offsetof(BearingWorkRecord, cornerNd), sizeof(BearingWorkRecord::cornerNd), elementBytesOf<decltype(BearingWorkRecord::cornerNd)>(), holdsFloatsOf<decltype(BearingWorkRecord::cornerNd)>(), kNoIndex, &kLayoutOfFactorCorners},
};
const FieldLayout kLayoutOfBearingWorkRecord{"BearingWorkRecord", sizeof(BearingWorkRecord), kFieldsOfBearingWorkRecord, std::size(kFieldsOfBearingWorkRecord)};

static const RecordField kFieldsOfLoadSegmentsRecord[] = {
    {"xStart", offsetof(LoadSegmentsRecord, xStart), sizeof(LoadSegmentsRecord::xStart), elementBytesOf<decltype(LoadSegmentsRecord::xStart)>(), holdsFloatsOf<decltype(LoadSegmentsRecord::xStart)>(), 1, nullptr},
    {"xEnd", offsetof(LoadSegmentsRecord, xEnd), sizeof(LoadSegmentsRecord::xEnd), elementBytesOf<decltype(LoadSegmentsRecord::xEnd)>(), holdsFloatsOf<decltype(LoadSegmentsRecord::xEnd)>(), 1, nullptr},
    {"qStart", offsetof(LoadSegmentsRecord, qStart), sizeof(LoadSegmentsRecord::qStart), elementBytesOf<decltype(LoadSegmentsRecord::qStart)>(), holdsFloatsOf<decltype(LoadSegmentsRecord::qStart)>(), 1, nullptr},
    {"qEnd", offsetof(LoadSegmentsRecord, qEnd), sizeof(LoadSegmentsRecord::qEnd), elementBytesOf<decltype(LoadSegmentsRecord::qEnd)>(), holdsFloatsOf<decltype(LoadSegmentsRecord::qEnd)>(), 1, nullptr},
    {"intercept", offsetof(LoadSegmentsRecord, intercept), sizeof(LoadSegmentsRecord::intercept), elementBytesOf<decltype(LoadSegmentsRecord::intercept)>(), holdsFloatsOf<decltype(LoadSegmentsRecord::intercept)>(), 1, nullptr},
    {"slope", offsetof(LoadSegmentsRecord, slope), sizeof(LoadSegmentsRecord::slope), elementBytesOf<decltype(LoadSegmentsRecord::slope)>(), holdsFloatsOf<decltype(LoadSegmentsRecord::slope)>(), 1, nullptr},
};
const FieldLayout kLayoutOfLoadSegmentsRecord{"LoadSegmentsRecord", sizeof(LoadSegmentsRecord), kFieldsOfLoadSegmentsRecord, std::size(kFieldsOfLoadSegmentsRecord)};

static const RecordField kFieldsOfFoundationLoadRecord[] = {
    {"resultantX", offsetof(FoundationLoadRecord, resultantX), sizeof(FoundationLoadRecord::resultantX), elementBytesOf<decltype(FoundationLoadRecord::resultantX)>(), holdsFloatsOf<decltype(FoundationLoadRecord::resultantX)>(), kNoIndex, nullptr},
    {"resultantY", offsetof(FoundationLoadRecord, resultantY), sizeof(FoundationLoadRecord::resultantY), elementBytesOf<decltype(FoundationLoadRecord::resultantY)>(), holdsFloatsOf<decltype(FoundationLoadRecord::resultantY)>(), kNoIndex, nullptr},
    {"resultantH", offsetof(FoundationLoadRecord, resultantH), sizeof(FoundationLoadRecord::resultantH), elementBytesOf<decltype(FoundationLoadRecord::resultantH)>(), holdsFloatsOf<decltype(FoundationLoadRecord::resultantH)>(), kNoIndex, nullptr},
    {"resultantV", offsetof(FoundationLoadRecord, resultantV), sizeof(FoundationLoadRecord::resultantV), elementBytesOf<decltype(FoundationLoadRecord::resultantV)>(), holdsFloatsOf<decltype(FoundationLoadRecord::resultantV)>(), kNoIndex, nullptr},
    {"resultantRoundingX", offsetof(FoundationLoadRecord, resultantRoundingX), sizeof(FoundationLoadRecord::resultantRoundingX), elementBytesOf<decltype(FoundationLoadRecord::resultantRoundingX)>(), holdsFloatsOf<decltype(FoundationLoadRecord::resultantRoundingX)>(), kNoIndex, nullptr},
    {"resultantRoundingY", offsetof(FoundationLoadRecord, resultantRoundingY), sizeof(FoundationLoadRecord::resultantRoundingY), elementBytesOf<decltype(FoundationLoadRecord::resultantRoundingY)>(), holdsFloatsOf<decltype(FoundationLoadRecord::resultantRoundingY)>(), kNoIndex, nullptr},
    {"permanentX", offsetof(FoundationLoadRecord, permanentX), sizeof(FoundationLoadRecord::permanentX), elementBytesOf<decltype(FoundationLoadRecord::permanentX)>(), holdsFloatsOf<decltype(FoundationLoadRecord::permanentX)>(), kNoIndex, nullptr},
    {"permanentY", offsetof(FoundationLoadRecord, permanentY), sizeof(FoundationLoadRecord::permanentY), elementBytesOf<decltype(FoundationLoadRecord::permanentY)>(), holdsFloatsOf<decltype(FoundationLoadRecord::permanentY)>(), kNoIndex, nullptr},
    {"permanentH", offsetof(FoundationLoadRecord, permanentH), sizeof(FoundationLoadRecord::permanentH), elementBytesOf<decltype(FoundationLoadRecord::permanentH)>(), holdsFloatsOf<decltype(FoundationLoadRecord::permanentH)>(), kNoIndex, nullptr},
    {"permanentV", offsetof(FoundationLoadRecord, permanentV), sizeof(FoundationLoadRecord::permanentV), elementBytesOf<decltype(FoundationLoadRecord::permanentV)>(), holdsFloatsOf<decltype(FoundationLoadRecord::permanentV)>(), kNoIndex, nullptr},
    {"variableX", offsetof(FoundationLoadRecord, variableX), sizeof(FoundationLoadRecord::variableX), elementBytesOf<decltype(FoundationLoadRecord::variableX)>(), holdsFloatsOf<decltype(FoundationLoadRecord::variableX)>(), kNoIndex, nullptr},
    {"variableY", offsetof(FoundationLoadRecord, variableY), sizeof(FoundationLoadRecord::variableY), elementBytesOf<decltype(FoundationLoadRecord::variableY)>(), holdsFloatsOf<decltype(FoundationLoadRecord::variableY)>(), kNoIndex, nullptr},
    {"variableH", offsetof(FoundationLoadRecord, variableH), sizeof(FoundationLoadRecord::variableH), elementBytesOf<decltype(FoundationLoadRecord::variableH)>(), holdsFloatsOf<decltype(FoundationLoadRecord::variableH)>(), kNoIndex, nullptr},
    {"variableV", offsetof(FoundationLoadRecord, variableV), sizeof(FoundationLoadRecord::variableV), elementBytesOf<decltype(FoundationLoadRecord::variableV)>(), holdsFloatsOf<decltype(FoundationLoadRecord::variableV)>(), kNoIndex, nullptr},
    {"segmentCount", offsetof(FoundationLoadRecord, segmentCount), sizeof(FoundationLoadRecord::segmentCount), elementBytesOf<decltype(FoundationLoadRecord::segmentCount)>(), holdsFloatsOf<decltype(FoundationLoadRecord::segmentCount)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfFoundationLoadRecord{"FoundationLoadRecord", sizeof(FoundationLoadRecord), kFieldsOfFoundationLoadRecord, std::size(kFieldsOfFoundationLoadRecord)};

static const RecordField kFieldsOfFoundationBaseRecord[] = {
    {"leftX", offsetof(FoundationBaseRecord, leftX), sizeof(FoundationBaseRecord::leftX), elementBytesOf<decltype(FoundationBaseRecord::leftX)>(), holdsFloatsOf<decltype(FoundationBaseRecord::leftX)>(), kNoIndex, nullptr},
    {"leftY", offsetof(FoundationBaseRecord, leftY), sizeof(FoundationBaseRecord::leftY), elementBytesOf<decltype(FoundationBaseRecord::leftY)>(), holdsFloatsOf<decltype(FoundationBaseRecord::leftY)>(), kNoIndex, nullptr},
    {"rightX", offsetof(FoundationBaseRecord, rightX), sizeof(FoundationBaseRecord::rightX), elementBytesOf<decltype(FoundationBaseRecord::rightX)>(), holdsFloatsOf<decltype(FoundationBaseRecord::rightX)>(), kNoIndex, nullptr},
    {"rightY", offsetof(FoundationBaseRecord, rightY), sizeof(FoundationBaseRecord::rightY), elementBytesOf<decltype(FoundationBaseRecord::rightY)>(), holdsFloatsOf<decltype(FoundationBaseRecord::rightY)>(), kNoIndex, nullptr},
    {"baseLength", offsetof(FoundationBaseRecord, baseLength), sizeof(FoundationBaseRecord::baseLength), elementBytesOf<decltype(FoundationBaseRecord::baseLength)>(), holdsFloatsOf<decltype(FoundationBaseRecord::baseLength)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfFoundationBaseRecord{"FoundationBaseRecord", sizeof(FoundationBaseRecord), kFieldsOfFoundationBaseRecord, std::size(kFieldsOfFoundationBaseRecord)};

#pragma GCC diagnostic pop
