// Written by tools/record_fields.py from the record headers: do not edit
// by hand (run the script again when a record changes; the test
// model_record_field_tables_current fails until then).
#include "model/records/frame_registry.h"

#include <cstddef>

#include "wall/records/resultant_results.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/wall_force_sums.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

extern const FieldLayout kLayoutOfStepSoilLoadListRecord;
extern const FieldLayout kLayoutOfEarthPressureSetRecord;
extern const FieldLayout kLayoutOfResultantSetRecord;
extern const FieldLayout kLayoutOfWallForceSumsRecord;
extern const FieldLayout kLayoutOfJointDiagramWorkRecord;
extern const FieldLayout kLayoutOfResistanceFaceRecord;
extern const FieldLayout kLayoutOfJointWorkArraysRecord;
extern const FieldLayout kLayoutOfStepSoilLoadsRecord;
extern const FieldLayout kLayoutOfEarthPressureResultsRecord;
extern const FieldLayout kLayoutOfLoadResultantRecord;
extern const FieldLayout kLayoutOfResultantResultsRecord;

static const RecordField kFieldsOfStepSoilLoadListRecord[] = {
    {"stepLoadCount", offsetof(StepSoilLoadListRecord, stepLoadCount), sizeof(StepSoilLoadListRecord::stepLoadCount), elementBytesOf<decltype(StepSoilLoadListRecord::stepLoadCount)>(), holdsFloatsOf<decltype(StepSoilLoadListRecord::stepLoadCount)>(), kNoIndex, nullptr},
    {"stepLoadX", offsetof(StepSoilLoadListRecord, stepLoadX), sizeof(StepSoilLoadListRecord::stepLoadX), elementBytesOf<decltype(StepSoilLoadListRecord::stepLoadX)>(), holdsFloatsOf<decltype(StepSoilLoadListRecord::stepLoadX)>(), 1, nullptr},
    {"stepLoadY", offsetof(StepSoilLoadListRecord, stepLoadY), sizeof(StepSoilLoadListRecord::stepLoadY), elementBytesOf<decltype(StepSoilLoadListRecord::stepLoadY)>(), holdsFloatsOf<decltype(StepSoilLoadListRecord::stepLoadY)>(), 1, nullptr},
    {"stepLoadForce", offsetof(StepSoilLoadListRecord, stepLoadForce), sizeof(StepSoilLoadListRecord::stepLoadForce), elementBytesOf<decltype(StepSoilLoadListRecord::stepLoadForce)>(), holdsFloatsOf<decltype(StepSoilLoadListRecord::stepLoadForce)>(), 1, nullptr},
    {"stepLoadArea", offsetof(StepSoilLoadListRecord, stepLoadArea), sizeof(StepSoilLoadListRecord::stepLoadArea), elementBytesOf<decltype(StepSoilLoadListRecord::stepLoadArea)>(), holdsFloatsOf<decltype(StepSoilLoadListRecord::stepLoadArea)>(), 1, nullptr},
};
const FieldLayout kLayoutOfStepSoilLoadListRecord{"StepSoilLoadListRecord", sizeof(StepSoilLoadListRecord), kFieldsOfStepSoilLoadListRecord, std::size(kFieldsOfStepSoilLoadListRecord)};

static const RecordField kFieldsOfEarthPressureSetRecord[] = {
    {"stepCount", offsetof(EarthPressureSetRecord, stepCount), sizeof(EarthPressureSetRecord::stepCount), elementBytesOf<decltype(EarthPressureSetRecord::stepCount)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::stepCount)>(), kNoIndex, nullptr},
    {"stepX", offsetof(EarthPressureSetRecord, stepX), sizeof(EarthPressureSetRecord::stepX), elementBytesOf<decltype(EarthPressureSetRecord::stepX)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::stepX)>(), 1, nullptr},
    {"stepY", offsetof(EarthPressureSetRecord, stepY), sizeof(EarthPressureSetRecord::stepY), elementBytesOf<decltype(EarthPressureSetRecord::stepY)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::stepY)>(), 1, nullptr},
    {"stepDx", offsetof(EarthPressureSetRecord, stepDx), sizeof(EarthPressureSetRecord::stepDx), elementBytesOf<decltype(EarthPressureSetRecord::stepDx)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::stepDx)>(), 1, nullptr},
    {"stepDy", offsetof(EarthPressureSetRecord, stepDy), sizeof(EarthPressureSetRecord::stepDy), elementBytesOf<decltype(EarthPressureSetRecord::stepDy)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::stepDy)>(), 1, nullptr},
    {"stepForce", offsetof(EarthPressureSetRecord, stepForce), sizeof(EarthPressureSetRecord::stepForce), elementBytesOf<decltype(EarthPressureSetRecord::stepForce)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::stepForce)>(), 1, nullptr},
    {"stepForceAngle", offsetof(EarthPressureSetRecord, stepForceAngle), sizeof(EarthPressureSetRecord::stepForceAngle), elementBytesOf<decltype(EarthPressureSetRecord::stepForceAngle)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::stepForceAngle)>(), 1, nullptr},
    {"jointH", offsetof(EarthPressureSetRecord, jointH), sizeof(EarthPressureSetRecord::jointH), elementBytesOf<decltype(EarthPressureSetRecord::jointH)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::jointH)>(), 1, nullptr},
    {"jointV", offsetof(EarthPressureSetRecord, jointV), sizeof(EarthPressureSetRecord::jointV), elementBytesOf<decltype(EarthPressureSetRecord::jointV)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::jointV)>(), 1, nullptr},
    {"jointMoment", offsetof(EarthPressureSetRecord, jointMoment), sizeof(EarthPressureSetRecord::jointMoment), elementBytesOf<decltype(EarthPressureSetRecord::jointMoment)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::jointMoment)>(), 1, nullptr},
    {"jointResultantX", offsetof(EarthPressureSetRecord, jointResultantX), sizeof(EarthPressureSetRecord::jointResultantX), elementBytesOf<decltype(EarthPressureSetRecord::jointResultantX)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::jointResultantX)>(), 1, nullptr},
    {"jointLevel", offsetof(EarthPressureSetRecord, jointLevel), sizeof(EarthPressureSetRecord::jointLevel), elementBytesOf<decltype(EarthPressureSetRecord::jointLevel)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::jointLevel)>(), 1, nullptr},
    {"jointMidX", offsetof(EarthPressureSetRecord, jointMidX), sizeof(EarthPressureSetRecord::jointMidX), elementBytesOf<decltype(EarthPressureSetRecord::jointMidX)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::jointMidX)>(), 1, nullptr},
    {"jointWidth", offsetof(EarthPressureSetRecord, jointWidth), sizeof(EarthPressureSetRecord::jointWidth), elementBytesOf<decltype(EarthPressureSetRecord::jointWidth)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::jointWidth)>(), 1, nullptr},
    {"wedgeTopX", offsetof(EarthPressureSetRecord, wedgeTopX), sizeof(EarthPressureSetRecord::wedgeTopX), elementBytesOf<decltype(EarthPressureSetRecord::wedgeTopX)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::wedgeTopX)>(), kNoIndex, nullptr},
    {"wedgeTopY", offsetof(EarthPressureSetRecord, wedgeTopY), sizeof(EarthPressureSetRecord::wedgeTopY), elementBytesOf<decltype(EarthPressureSetRecord::wedgeTopY)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::wedgeTopY)>(), kNoIndex, nullptr},
    {"wedgeFarX", offsetof(EarthPressureSetRecord, wedgeFarX), sizeof(EarthPressureSetRecord::wedgeFarX), elementBytesOf<decltype(EarthPressureSetRecord::wedgeFarX)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::wedgeFarX)>(), kNoIndex, nullptr},
    {"wedgeFarY", offsetof(EarthPressureSetRecord, wedgeFarY), sizeof(EarthPressureSetRecord::wedgeFarY), elementBytesOf<decltype(EarthPressureSetRecord::wedgeFarY)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::wedgeFarY)>(), kNoIndex, nullptr},
    {"envelopeOutCount", offsetof(EarthPressureSetRecord, envelopeOutCount), sizeof(EarthPressureSetRecord::envelopeOutCount), elementBytesOf<decltype(EarthPressureSetRecord::envelopeOutCount)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::envelopeOutCount)>(), kNoIndex, nullptr},
    {"envelopeOutX", offsetof(EarthPressureSetRecord, envelopeOutX), sizeof(EarthPressureSetRecord::envelopeOutX), elementBytesOf<decltype(EarthPressureSetRecord::envelopeOutX)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::envelopeOutX)>(), 1, nullptr},
    {"envelopeOutY", offsetof(EarthPressureSetRecord, envelopeOutY), sizeof(EarthPressureSetRecord::envelopeOutY), elementBytesOf<decltype(EarthPressureSetRecord::envelopeOutY)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::envelopeOutY)>(), 1, nullptr},
    {"overhangReduction", offsetof(EarthPressureSetRecord, overhangReduction), sizeof(EarthPressureSetRecord::overhangReduction), elementBytesOf<decltype(EarthPressureSetRecord::overhangReduction)>(), holdsFloatsOf<decltype(EarthPressureSetRecord::overhangReduction)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfEarthPressureSetRecord{"EarthPressureSetRecord", sizeof(EarthPressureSetRecord), kFieldsOfEarthPressureSetRecord, std::size(kFieldsOfEarthPressureSetRecord)};

static const RecordField kFieldsOfResultantSetRecord[] = {
    {"backResultantX", offsetof(ResultantSetRecord, backResultantX), sizeof(ResultantSetRecord::backResultantX), elementBytesOf<decltype(ResultantSetRecord::backResultantX)>(), holdsFloatsOf<decltype(ResultantSetRecord::backResultantX)>(), kNoIndex, nullptr},
    {"backResultantY", offsetof(ResultantSetRecord, backResultantY), sizeof(ResultantSetRecord::backResultantY), elementBytesOf<decltype(ResultantSetRecord::backResultantY)>(), holdsFloatsOf<decltype(ResultantSetRecord::backResultantY)>(), kNoIndex, nullptr},
    {"backResultantH", offsetof(ResultantSetRecord, backResultantH), sizeof(ResultantSetRecord::backResultantH), elementBytesOf<decltype(ResultantSetRecord::backResultantH)>(), holdsFloatsOf<decltype(ResultantSetRecord::backResultantH)>(), kNoIndex, nullptr},
    {"backResultantV", offsetof(ResultantSetRecord, backResultantV), sizeof(ResultantSetRecord::backResultantV), elementBytesOf<decltype(ResultantSetRecord::backResultantV)>(), holdsFloatsOf<decltype(ResultantSetRecord::backResultantV)>(), kNoIndex, nullptr},
    {"baseResultantInside", offsetof(ResultantSetRecord, baseResultantInside), sizeof(ResultantSetRecord::baseResultantInside), elementBytesOf<decltype(ResultantSetRecord::baseResultantInside)>(), holdsFloatsOf<decltype(ResultantSetRecord::baseResultantInside)>(), kNoIndex, nullptr},
    {"resistanceFactorUsed", offsetof(ResultantSetRecord, resistanceFactorUsed), sizeof(ResultantSetRecord::resistanceFactorUsed), elementBytesOf<decltype(ResultantSetRecord::resistanceFactorUsed)>(), holdsFloatsOf<decltype(ResultantSetRecord::resistanceFactorUsed)>(), kNoIndex, nullptr},
    {"resistanceDiagramLevel", offsetof(ResultantSetRecord, resistanceDiagramLevel), sizeof(ResultantSetRecord::resistanceDiagramLevel), elementBytesOf<decltype(ResultantSetRecord::resistanceDiagramLevel)>(), holdsFloatsOf<decltype(ResultantSetRecord::resistanceDiagramLevel)>(), 1, nullptr},
    {"resistanceDiagramH", offsetof(ResultantSetRecord, resistanceDiagramH), sizeof(ResultantSetRecord::resistanceDiagramH), elementBytesOf<decltype(ResultantSetRecord::resistanceDiagramH)>(), holdsFloatsOf<decltype(ResultantSetRecord::resistanceDiagramH)>(), 1, nullptr},
    {"resistanceDiagramV", offsetof(ResultantSetRecord, resistanceDiagramV), sizeof(ResultantSetRecord::resistanceDiagramV), elementBytesOf<decltype(ResultantSetRecord::resistanceDiagramV)>(), holdsFloatsOf<decltype(ResultantSetRecord::resistanceDiagramV)>(), 1, nullptr},
};
const FieldLayout kLayoutOfResultantSetRecord{"ResultantSetRecord", sizeof(ResultantSetRecord), kFieldsOfResultantSetRecord, std::size(kFieldsOfResultantSetRecord)};

static const RecordField kFieldsOfWallForceSumsRecord[] = {
    {"earthMomentHY", offsetof(WallForceSumsRecord, earthMomentHY), sizeof(WallForceSumsRecord::earthMomentHY), elementBytesOf<decltype(WallForceSumsRecord::earthMomentHY)>(), holdsFloatsOf<decltype(WallForceSumsRecord::earthMomentHY)>(), kNoIndex, nullptr},
    {"earthMomentVX", offsetof(WallForceSumsRecord, earthMomentVX), sizeof(WallForceSumsRecord::earthMomentVX), elementBytesOf<decltype(WallForceSumsRecord::earthMomentVX)>(), holdsFloatsOf<decltype(WallForceSumsRecord::earthMomentVX)>(), kNoIndex, nullptr},
    {"earthSumXV", offsetof(WallForceSumsRecord, earthSumXV), sizeof(WallForceSumsRecord::earthSumXV), elementBytesOf<decltype(WallForceSumsRecord::earthSumXV)>(), holdsFloatsOf<decltype(WallForceSumsRecord::earthSumXV)>(), kNoIndex, nullptr},
    {"earthSumYH", offsetof(WallForceSumsRecord, earthSumYH), sizeof(WallForceSumsRecord::earthSumYH), elementBytesOf<decltype(WallForceSumsRecord::earthSumYH)>(), holdsFloatsOf<decltype(WallForceSumsRecord::earthSumYH)>(), kNoIndex, nullptr},
    {"earthSumV", offsetof(WallForceSumsRecord, earthSumV), sizeof(WallForceSumsRecord::earthSumV), elementBytesOf<decltype(WallForceSumsRecord::earthSumV)>(), holdsFloatsOf<decltype(WallForceSumsRecord::earthSumV)>(), kNoIndex, nullptr},
    {"earthSumH", offsetof(WallForceSumsRecord, earthSumH), sizeof(WallForceSumsRecord::earthSumH), elementBytesOf<decltype(WallForceSumsRecord::earthSumH)>(), holdsFloatsOf<decltype(WallForceSumsRecord::earthSumH)>(), kNoIndex, nullptr},
    {"sumVx", offsetof(WallForceSumsRecord, sumVx), sizeof(WallForceSumsRecord::sumVx), elementBytesOf<decltype(WallForceSumsRecord::sumVx)>(), holdsFloatsOf<decltype(WallForceSumsRecord::sumVx)>(), kNoIndex, nullptr},
    {"sumHy", offsetof(WallForceSumsRecord, sumHy), sizeof(WallForceSumsRecord::sumHy), elementBytesOf<decltype(WallForceSumsRecord::sumHy)>(), holdsFloatsOf<decltype(WallForceSumsRecord::sumHy)>(), kNoIndex, nullptr},
    {"sumV", offsetof(WallForceSumsRecord, sumV), sizeof(WallForceSumsRecord::sumV), elementBytesOf<decltype(WallForceSumsRecord::sumV)>(), holdsFloatsOf<decltype(WallForceSumsRecord::sumV)>(), kNoIndex, nullptr},
    {"sumH", offsetof(WallForceSumsRecord, sumH), sizeof(WallForceSumsRecord::sumH), elementBytesOf<decltype(WallForceSumsRecord::sumH)>(), holdsFloatsOf<decltype(WallForceSumsRecord::sumH)>(), kNoIndex, nullptr},
    {"groundLoadsOnWallV", offsetof(WallForceSumsRecord, groundLoadsOnWallV), sizeof(WallForceSumsRecord::groundLoadsOnWallV), elementBytesOf<decltype(WallForceSumsRecord::groundLoadsOnWallV)>(), holdsFloatsOf<decltype(WallForceSumsRecord::groundLoadsOnWallV)>(), kNoIndex, nullptr},
    {"pointLoadsH", offsetof(WallForceSumsRecord, pointLoadsH), sizeof(WallForceSumsRecord::pointLoadsH), elementBytesOf<decltype(WallForceSumsRecord::pointLoadsH)>(), holdsFloatsOf<decltype(WallForceSumsRecord::pointLoadsH)>(), kNoIndex, nullptr},
    {"pointLoadsV", offsetof(WallForceSumsRecord, pointLoadsV), sizeof(WallForceSumsRecord::pointLoadsV), elementBytesOf<decltype(WallForceSumsRecord::pointLoadsV)>(), holdsFloatsOf<decltype(WallForceSumsRecord::pointLoadsV)>(), kNoIndex, nullptr},
    {"windLoadsH", offsetof(WallForceSumsRecord, windLoadsH), sizeof(WallForceSumsRecord::windLoadsH), elementBytesOf<decltype(WallForceSumsRecord::windLoadsH)>(), holdsFloatsOf<decltype(WallForceSumsRecord::windLoadsH)>(), kNoIndex, nullptr},
    {"pointWallFriction", offsetof(WallForceSumsRecord, pointWallFriction), sizeof(WallForceSumsRecord::pointWallFriction), elementBytesOf<decltype(WallForceSumsRecord::pointWallFriction)>(), holdsFloatsOf<decltype(WallForceSumsRecord::pointWallFriction)>(), 1, nullptr},
};
const FieldLayout kLayoutOfWallForceSumsRecord{"WallForceSumsRecord", sizeof(WallForceSumsRecord), kFieldsOfWallForceSumsRecord, std::size(kFieldsOfWallForceSumsRecord)};

static const RecordField kFieldsOfJointDiagramWorkRecord[] = {
    {"figureX", offsetof(JointDiagramWorkRecord, figureX), sizeof(JointDiagramWorkRecord::figureX), elementBytesOf<decltype(JointDiagramWorkRecord::figureX)>(), holdsFloatsOf<decltype(JointDiagramWorkRecord::figureX)>(), 1, nullptr},
    {"figureY", offsetof(JointDiagramWorkRecord, figureY), sizeof(JointDiagramWorkRecord::figureY), elementBytesOf<decltype(JointDiagramWorkRecord::figureY)>(), holdsFloatsOf<decltype(JointDiagramWorkRecord::figureY)>(), 1, nullptr},
    {"figurePointKind", offsetof(JointDiagramWorkRecord, figurePointKind), sizeof(JointDiagramWorkRecord::figurePointKind), elementBytesOf<decltype(JointDiagramWorkRecord::figurePointKind)>(), holdsFloatsOf<decltype(JointDiagramWorkRecord::figurePointKind)>(), 1, nullptr},
    {"figureWallFriction", offsetof(JointDiagramWorkRecord, figureWallFriction), sizeof(JointDiagramWorkRecord::figureWallFriction), elementBytesOf<decltype(JointDiagramWorkRecord::figureWallFriction)>(), holdsFloatsOf<decltype(JointDiagramWorkRecord::figureWallFriction)>(), 1, nullptr},
};
const FieldLayout kLayoutOfJointDiagramWorkRecord{"JointDiagramWorkRecord", sizeof(JointDiagramWorkRecord), kFieldsOfJointDiagramWorkRecord, std::size(kFieldsOfJointDiagramWorkRecord)};

static const RecordField kFieldsOfResistanceFaceRecord[] = {
    {"faceX1", offsetof(ResistanceFaceRecord, faceX1), sizeof(ResistanceFaceRecord::faceX1), elementBytesOf<decltype(ResistanceFaceRecord::faceX1)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::faceX1)>(), kNoIndex, nullptr},
    {"faceY1", offsetof(ResistanceFaceRecord, faceY1), sizeof(ResistanceFaceRecord::faceY1), elementBytesOf<decltype(ResistanceFaceRecord::faceY1)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::faceY1)>(), kNoIndex, nullptr},
    {"faceX2", offsetof(ResistanceFaceRecord, faceX2), sizeof(ResistanceFaceRecord::faceX2), elementBytesOf<decltype(ResistanceFaceRecord::faceX2)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::faceX2)>(), kNoIndex, nullptr},
    {"faceY2", offsetof(ResistanceFaceRecord, faceY2), sizeof(ResistanceFaceRecord::faceY2), elementBytesOf<decltype(ResistanceFaceRecord::faceY2)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::faceY2)>(), kNoIndex, nullptr},
    {"resistanceH", offsetof(ResistanceFaceRecord, resistanceH), sizeof(ResistanceFaceRecord::resistanceH), elementBytesOf<decltype(ResistanceFaceRecord::resistanceH)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::resistanceH)>(), kNoIndex, nullptr},
    {"resistanceV", offsetof(ResistanceFaceRecord, resistanceV), sizeof(ResistanceFaceRecord::resistanceV), elementBytesOf<decltype(ResistanceFaceRecord::resistanceV)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::resistanceV)>(), kNoIndex, nullptr},
    {"resistanceX", offsetof(ResistanceFaceRecord, resistanceX), sizeof(ResistanceFaceRecord::resistanceX), elementBytesOf<decltype(ResistanceFaceRecord::resistanceX)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::resistanceX)>(), kNoIndex, nullptr},
    {"resistanceLevel", offsetof(ResistanceFaceRecord, resistanceLevel), sizeof(ResistanceFaceRecord::resistanceLevel), elementBytesOf<decltype(ResistanceFaceRecord::resistanceLevel)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::resistanceLevel)>(), kNoIndex, nullptr},
    {"diagramH", offsetof(ResistanceFaceRecord, diagramH), sizeof(ResistanceFaceRecord::diagramH), elementBytesOf<decltype(ResistanceFaceRecord::diagramH)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::diagramH)>(), 1, nullptr},
    {"diagramV", offsetof(ResistanceFaceRecord, diagramV), sizeof(ResistanceFaceRecord::diagramV), elementBytesOf<decltype(ResistanceFaceRecord::diagramV)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::diagramV)>(), 1, nullptr},
    {"diagramLevel", offsetof(ResistanceFaceRecord, diagramLevel), sizeof(ResistanceFaceRecord::diagramLevel), elementBytesOf<decltype(ResistanceFaceRecord::diagramLevel)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::diagramLevel)>(), 1, nullptr},
    {"frontFaceX", offsetof(ResistanceFaceRecord, frontFaceX), sizeof(ResistanceFaceRecord::frontFaceX), elementBytesOf<decltype(ResistanceFaceRecord::frontFaceX)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::frontFaceX)>(), 1, nullptr},
    {"frontFaceY", offsetof(ResistanceFaceRecord, frontFaceY), sizeof(ResistanceFaceRecord::frontFaceY), elementBytesOf<decltype(ResistanceFaceRecord::frontFaceY)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::frontFaceY)>(), 1, nullptr},
    {"frontFaceCount", offsetof(ResistanceFaceRecord, frontFaceCount), sizeof(ResistanceFaceRecord::frontFaceCount), elementBytesOf<decltype(ResistanceFaceRecord::frontFaceCount)>(), holdsFloatsOf<decltype(ResistanceFaceRecord::frontFaceCount)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfResistanceFaceRecord{"ResistanceFaceRecord", sizeof(ResistanceFaceRecord), kFieldsOfResistanceFaceRecord, std::size(kFieldsOfResistanceFaceRecord)};

static const RecordField kFieldsOfJointWorkArraysRecord[] = {
    {"runX", offsetof(JointWorkArraysRecord, runX), sizeof(JointWorkArraysRecord::runX), elementBytesOf<decltype(JointWorkArraysRecord::runX)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runX)>(), 1, nullptr},
    {"runY", offsetof(JointWorkArraysRecord, runY), sizeof(JointWorkArraysRecord::runY), elementBytesOf<decltype(JointWorkArraysRecord::runY)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runY)>(), 1, nullptr},
    {"runLineX", offsetof(JointWorkArraysRecord, runLineX), sizeof(JointWorkArraysRecord::runLineX), elementBytesOf<decltype(JointWorkArraysRecord::runLineX)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runLineX)>(), 1, nullptr},
    {"runLineLoad", offsetof(JointWorkArraysRecord, runLineLoad), sizeof(JointWorkArraysRecord::runLineLoad), elementBytesOf<decltype(JointWorkArraysRecord::runLineLoad)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runLineLoad)>(), 1, nullptr},
    {"runStripX", offsetof(JointWorkArraysRecord, runStripX), sizeof(JointWorkArraysRecord::runStripX), elementBytesOf<decltype(JointWorkArraysRecord::runStripX)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runStripX)>(), kFlatIndex, nullptr},
    {"runStripLoad", offsetof(JointWorkArraysRecord, runStripLoad), sizeof(JointWorkArraysRecord::runStripLoad), elementBytesOf<decltype(JointWorkArraysRecord::runStripLoad)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runStripLoad)>(), kFlatIndex, nullptr},
    {"runWallLoads", offsetof(JointWorkArraysRecord, runWallLoads), sizeof(JointWorkArraysRecord::runWallLoads), elementBytesOf<decltype(JointWorkArraysRecord::runWallLoads)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runWallLoads)>(), kFlatIndex, nullptr},
    {"runWindUpper", offsetof(JointWorkArraysRecord, runWindUpper), sizeof(JointWorkArraysRecord::runWindUpper), elementBytesOf<decltype(JointWorkArraysRecord::runWindUpper)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runWindUpper)>(), 1, nullptr},
    {"runWindLower", offsetof(JointWorkArraysRecord, runWindLower), sizeof(JointWorkArraysRecord::runWindLower), elementBytesOf<decltype(JointWorkArraysRecord::runWindLower)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::runWindLower)>(), 1, nullptr},
    {"layerPhi", offsetof(JointWorkArraysRecord, layerPhi), sizeof(JointWorkArraysRecord::layerPhi), elementBytesOf<decltype(JointWorkArraysRecord::layerPhi)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::layerPhi)>(), 1, nullptr},
    {"layerDeltaA", offsetof(JointWorkArraysRecord, layerDeltaA), sizeof(JointWorkArraysRecord::layerDeltaA), elementBytesOf<decltype(JointWorkArraysRecord::layerDeltaA)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::layerDeltaA)>(), 1, nullptr},
    {"layerDelta0", offsetof(JointWorkArraysRecord, layerDelta0), sizeof(JointWorkArraysRecord::layerDelta0), elementBytesOf<decltype(JointWorkArraysRecord::layerDelta0)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::layerDelta0)>(), 1, nullptr},
    {"layerSoilShift", offsetof(JointWorkArraysRecord, layerSoilShift), sizeof(JointWorkArraysRecord::layerSoilShift), elementBytesOf<decltype(JointWorkArraysRecord::layerSoilShift)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::layerSoilShift)>(), 0, nullptr},
    {"activeShare", offsetof(JointWorkArraysRecord, activeShare), sizeof(JointWorkArraysRecord::activeShare), elementBytesOf<decltype(JointWorkArraysRecord::activeShare)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::activeShare)>(), kNoIndex, nullptr},
    {"atRestShare", offsetof(JointWorkArraysRecord, atRestShare), sizeof(JointWorkArraysRecord::atRestShare), elementBytesOf<decltype(JointWorkArraysRecord::atRestShare)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::atRestShare)>(), kNoIndex, nullptr},
    {"figurePolygonCount", offsetof(JointWorkArraysRecord, figurePolygonCount), sizeof(JointWorkArraysRecord::figurePolygonCount), elementBytesOf<decltype(JointWorkArraysRecord::figurePolygonCount)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figurePolygonCount)>(), kNoIndex, nullptr},
    {"figurePolygonX", offsetof(JointWorkArraysRecord, figurePolygonX), sizeof(JointWorkArraysRecord::figurePolygonX), elementBytesOf<decltype(JointWorkArraysRecord::figurePolygonX)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figurePolygonX)>(), 1, nullptr},
    {"figurePolygonY", offsetof(JointWorkArraysRecord, figurePolygonY), sizeof(JointWorkArraysRecord::figurePolygonY), elementBytesOf<decltype(JointWorkArraysRecord::figurePolygonY)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figurePolygonY)>(), 1, nullptr},
    {"figureEndPolylineX", offsetof(JointWorkArraysRecord, figureEndPolylineX), sizeof(JointWorkArraysRecord::figureEndPolylineX), elementBytesOf<decltype(JointWorkArraysRecord::figureEndPolylineX)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figureEndPolylineX)>(), kFlatIndex, nullptr},
    {"figureEndPolylineY", offsetof(JointWorkArraysRecord, figureEndPolylineY), sizeof(JointWorkArraysRecord::figureEndPolylineY), elementBytesOf<decltype(JointWorkArraysRecord::figureEndPolylineY)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figureEndPolylineY)>(), kFlatIndex, nullptr},
    {"figureCircleX", offsetof(JointWorkArraysRecord, figureCircleX), sizeof(JointWorkArraysRecord::figureCircleX), elementBytesOf<decltype(JointWorkArraysRecord::figureCircleX)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figureCircleX)>(), kNoIndex, nullptr},
    {"figureCircleY", offsetof(JointWorkArraysRecord, figureCircleY), sizeof(JointWorkArraysRecord::figureCircleY), elementBytesOf<decltype(JointWorkArraysRecord::figureCircleY)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figureCircleY)>(), kNoIndex, nullptr},
    {"figureCircleRadius", offsetof(JointWorkArraysRecord, figureCircleRadius), sizeof(JointWorkArraysRecord::figureCircleRadius), elementBytesOf<decltype(JointWorkArraysRecord::figureCircleRadius)>(), holdsFloatsOf<decltype(JointWorkArraysRecord::figureCircleRadius)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfJointWorkArraysRecord{"JointWorkArraysRecord", sizeof(JointWorkArraysRecord), kFieldsOfJointWorkArraysRecord, std::size(kFieldsOfJointWorkArraysRecord)};

static const RecordField kFieldsOfStepSoilLoadsRecord[] = {
    {"set", offsetof(StepSoilLoadsRecord, set), sizeof(StepSoilLoadsRecord::set), elementBytesOf<decltype(StepSoilLoadsRecord::set)>(), holdsFloatsOf<decltype(StepSoilLoadsRecord::set)>(), 1, &kLayoutOfStepSoilLoadListRecord},
};
const FieldLayout kLayoutOfStepSoilLoadsRecord{"StepSoilLoadsRecord", sizeof(StepSoilLoadsRecord), kFieldsOfStepSoilLoadsRecord, std::size(kFieldsOfStepSoilLoadsRecord)};

static const RecordField kFieldsOfEarthPressureResultsRecord[] = {
    {"set", offsetof(EarthPressureResultsRecord, set), sizeof(EarthPressureResultsRecord::set), elementBytesOf<decltype(EarthPressureResultsRecord::set)>(), holdsFloatsOf<decltype(EarthPressureResultsRecord::set)>(), 1, &kLayoutOfEarthPressureSetRecord},
};
const FieldLayout kLayoutOfEarthPressureResultsRecord{"EarthPressureResultsRecord", sizeof(EarthPressureResultsRecord), kFieldsOfEarthPressureResultsRecord, std::size(kFieldsOfEarthPressureResultsRecord)};

static const RecordField kFieldsOfLoadResultantRecord[] = {
    {"loadResultantX", offsetof(LoadResultantRecord, loadResultantX), sizeof(LoadResultantRecord::loadResultantX), elementBytesOf<decltype(LoadResultantRecord::loadResultantX)>(), holdsFloatsOf<decltype(LoadResultantRecord::loadResultantX)>(), kNoIndex, nullptr},
    {"loadResultantY", offsetof(LoadResultantRecord, loadResultantY), sizeof(LoadResultantRecord::loadResultantY), elementBytesOf<decltype(LoadResultantRecord::loadResultantY)>(), holdsFloatsOf<decltype(LoadResultantRecord::loadResultantY)>(), kNoIndex, nullptr},
    {"loadResultantH", offsetof(LoadResultantRecord, loadResultantH), sizeof(LoadResultantRecord::loadResultantH), elementBytesOf<decltype(LoadResultantRecord::loadResultantH)>(), holdsFloatsOf<decltype(LoadResultantRecord::loadResultantH)>(), kNoIndex, nullptr},
    {"loadResultantV", offsetof(LoadResultantRecord, loadResultantV), sizeof(LoadResultantRecord::loadResultantV), elementBytesOf<decltype(LoadResultantRecord::loadResultantV)>(), holdsFloatsOf<decltype(LoadResultantRecord::loadResultantV)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfLoadResultantRecord{"LoadResultantRecord", sizeof(LoadResultantRecord), kFieldsOfLoadResultantRecord, std::size(kFieldsOfLoadResultantRecord)};

static const RecordField kFieldsOfResultantResultsRecord[] = {
    {"set", offsetof(ResultantResultsRecord, set), sizeof(ResultantResultsRecord::set), elementBytesOf<decltype(ResultantResultsRecord::set)>(), holdsFloatsOf<decltype(ResultantResultsRecord::set)>(), 1, &kLayoutOfResultantSetRecord},
};
const FieldLayout kLayoutOfResultantResultsRecord{"ResultantResultsRecord", sizeof(ResultantResultsRecord), kFieldsOfResultantResultsRecord, std::size(kFieldsOfResultantResultsRecord)};

#pragma GCC diagnostic pop
