// Written by tools/record_fields.py from the record headers: do not edit
// by hand (run the script again when a record changes; the test
// model_record_field_tables_current fails until then).
#include "model/records/frame_registry.h"

#include <cstddef>

#include "model/records/soil_layers.h"
#include "model/records/water_lines.h"
#include "model/records/wall.h"
#include "model/records/load_tables.h"
#include "model/records/calc_options.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

extern const FieldLayout kLayoutOfWaterPressureTableRecord;
extern const FieldLayout kLayoutOfSetResultsRecord;
extern const FieldLayout kLayoutOfResistanceSlipSurfaceRecord;
extern const FieldLayout kLayoutOfRunResultsRecord;
extern const FieldLayout kLayoutOfResultSetsRecord;
extern const FieldLayout kLayoutOfCalcParametersRecord;
extern const FieldLayout kLayoutOfLoadTablesRecord;
extern const FieldLayout kLayoutOfWallElementsRecord;
extern const FieldLayout kLayoutOfGroundPointsRecord;
extern const FieldLayout kLayoutOfWaterLinesRecord;
extern const FieldLayout kLayoutOfSoilLayersRecord;

static const RecordField kFieldsOfWaterPressureTableRecord[] = {
    {"waterSegmentCount", offsetof(WaterPressureTableRecord, waterSegmentCount), sizeof(WaterPressureTableRecord::waterSegmentCount), elementBytesOf<decltype(WaterPressureTableRecord::waterSegmentCount)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::waterSegmentCount)>(), kNoIndex, nullptr},
    {"xStart", offsetof(WaterPressureTableRecord, xStart), sizeof(WaterPressureTableRecord::xStart), elementBytesOf<decltype(WaterPressureTableRecord::xStart)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::xStart)>(), 1, nullptr},
    {"yStart", offsetof(WaterPressureTableRecord, yStart), sizeof(WaterPressureTableRecord::yStart), elementBytesOf<decltype(WaterPressureTableRecord::yStart)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::yStart)>(), 1, nullptr},
    {"xEnd", offsetof(WaterPressureTableRecord, xEnd), sizeof(WaterPressureTableRecord::xEnd), elementBytesOf<decltype(WaterPressureTableRecord::xEnd)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::xEnd)>(), 1, nullptr},
    {"yEnd", offsetof(WaterPressureTableRecord, yEnd), sizeof(WaterPressureTableRecord::yEnd), elementBytesOf<decltype(WaterPressureTableRecord::yEnd)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::yEnd)>(), 1, nullptr},
    {"pStart", offsetof(WaterPressureTableRecord, pStart), sizeof(WaterPressureTableRecord::pStart), elementBytesOf<decltype(WaterPressureTableRecord::pStart)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::pStart)>(), 1, nullptr},
    {"pEnd", offsetof(WaterPressureTableRecord, pEnd), sizeof(WaterPressureTableRecord::pEnd), elementBytesOf<decltype(WaterPressureTableRecord::pEnd)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::pEnd)>(), 1, nullptr},
    {"xAct", offsetof(WaterPressureTableRecord, xAct), sizeof(WaterPressureTableRecord::xAct), elementBytesOf<decltype(WaterPressureTableRecord::xAct)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::xAct)>(), 1, nullptr},
    {"yAct", offsetof(WaterPressureTableRecord, yAct), sizeof(WaterPressureTableRecord::yAct), elementBytesOf<decltype(WaterPressureTableRecord::yAct)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::yAct)>(), 1, nullptr},
    {"forceX", offsetof(WaterPressureTableRecord, forceX), sizeof(WaterPressureTableRecord::forceX), elementBytesOf<decltype(WaterPressureTableRecord::forceX)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::forceX)>(), 1, nullptr},
    {"forceY", offsetof(WaterPressureTableRecord, forceY), sizeof(WaterPressureTableRecord::forceY), elementBytesOf<decltype(WaterPressureTableRecord::forceY)>(), holdsFloatsOf<decltype(WaterPressureTableRecord::forceY)>(), 1, nullptr},
};
const FieldLayout kLayoutOfWaterPressureTableRecord{"WaterPressureTableRecord", sizeof(WaterPressureTableRecord), kFieldsOfWaterPressureTableRecord, std::size(kFieldsOfWaterPressureTableRecord)};

static const RecordField kFieldsOfSetResultsRecord[] = {
    {"resistanceForceX", offsetof(SetResultsRecord, resistanceForceX), sizeof(SetResultsRecord::resistanceForceX), elementBytesOf<decltype(SetResultsRecord::resistanceForceX)>(), holdsFloatsOf<decltype(SetResultsRecord::resistanceForceX)>(), kNoIndex, nullptr},
    {"resistanceForceY", offsetof(SetResultsRecord, resistanceForceY), sizeof(SetResultsRecord::resistanceForceY), elementBytesOf<decltype(SetResultsRecord::resistanceForceY)>(), holdsFloatsOf<decltype(SetResultsRecord::resistanceForceY)>(), kNoIndex, nullptr},
    {"resistanceForceH", offsetof(SetResultsRecord, resistanceForceH), sizeof(SetResultsRecord::resistanceForceH), elementBytesOf<decltype(SetResultsRecord::resistanceForceH)>(), holdsFloatsOf<decltype(SetResultsRecord::resistanceForceH)>(), kNoIndex, nullptr},
    {"resistanceForceV", offsetof(SetResultsRecord, resistanceForceV), sizeof(SetResultsRecord::resistanceForceV), elementBytesOf<decltype(SetResultsRecord::resistanceForceV)>(), holdsFloatsOf<decltype(SetResultsRecord::resistanceForceV)>(), kNoIndex, nullptr},
    {"baseResultantX", offsetof(SetResultsRecord, baseResultantX), sizeof(SetResultsRecord::baseResultantX), elementBytesOf<decltype(SetResultsRecord::baseResultantX)>(), holdsFloatsOf<decltype(SetResultsRecord::baseResultantX)>(), kNoIndex, nullptr},
    {"baseResultantY", offsetof(SetResultsRecord, baseResultantY), sizeof(SetResultsRecord::baseResultantY), elementBytesOf<decltype(SetResultsRecord::baseResultantY)>(), holdsFloatsOf<decltype(SetResultsRecord::baseResultantY)>(), kNoIndex, nullptr},
    {"baseResultantH", offsetof(SetResultsRecord, baseResultantH), sizeof(SetResultsRecord::baseResultantH), elementBytesOf<decltype(SetResultsRecord::baseResultantH)>(), holdsFloatsOf<decltype(SetResultsRecord::baseResultantH)>(), kNoIndex, nullptr},
    {"baseResultantV", offsetof(SetResultsRecord, baseResultantV), sizeof(SetResultsRecord::baseResultantV), elementBytesOf<decltype(SetResultsRecord::baseResultantV)>(), holdsFloatsOf<decltype(SetResultsRecord::baseResultantV)>(), kNoIndex, nullptr},
    {"baseResultantRoundingX", offsetof(SetResultsRecord, baseResultantRoundingX), sizeof(SetResultsRecord::baseResultantRoundingX), elementBytesOf<decltype(SetResultsRecord::baseResultantRoundingX)>(), holdsFloatsOf<decltype(SetResultsRecord::baseResultantRoundingX)>(), kNoIndex, nullptr},
    {"baseResultantRoundingY", offsetof(SetResultsRecord, baseResultantRoundingY), sizeof(SetResultsRecord::baseResultantRoundingY), elementBytesOf<decltype(SetResultsRecord::baseResultantRoundingY)>(), holdsFloatsOf<decltype(SetResultsRecord::baseResultantRoundingY)>(), kNoIndex, nullptr},
    {"basePressure", offsetof(SetResultsRecord, basePressure), sizeof(SetResultsRecord::basePressure), elementBytesOf<decltype(SetResultsRecord::basePressure)>(), holdsFloatsOf<decltype(SetResultsRecord::basePressure)>(), 1, nullptr},
    {"overhangHorizontalForce", offsetof(SetResultsRecord, overhangHorizontalForce), sizeof(SetResultsRecord::overhangHorizontalForce), elementBytesOf<decltype(SetResultsRecord::overhangHorizontalForce)>(), holdsFloatsOf<decltype(SetResultsRecord::overhangHorizontalForce)>(), kNoIndex, nullptr},
    {"wallWeightTotal", offsetof(SetResultsRecord, wallWeightTotal), sizeof(SetResultsRecord::wallWeightTotal), elementBytesOf<decltype(SetResultsRecord::wallWeightTotal)>(), holdsFloatsOf<decltype(SetResultsRecord::wallWeightTotal)>(), kNoIndex, nullptr},
    {"wallAreaTotal", offsetof(SetResultsRecord, wallAreaTotal), sizeof(SetResultsRecord::wallAreaTotal), elementBytesOf<decltype(SetResultsRecord::wallAreaTotal)>(), holdsFloatsOf<decltype(SetResultsRecord::wallAreaTotal)>(), kNoIndex, nullptr},
    {"weightResultantX", offsetof(SetResultsRecord, weightResultantX), sizeof(SetResultsRecord::weightResultantX), elementBytesOf<decltype(SetResultsRecord::weightResultantX)>(), holdsFloatsOf<decltype(SetResultsRecord::weightResultantX)>(), kNoIndex, nullptr},
    {"weightResultantY", offsetof(SetResultsRecord, weightResultantY), sizeof(SetResultsRecord::weightResultantY), elementBytesOf<decltype(SetResultsRecord::weightResultantY)>(), holdsFloatsOf<decltype(SetResultsRecord::weightResultantY)>(), kNoIndex, nullptr},
    {"groundLoadsOnWallV", offsetof(SetResultsRecord, groundLoadsOnWallV), sizeof(SetResultsRecord::groundLoadsOnWallV), elementBytesOf<decltype(SetResultsRecord::groundLoadsOnWallV)>(), holdsFloatsOf<decltype(SetResultsRecord::groundLoadsOnWallV)>(), kNoIndex, nullptr},
    {"wallPointLoadH", offsetof(SetResultsRecord, wallPointLoadH), sizeof(SetResultsRecord::wallPointLoadH), elementBytesOf<decltype(SetResultsRecord::wallPointLoadH)>(), holdsFloatsOf<decltype(SetResultsRecord::wallPointLoadH)>(), kNoIndex, nullptr},
    {"wallPointLoadV", offsetof(SetResultsRecord, wallPointLoadV), sizeof(SetResultsRecord::wallPointLoadV), elementBytesOf<decltype(SetResultsRecord::wallPointLoadV)>(), holdsFloatsOf<decltype(SetResultsRecord::wallPointLoadV)>(), kNoIndex, nullptr},
    {"windLoadH", offsetof(SetResultsRecord, windLoadH), sizeof(SetResultsRecord::windLoadH), elementBytesOf<decltype(SetResultsRecord::windLoadH)>(), holdsFloatsOf<decltype(SetResultsRecord::windLoadH)>(), kNoIndex, nullptr},
    {"setWaterReachesWall", offsetof(SetResultsRecord, setWaterReachesWall), sizeof(SetResultsRecord::setWaterReachesWall), elementBytesOf<decltype(SetResultsRecord::setWaterReachesWall)>(), holdsFloatsOf<decltype(SetResultsRecord::setWaterReachesWall)>(), kNoIndex, nullptr},
    {"WaterPressureTable", offsetof(SetResultsRecord, WaterPressureTable), sizeof(SetResultsRecord::WaterPressureTable), elementBytesOf<decltype(SetResultsRecord::WaterPressureTable)>(), holdsFloatsOf<decltype(SetResultsRecord::WaterPressureTable)>(), kNoIndex, &kLayoutOfWaterPressureTableRecord},
};
const FieldLayout kLayoutOfSetResultsRecord{"SetResultsRecord", sizeof(SetResultsRecord), kFieldsOfSetResultsRecord, std::size(kFieldsOfSetResultsRecord)};

static const RecordField kFieldsOfResistanceSlipSurfaceRecord[] = {
    {"x", offsetof(ResistanceSlipSurfaceRecord, x), sizeof(ResistanceSlipSurfaceRecord::x), elementBytesOf<decltype(ResistanceSlipSurfaceRecord::x)>(), holdsFloatsOf<decltype(ResistanceSlipSurfaceRecord::x)>(), 1, nullptr},
    {"y", offsetof(ResistanceSlipSurfaceRecord, y), sizeof(ResistanceSlipSurfaceRecord::y), elementBytesOf<decltype(ResistanceSlipSurfaceRecord::y)>(), holdsFloatsOf<decltype(ResistanceSlipSurfaceRecord::y)>(), 1, nullptr},
    {"count", offsetof(ResistanceSlipSurfaceRecord, count), sizeof(ResistanceSlipSurfaceRecord::count), elementBytesOf<decltype(ResistanceSlipSurfaceRecord::count)>(), holdsFloatsOf<decltype(ResistanceSlipSurfaceRecord::count)>(), kNoIndex, nullptr},
    {"status", offsetof(ResistanceSlipSurfaceRecord, status), sizeof(ResistanceSlipSurfaceRecord::status), elementBytesOf<decltype(ResistanceSlipSurfaceRecord::status)>(), holdsFloatsOf<decltype(ResistanceSlipSurfaceRecord::status)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfResistanceSlipSurfaceRecord{"ResistanceSlipSurfaceRecord", sizeof(ResistanceSlipSurfaceRecord), kFieldsOfResistanceSlipSurfaceRecord, std::size(kFieldsOfResistanceSlipSurfaceRecord)};

static const RecordField kFieldsOfRunResultsRecord[] = {
    {"set", offsetof(RunResultsRecord, set), sizeof(RunResultsRecord::set), elementBytesOf<decltype(RunResultsRecord::set)>(), holdsFloatsOf<decltype(RunResultsRecord::set)>(), 1, &kLayoutOfSetResultsRecord},
};
const FieldLayout kLayoutOfRunResultsRecord{"RunResultsRecord", sizeof(RunResultsRecord), kFieldsOfRunResultsRecord, std::size(kFieldsOfRunResultsRecord)};

static const RecordField kFieldsOfResultSetsRecord[] = {
    {"currentSet", offsetof(ResultSetsRecord, currentSet), sizeof(ResultSetsRecord::currentSet), elementBytesOf<decltype(ResultSetsRecord::currentSet)>(), holdsFloatsOf<decltype(ResultSetsRecord::currentSet)>(), kNoIndex, nullptr},
    {"rowJointX", offsetof(ResultSetsRecord, rowJointX), sizeof(ResultSetsRecord::rowJointX), elementBytesOf<decltype(ResultSetsRecord::rowJointX)>(), holdsFloatsOf<decltype(ResultSetsRecord::rowJointX)>(), 1, nullptr},
    {"rowJointY", offsetof(ResultSetsRecord, rowJointY), sizeof(ResultSetsRecord::rowJointY), elementBytesOf<decltype(ResultSetsRecord::rowJointY)>(), holdsFloatsOf<decltype(ResultSetsRecord::rowJointY)>(), 1, nullptr},
    {"rowJointCount", offsetof(ResultSetsRecord, rowJointCount), sizeof(ResultSetsRecord::rowJointCount), elementBytesOf<decltype(ResultSetsRecord::rowJointCount)>(), holdsFloatsOf<decltype(ResultSetsRecord::rowJointCount)>(), kNoIndex, nullptr},
    {"rowJointNormalForce", offsetof(ResultSetsRecord, rowJointNormalForce), sizeof(ResultSetsRecord::rowJointNormalForce), elementBytesOf<decltype(ResultSetsRecord::rowJointNormalForce)>(), holdsFloatsOf<decltype(ResultSetsRecord::rowJointNormalForce)>(), kFlatIndex, nullptr},
    {"rowJointLevel", offsetof(ResultSetsRecord, rowJointLevel), sizeof(ResultSetsRecord::rowJointLevel), elementBytesOf<decltype(ResultSetsRecord::rowJointLevel)>(), holdsFloatsOf<decltype(ResultSetsRecord::rowJointLevel)>(), kFlatIndex, nullptr},
    {"profileX", offsetof(ResultSetsRecord, profileX), sizeof(ResultSetsRecord::profileX), elementBytesOf<decltype(ResultSetsRecord::profileX)>(), holdsFloatsOf<decltype(ResultSetsRecord::profileX)>(), 0, nullptr},
    {"profileY", offsetof(ResultSetsRecord, profileY), sizeof(ResultSetsRecord::profileY), elementBytesOf<decltype(ResultSetsRecord::profileY)>(), holdsFloatsOf<decltype(ResultSetsRecord::profileY)>(), 0, nullptr},
    {"profileCount", offsetof(ResultSetsRecord, profileCount), sizeof(ResultSetsRecord::profileCount), elementBytesOf<decltype(ResultSetsRecord::profileCount)>(), holdsFloatsOf<decltype(ResultSetsRecord::profileCount)>(), kNoIndex, nullptr},
    {"faceStatus", offsetof(ResultSetsRecord, faceStatus), sizeof(ResultSetsRecord::faceStatus), elementBytesOf<decltype(ResultSetsRecord::faceStatus)>(), holdsFloatsOf<decltype(ResultSetsRecord::faceStatus)>(), kNoIndex, nullptr},
    {"wallProfileX", offsetof(ResultSetsRecord, wallProfileX), sizeof(ResultSetsRecord::wallProfileX), elementBytesOf<decltype(ResultSetsRecord::wallProfileX)>(), holdsFloatsOf<decltype(ResultSetsRecord::wallProfileX)>(), 0, nullptr},
    {"wallProfileY", offsetof(ResultSetsRecord, wallProfileY), sizeof(ResultSetsRecord::wallProfileY), elementBytesOf<decltype(ResultSetsRecord::wallProfileY)>(), holdsFloatsOf<decltype(ResultSetsRecord::wallProfileY)>(), 0, nullptr},
    {"wallProfileCount", offsetof(ResultSetsRecord, wallProfileCount), sizeof(ResultSetsRecord::wallProfileCount), elementBytesOf<decltype(ResultSetsRecord::wallProfileCount)>(), holdsFloatsOf<decltype(ResultSetsRecord::wallProfileCount)>(), kNoIndex, nullptr},
    {"resistanceSlipSurface", offsetof(ResultSetsRecord, resistanceSlipSurface), sizeof(ResultSetsRecord::resistanceSlipSurface), elementBytesOf<decltype(ResultSetsRecord::resistanceSlipSurface)>(), holdsFloatsOf<decltype(ResultSetsRecord::resistanceSlipSurface)>(), 1, &kLayoutOfResistanceSlipSurfaceRecord},
    {"figureOutlineX", offsetof(ResultSetsRecord, figureOutlineX), sizeof(ResultSetsRecord::figureOutlineX), elementBytesOf<decltype(ResultSetsRecord::figureOutlineX)>(), holdsFloatsOf<decltype(ResultSetsRecord::figureOutlineX)>(), 1, nullptr},
    {"figureOutlineY", offsetof(ResultSetsRecord, figureOutlineY), sizeof(ResultSetsRecord::figureOutlineY), elementBytesOf<decltype(ResultSetsRecord::figureOutlineY)>(), holdsFloatsOf<decltype(ResultSetsRecord::figureOutlineY)>(), 1, nullptr},
    {"figureOutlineCount", offsetof(ResultSetsRecord, figureOutlineCount), sizeof(ResultSetsRecord::figureOutlineCount), elementBytesOf<decltype(ResultSetsRecord::figureOutlineCount)>(), holdsFloatsOf<decltype(ResultSetsRecord::figureOutlineCount)>(), kNoIndex, nullptr},
    {"figureOutlineFirst", offsetof(ResultSetsRecord, figureOutlineFirst), sizeof(ResultSetsRecord::figureOutlineFirst), elementBytesOf<decltype(ResultSetsRecord::figureOutlineFirst)>(), holdsFloatsOf<decltype(ResultSetsRecord::figureOutlineFirst)>(), kNoIndex, nullptr},
    {"figureOutlineLast", offsetof(ResultSetsRecord, figureOutlineLast), sizeof(ResultSetsRecord::figureOutlineLast), elementBytesOf<decltype(ResultSetsRecord::figureOutlineLast)>(), holdsFloatsOf<decltype(ResultSetsRecord::figureOutlineLast)>(), kNoIndex, nullptr},
    {"overhangPressure", offsetof(ResultSetsRecord, overhangPressure), sizeof(ResultSetsRecord::overhangPressure), elementBytesOf<decltype(ResultSetsRecord::overhangPressure)>(), holdsFloatsOf<decltype(ResultSetsRecord::overhangPressure)>(), kNoIndex, nullptr},
    {"overhangPressureSteep", offsetof(ResultSetsRecord, overhangPressureSteep), sizeof(ResultSetsRecord::overhangPressureSteep), elementBytesOf<decltype(ResultSetsRecord::overhangPressureSteep)>(), holdsFloatsOf<decltype(ResultSetsRecord::overhangPressureSteep)>(), kNoIndex, nullptr},
    {"baseFailurePlaneAngle", offsetof(ResultSetsRecord, baseFailurePlaneAngle), sizeof(ResultSetsRecord::baseFailurePlaneAngle), elementBytesOf<decltype(ResultSetsRecord::baseFailurePlaneAngle)>(), holdsFloatsOf<decltype(ResultSetsRecord::baseFailurePlaneAngle)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfResultSetsRecord{"ResultSetsRecord", sizeof(ResultSetsRecord), kFieldsOfResultSetsRecord, std::size(kFieldsOfResultSetsRecord)};

static const RecordField kFieldsOfCalcParametersRecord[] = {
    {"earthPressureStripWidth", offsetof(CalcParametersRecord, earthPressureStripWidth), sizeof(CalcParametersRecord::earthPressureStripWidth), elementBytesOf<decltype(CalcParametersRecord::earthPressureStripWidth)>(), holdsFloatsOf<decltype(CalcParametersRecord::earthPressureStripWidth)>(), kNoIndex, nullptr},
    {"failurePlaneFactor", offsetof(CalcParametersRecord, failurePlaneFactor), sizeof(CalcParametersRecord::failurePlaneFactor), elementBytesOf<decltype(CalcParametersRecord::failurePlaneFactor)>(), holdsFloatsOf<decltype(CalcParametersRecord::failurePlaneFactor)>(), kNoIndex, nullptr},
    {"activeShare", offsetof(CalcParametersRecord, activeShare), sizeof(CalcParametersRecord::activeShare), elementBytesOf<decltype(CalcParametersRecord::activeShare)>(), holdsFloatsOf<decltype(CalcParametersRecord::activeShare)>(), kNoIndex, nullptr},
    {"atRestShare", offsetof(CalcParametersRecord, atRestShare), sizeof(CalcParametersRecord::atRestShare), elementBytesOf<decltype(CalcParametersRecord::atRestShare)>(), holdsFloatsOf<decltype(CalcParametersRecord::atRestShare)>(), kNoIndex, nullptr},
    {"horizontalSliceWidth", offsetof(CalcParametersRecord, horizontalSliceWidth), sizeof(CalcParametersRecord::horizontalSliceWidth), elementBytesOf<decltype(CalcParametersRecord::horizontalSliceWidth)>(), holdsFloatsOf<decltype(CalcParametersRecord::horizontalSliceWidth)>(), kNoIndex, nullptr},
    {"earthResistanceFactor", offsetof(CalcParametersRecord, earthResistanceFactor), sizeof(CalcParametersRecord::earthResistanceFactor), elementBytesOf<decltype(CalcParametersRecord::earthResistanceFactor)>(), holdsFloatsOf<decltype(CalcParametersRecord::earthResistanceFactor)>(), kNoIndex, nullptr},
    {"passiveReductionFactor", offsetof(CalcParametersRecord, passiveReductionFactor), sizeof(CalcParametersRecord::passiveReductionFactor), elementBytesOf<decltype(CalcParametersRecord::passiveReductionFactor)>(), holdsFloatsOf<decltype(CalcParametersRecord::passiveReductionFactor)>(), kNoIndex, nullptr},
    {"verticalEarthResistanceOn", offsetof(CalcParametersRecord, verticalEarthResistanceOn), sizeof(CalcParametersRecord::verticalEarthResistanceOn), elementBytesOf<decltype(CalcParametersRecord::verticalEarthResistanceOn)>(), holdsFloatsOf<decltype(CalcParametersRecord::verticalEarthResistanceOn)>(), kNoIndex, nullptr},
    {"slopeMethod", offsetof(CalcParametersRecord, slopeMethod), sizeof(CalcParametersRecord::slopeMethod), elementBytesOf<decltype(CalcParametersRecord::slopeMethod)>(), holdsFloatsOf<decltype(CalcParametersRecord::slopeMethod)>(), kNoIndex, nullptr},
    {"minimumEarthPressureOn", offsetof(CalcParametersRecord, minimumEarthPressureOn), sizeof(CalcParametersRecord::minimumEarthPressureOn), elementBytesOf<decltype(CalcParametersRecord::minimumEarthPressureOn)>(), holdsFloatsOf<decltype(CalcParametersRecord::minimumEarthPressureOn)>(), kNoIndex, nullptr},
    {"gridCornerX", offsetof(CalcParametersRecord, gridCornerX), sizeof(CalcParametersRecord::gridCornerX), elementBytesOf<decltype(CalcParametersRecord::gridCornerX)>(), holdsFloatsOf<decltype(CalcParametersRecord::gridCornerX)>(), 1, nullptr},
    {"gridCornerY", offsetof(CalcParametersRecord, gridCornerY), sizeof(CalcParametersRecord::gridCornerY), elementBytesOf<decltype(CalcParametersRecord::gridCornerY)>(), holdsFloatsOf<decltype(CalcParametersRecord::gridCornerY)>(), 1, nullptr},
    {"centreSpacing", offsetof(CalcParametersRecord, centreSpacing), sizeof(CalcParametersRecord::centreSpacing), elementBytesOf<decltype(CalcParametersRecord::centreSpacing)>(), holdsFloatsOf<decltype(CalcParametersRecord::centreSpacing)>(), kNoIndex, nullptr},
    {"verticalSliceWidth", offsetof(CalcParametersRecord, verticalSliceWidth), sizeof(CalcParametersRecord::verticalSliceWidth), elementBytesOf<decltype(CalcParametersRecord::verticalSliceWidth)>(), holdsFloatsOf<decltype(CalcParametersRecord::verticalSliceWidth)>(), kNoIndex, nullptr},
    {"gridDivisionsX", offsetof(CalcParametersRecord, gridDivisionsX), sizeof(CalcParametersRecord::gridDivisionsX), elementBytesOf<decltype(CalcParametersRecord::gridDivisionsX)>(), holdsFloatsOf<decltype(CalcParametersRecord::gridDivisionsX)>(), kNoIndex, nullptr},
    {"gridDivisionsY", offsetof(CalcParametersRecord, gridDivisionsY), sizeof(CalcParametersRecord::gridDivisionsY), elementBytesOf<decltype(CalcParametersRecord::gridDivisionsY)>(), holdsFloatsOf<decltype(CalcParametersRecord::gridDivisionsY)>(), kNoIndex, nullptr},
    {"endWedges", offsetof(CalcParametersRecord, endWedges), sizeof(CalcParametersRecord::endWedges), elementBytesOf<decltype(CalcParametersRecord::endWedges)>(), holdsFloatsOf<decltype(CalcParametersRecord::endWedges)>(), kNoIndex, nullptr},
    {"earthResistanceFactorRun", offsetof(CalcParametersRecord, earthResistanceFactorRun), sizeof(CalcParametersRecord::earthResistanceFactorRun), elementBytesOf<decltype(CalcParametersRecord::earthResistanceFactorRun)>(), holdsFloatsOf<decltype(CalcParametersRecord::earthResistanceFactorRun)>(), kNoIndex, nullptr},
    {"resistanceFactorInEffect", offsetof(CalcParametersRecord, resistanceFactorInEffect), sizeof(CalcParametersRecord::resistanceFactorInEffect), elementBytesOf<decltype(CalcParametersRecord::resistanceFactorInEffect)>(), holdsFloatsOf<decltype(CalcParametersRecord::resistanceFactorInEffect)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfCalcParametersRecord{"CalcParametersRecord", sizeof(CalcParametersRecord), kFieldsOfCalcParametersRecord, std::size(kFieldsOfCalcParametersRecord)};

static const RecordField kFieldsOfLoadTablesRecord[] = {
    {"lineLoadCount", offsetof(LoadTablesRecord, lineLoadCount), sizeof(LoadTablesRecord::lineLoadCount), elementBytesOf<decltype(LoadTablesRecord::lineLoadCount)>(), holdsFloatsOf<decltype(LoadTablesRecord::lineLoadCount)>(), kNoIndex, nullptr},
    {"lineLoadX", offsetof(LoadTablesRecord, lineLoadX), sizeof(LoadTablesRecord::lineLoadX), elementBytesOf<decltype(LoadTablesRecord::lineLoadX)>(), holdsFloatsOf<decltype(LoadTablesRecord::lineLoadX)>(), 1, nullptr},
    {"lineLoadValue", offsetof(LoadTablesRecord, lineLoadValue), sizeof(LoadTablesRecord::lineLoadValue), elementBytesOf<decltype(LoadTablesRecord::lineLoadValue)>(), holdsFloatsOf<decltype(LoadTablesRecord::lineLoadValue)>(), 1, nullptr},
    {"lineLoadFlag", offsetof(LoadTablesRecord, lineLoadFlag), sizeof(LoadTablesRecord::lineLoadFlag), elementBytesOf<decltype(LoadTablesRecord::lineLoadFlag)>(), holdsFloatsOf<decltype(LoadTablesRecord::lineLoadFlag)>(), 1, nullptr},
    {"surfaceLoadCount", offsetof(LoadTablesRecord, surfaceLoadCount), sizeof(LoadTablesRecord::surfaceLoadCount), elementBytesOf<decltype(LoadTablesRecord::surfaceLoadCount)>(), holdsFloatsOf<decltype(LoadTablesRecord::surfaceLoadCount)>(), kNoIndex, nullptr},
    {"surfaceLoadX", offsetof(LoadTablesRecord, surfaceLoadX), sizeof(LoadTablesRecord::surfaceLoadX), elementBytesOf<decltype(LoadTablesRecord::surfaceLoadX)>(), holdsFloatsOf<decltype(LoadTablesRecord::surfaceLoadX)>(), kFlatIndex, nullptr},
    {"surfaceLoadValue", offsetof(LoadTablesRecord, surfaceLoadValue), sizeof(LoadTablesRecord::surfaceLoadValue), elementBytesOf<decltype(LoadTablesRecord::surfaceLoadValue)>(), holdsFloatsOf<decltype(LoadTablesRecord::surfaceLoadValue)>(), kFlatIndex, nullptr},
    {"surfaceLoadFlag", offsetof(LoadTablesRecord, surfaceLoadFlag), sizeof(LoadTablesRecord::surfaceLoadFlag), elementBytesOf<decltype(LoadTablesRecord::surfaceLoadFlag)>(), holdsFloatsOf<decltype(LoadTablesRecord::surfaceLoadFlag)>(), 1, nullptr},
    {"wallLoadCount", offsetof(LoadTablesRecord, wallLoadCount), sizeof(LoadTablesRecord::wallLoadCount), elementBytesOf<decltype(LoadTablesRecord::wallLoadCount)>(), holdsFloatsOf<decltype(LoadTablesRecord::wallLoadCount)>(), kNoIndex, nullptr},
    {"wallLoadX", offsetof(LoadTablesRecord, wallLoadX), sizeof(LoadTablesRecord::wallLoadX), elementBytesOf<decltype(LoadTablesRecord::wallLoadX)>(), holdsFloatsOf<decltype(LoadTablesRecord::wallLoadX)>(), 1, nullptr},
    {"wallLoadY", offsetof(LoadTablesRecord, wallLoadY), sizeof(LoadTablesRecord::wallLoadY), elementBytesOf<decltype(LoadTablesRecord::wallLoadY)>(), holdsFloatsOf<decltype(LoadTablesRecord::wallLoadY)>(), 1, nullptr},
    {"wallLoadForce", offsetof(LoadTablesRecord, wallLoadForce), sizeof(LoadTablesRecord::wallLoadForce), elementBytesOf<decltype(LoadTablesRecord::wallLoadForce)>(), holdsFloatsOf<decltype(LoadTablesRecord::wallLoadForce)>(), kFlatIndex, nullptr},
    {"wallLoadFlag", offsetof(LoadTablesRecord, wallLoadFlag), sizeof(LoadTablesRecord::wallLoadFlag), elementBytesOf<decltype(LoadTablesRecord::wallLoadFlag)>(), holdsFloatsOf<decltype(LoadTablesRecord::wallLoadFlag)>(), 1, nullptr},
    {"wallLoadRowsShown", offsetof(LoadTablesRecord, wallLoadRowsShown), sizeof(LoadTablesRecord::wallLoadRowsShown), elementBytesOf<decltype(LoadTablesRecord::wallLoadRowsShown)>(), holdsFloatsOf<decltype(LoadTablesRecord::wallLoadRowsShown)>(), kNoIndex, nullptr},
    {"windLoadCount", offsetof(LoadTablesRecord, windLoadCount), sizeof(LoadTablesRecord::windLoadCount), elementBytesOf<decltype(LoadTablesRecord::windLoadCount)>(), holdsFloatsOf<decltype(LoadTablesRecord::windLoadCount)>(), kNoIndex, nullptr},
    {"windTopY", offsetof(LoadTablesRecord, windTopY), sizeof(LoadTablesRecord::windTopY), elementBytesOf<decltype(LoadTablesRecord::windTopY)>(), holdsFloatsOf<decltype(LoadTablesRecord::windTopY)>(), 1, nullptr},
    {"windBottomY", offsetof(LoadTablesRecord, windBottomY), sizeof(LoadTablesRecord::windBottomY), elementBytesOf<decltype(LoadTablesRecord::windBottomY)>(), holdsFloatsOf<decltype(LoadTablesRecord::windBottomY)>(), 1, nullptr},
    {"windTopPressure", offsetof(LoadTablesRecord, windTopPressure), sizeof(LoadTablesRecord::windTopPressure), elementBytesOf<decltype(LoadTablesRecord::windTopPressure)>(), holdsFloatsOf<decltype(LoadTablesRecord::windTopPressure)>(), 1, nullptr},
    {"windBottomPressure", offsetof(LoadTablesRecord, windBottomPressure), sizeof(LoadTablesRecord::windBottomPressure), elementBytesOf<decltype(LoadTablesRecord::windBottomPressure)>(), holdsFloatsOf<decltype(LoadTablesRecord::windBottomPressure)>(), 1, nullptr},
};
const FieldLayout kLayoutOfLoadTablesRecord{"LoadTablesRecord", sizeof(LoadTablesRecord), kFieldsOfLoadTablesRecord, std::size(kFieldsOfLoadTablesRecord)};

static const RecordField kFieldsOfWallElementsRecord[] = {
    {"referenceX", offsetof(WallElementsRecord, referenceX), sizeof(WallElementsRecord::referenceX), elementBytesOf<decltype(WallElementsRecord::referenceX)>(), holdsFloatsOf<decltype(WallElementsRecord::referenceX)>(), kNoIndex, nullptr},
    {"referenceY", offsetof(WallElementsRecord, referenceY), sizeof(WallElementsRecord::referenceY), elementBytesOf<decltype(WallElementsRecord::referenceY)>(), holdsFloatsOf<decltype(WallElementsRecord::referenceY)>(), kNoIndex, nullptr},
    {"wallHeight", offsetof(WallElementsRecord, wallHeight), sizeof(WallElementsRecord::wallHeight), elementBytesOf<decltype(WallElementsRecord::wallHeight)>(), holdsFloatsOf<decltype(WallElementsRecord::wallHeight)>(), kNoIndex, nullptr},
    {"wallInclination", offsetof(WallElementsRecord, wallInclination), sizeof(WallElementsRecord::wallInclination), elementBytesOf<decltype(WallElementsRecord::wallInclination)>(), holdsFloatsOf<decltype(WallElementsRecord::wallInclination)>(), kNoIndex, nullptr},
    {"foundationWidth", offsetof(WallElementsRecord, foundationWidth), sizeof(WallElementsRecord::foundationWidth), elementBytesOf<decltype(WallElementsRecord::foundationWidth)>(), holdsFloatsOf<decltype(WallElementsRecord::foundationWidth)>(), kNoIndex, nullptr},
    {"foundationHeight", offsetof(WallElementsRecord, foundationHeight), sizeof(WallElementsRecord::foundationHeight), elementBytesOf<decltype(WallElementsRecord::foundationHeight)>(), holdsFloatsOf<decltype(WallElementsRecord::foundationHeight)>(), kNoIndex, nullptr},
    {"foundationTopInclination", offsetof(WallElementsRecord, foundationTopInclination), sizeof(WallElementsRecord::foundationTopInclination), elementBytesOf<decltype(WallElementsRecord::foundationTopInclination)>(), holdsFloatsOf<decltype(WallElementsRecord::foundationTopInclination)>(), kNoIndex, nullptr},
    {"foundationBaseInclination", offsetof(WallElementsRecord, foundationBaseInclination), sizeof(WallElementsRecord::foundationBaseInclination), elementBytesOf<decltype(WallElementsRecord::foundationBaseInclination)>(), holdsFloatsOf<decltype(WallElementsRecord::foundationBaseInclination)>(), kNoIndex, nullptr},
    {"elementOffset", offsetof(WallElementsRecord, elementOffset), sizeof(WallElementsRecord::elementOffset), elementBytesOf<decltype(WallElementsRecord::elementOffset)>(), holdsFloatsOf<decltype(WallElementsRecord::elementOffset)>(), kNoIndex, nullptr},
    {"innerFriction", offsetof(WallElementsRecord, innerFriction), sizeof(WallElementsRecord::innerFriction), elementBytesOf<decltype(WallElementsRecord::innerFriction)>(), holdsFloatsOf<decltype(WallElementsRecord::innerFriction)>(), kNoIndex, nullptr},
    {"outerFriction", offsetof(WallElementsRecord, outerFriction), sizeof(WallElementsRecord::outerFriction), elementBytesOf<decltype(WallElementsRecord::outerFriction)>(), holdsFloatsOf<decltype(WallElementsRecord::outerFriction)>(), kNoIndex, nullptr},
    {"fillUnitWeight", offsetof(WallElementsRecord, fillUnitWeight), sizeof(WallElementsRecord::fillUnitWeight), elementBytesOf<decltype(WallElementsRecord::fillUnitWeight)>(), holdsFloatsOf<decltype(WallElementsRecord::fillUnitWeight)>(), kNoIndex, nullptr},
    {"fillUnitWeightBuoyant", offsetof(WallElementsRecord, fillUnitWeightBuoyant), sizeof(WallElementsRecord::fillUnitWeightBuoyant), elementBytesOf<decltype(WallElementsRecord::fillUnitWeightBuoyant)>(), holdsFloatsOf<decltype(WallElementsRecord::fillUnitWeightBuoyant)>(), kNoIndex, nullptr},
    {"elementRows", offsetof(WallElementsRecord, elementRows), sizeof(WallElementsRecord::elementRows), elementBytesOf<decltype(WallElementsRecord::elementRows)>(), holdsFloatsOf<decltype(WallElementsRecord::elementRows)>(), kFlatIndex, nullptr},
    {"rowSectionAngle", offsetof(WallElementsRecord, rowSectionAngle), sizeof(WallElementsRecord::rowSectionAngle), elementBytesOf<decltype(WallElementsRecord::rowSectionAngle)>(), holdsFloatsOf<decltype(WallElementsRecord::rowSectionAngle)>(), 1, nullptr},
    {"sectionElevation", offsetof(WallElementsRecord, sectionElevation), sizeof(WallElementsRecord::sectionElevation), elementBytesOf<decltype(WallElementsRecord::sectionElevation)>(), holdsFloatsOf<decltype(WallElementsRecord::sectionElevation)>(), 1, nullptr},
    {"sectionAngle", offsetof(WallElementsRecord, sectionAngle), sizeof(WallElementsRecord::sectionAngle), elementBytesOf<decltype(WallElementsRecord::sectionAngle)>(), holdsFloatsOf<decltype(WallElementsRecord::sectionAngle)>(), 1, nullptr},
};
const FieldLayout kLayoutOfWallElementsRecord{"WallElementsRecord", sizeof(WallElementsRecord), kFieldsOfWallElementsRecord, std::size(kFieldsOfWallElementsRecord)};

static const RecordField kFieldsOfGroundPointsRecord[] = {
    {"outlineX", offsetof(GroundPointsRecord, outlineX), sizeof(GroundPointsRecord::outlineX), elementBytesOf<decltype(GroundPointsRecord::outlineX)>(), holdsFloatsOf<decltype(GroundPointsRecord::outlineX)>(), 1, nullptr},
    {"outlineY", offsetof(GroundPointsRecord, outlineY), sizeof(GroundPointsRecord::outlineY), elementBytesOf<decltype(GroundPointsRecord::outlineY)>(), holdsFloatsOf<decltype(GroundPointsRecord::outlineY)>(), 1, nullptr},
};
const FieldLayout kLayoutOfGroundPointsRecord{"GroundPointsRecord", sizeof(GroundPointsRecord), kFieldsOfGroundPointsRecord, std::size(kFieldsOfGroundPointsRecord)};

static const RecordField kFieldsOfWaterLinesRecord[] = {
    {"gwPointCount", offsetof(WaterLinesRecord, gwPointCount), sizeof(WaterLinesRecord::gwPointCount), elementBytesOf<decltype(WaterLinesRecord::gwPointCount)>(), holdsFloatsOf<decltype(WaterLinesRecord::gwPointCount)>(), kNoIndex, nullptr},
    {"workingCounts", offsetof(WaterLinesRecord, workingCounts), sizeof(WaterLinesRecord::workingCounts), elementBytesOf<decltype(WaterLinesRecord::workingCounts)>(), holdsFloatsOf<decltype(WaterLinesRecord::workingCounts)>(), 1, nullptr},
    {"gwX", offsetof(WaterLinesRecord, gwX), sizeof(WaterLinesRecord::gwX), elementBytesOf<decltype(WaterLinesRecord::gwX)>(), holdsFloatsOf<decltype(WaterLinesRecord::gwX)>(), 1, nullptr},
    {"gwY", offsetof(WaterLinesRecord, gwY), sizeof(WaterLinesRecord::gwY), elementBytesOf<decltype(WaterLinesRecord::gwY)>(), holdsFloatsOf<decltype(WaterLinesRecord::gwY)>(), 1, nullptr},
    {"workingX", offsetof(WaterLinesRecord, workingX), sizeof(WaterLinesRecord::workingX), elementBytesOf<decltype(WaterLinesRecord::workingX)>(), holdsFloatsOf<decltype(WaterLinesRecord::workingX)>(), 1, nullptr},
    {"workingY", offsetof(WaterLinesRecord, workingY), sizeof(WaterLinesRecord::workingY), elementBytesOf<decltype(WaterLinesRecord::workingY)>(), holdsFloatsOf<decltype(WaterLinesRecord::workingY)>(), 1, nullptr},
};
const FieldLayout kLayoutOfWaterLinesRecord{"WaterLinesRecord", sizeof(WaterLinesRecord), kFieldsOfWaterLinesRecord, std::size(kFieldsOfWaterLinesRecord)};

static const RecordField kFieldsOfSoilLayersRecord[] = {
    {"groundLineX", offsetof(SoilLayersRecord, groundLineX), sizeof(SoilLayersRecord::groundLineX), elementBytesOf<decltype(SoilLayersRecord::groundLineX)>(), holdsFloatsOf<decltype(SoilLayersRecord::groundLineX)>(), 1, nullptr},
    {"groundLineY", offsetof(SoilLayersRecord, groundLineY), sizeof(SoilLayersRecord::groundLineY), elementBytesOf<decltype(SoilLayersRecord::groundLineY)>(), holdsFloatsOf<decltype(SoilLayersRecord::groundLineY)>(), 1, nullptr},
    {"boundaryX", offsetof(SoilLayersRecord, boundaryX), sizeof(SoilLayersRecord::boundaryX), elementBytesOf<decltype(SoilLayersRecord::boundaryX)>(), holdsFloatsOf<decltype(SoilLayersRecord::boundaryX)>(), kFlatIndex, nullptr},
    {"boundaryY", offsetof(SoilLayersRecord, boundaryY), sizeof(SoilLayersRecord::boundaryY), elementBytesOf<decltype(SoilLayersRecord::boundaryY)>(), holdsFloatsOf<decltype(SoilLayersRecord::boundaryY)>(), kFlatIndex, nullptr},
    {"parameters", offsetof(SoilLayersRecord, parameters), sizeof(SoilLayersRecord::parameters), elementBytesOf<decltype(SoilLayersRecord::parameters)>(), holdsFloatsOf<decltype(SoilLayersRecord::parameters)>(), kFlatIndex, nullptr},
    {"layerPageX", offsetof(SoilLayersRecord, layerPageX), sizeof(SoilLayersRecord::layerPageX), elementBytesOf<decltype(SoilLayersRecord::layerPageX)>(), holdsFloatsOf<decltype(SoilLayersRecord::layerPageX)>(), kFlatIndex, nullptr},
    {"layerPageY", offsetof(SoilLayersRecord, layerPageY), sizeof(SoilLayersRecord::layerPageY), elementBytesOf<decltype(SoilLayersRecord::layerPageY)>(), holdsFloatsOf<decltype(SoilLayersRecord::layerPageY)>(), kFlatIndex, nullptr},
    {"groundLinePointCount", offsetof(SoilLayersRecord, groundLinePointCount), sizeof(SoilLayersRecord::groundLinePointCount), elementBytesOf<decltype(SoilLayersRecord::groundLinePointCount)>(), holdsFloatsOf<decltype(SoilLayersRecord::groundLinePointCount)>(), kNoIndex, nullptr},
    {"layerCount", offsetof(SoilLayersRecord, layerCount), sizeof(SoilLayersRecord::layerCount), elementBytesOf<decltype(SoilLayersRecord::layerCount)>(), holdsFloatsOf<decltype(SoilLayersRecord::layerCount)>(), kNoIndex, nullptr},
    {"boundaryPointCount", offsetof(SoilLayersRecord, boundaryPointCount), sizeof(SoilLayersRecord::boundaryPointCount), elementBytesOf<decltype(SoilLayersRecord::boundaryPointCount)>(), holdsFloatsOf<decltype(SoilLayersRecord::boundaryPointCount)>(), 0, nullptr},
    {"layerName", offsetof(SoilLayersRecord, layerName), sizeof(SoilLayersRecord::layerName), elementBytesOf<decltype(SoilLayersRecord::layerName)>(), holdsFloatsOf<decltype(SoilLayersRecord::layerName)>(), kNoIndex, nullptr},
};
const FieldLayout kLayoutOfSoilLayersRecord{"SoilLayersRecord", sizeof(SoilLayersRecord), kFieldsOfSoilLayersRecord, std::size(kFieldsOfSoilLayersRecord)};

#pragma GCC diagnostic pop
