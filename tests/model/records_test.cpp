/*
 * Checks the global records: that every record is all zero bytes before main() runs, that
 * zeroAllRecordsForTest brings written records back to that state, that index ranges and text
 * lengths match fixed limits, that two-dimensional tables lie row by row, that calcOptionsWord
 * reaches the stored switches, and that an index outside its range stops the program with a
 * message naming the range. dirtyRecords is shared by the first two tests. dirtyAtStart takes its
 * snapshot during static initialisation, so it sees the records before any test body has written
 * them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/records/records.h"
#include "support/zero_records.h"

namespace {

// Compares every byte of the object, padding included, so a record counts as zero only when its
// whole storage is zero, not just its named fields.
template <class R>
bool allZero(const R& record) {
  const auto* p = reinterpret_cast<const unsigned char*>(&record);
  for (size_t i = 0; i < sizeof(R); ++i)
    if (p[i] != 0) return false;
  return true;
}

// Names of the records that are not all zero.
std::vector<std::string> dirtyRecords() {
  std::vector<std::string> dirty;
// The macro stringises its argument, so each name reported is the record's identifier exactly as
// written; a record without a line here is never checked by either test that uses this list.
#define LMV_CHECK_ZERO(r) \
  if (!allZero(r)) dirty.push_back(#r)
  LMV_CHECK_ZERO(TaskTexts);
  LMV_CHECK_ZERO(FooterLines);
  LMV_CHECK_ZERO(WallModel);
  LMV_CHECK_ZERO(GroundPoints);
  LMV_CHECK_ZERO(WallElements);
  LMV_CHECK_ZERO(ElementCatalogue);
  LMV_CHECK_ZERO(ElementCatalogueNames);
  LMV_CHECK_ZERO(SoilLayers);
  LMV_CHECK_ZERO(WaterLines);
  LMV_CHECK_ZERO(LoadTables);
  LMV_CHECK_ZERO(CalcOptions);
  LMV_CHECK_ZERO(CalcParameters);
  LMV_CHECK_ZERO(OutputOptions);
  LMV_CHECK_ZERO(GeometryConstants);
  LMV_CHECK_ZERO(ProgramControl);
  LMV_CHECK_ZERO(TaskPaths);
  LMV_CHECK_ZERO(HelpState);
  LMV_CHECK_ZERO(ProductFiles);
  LMV_CHECK_ZERO(UiState);
  LMV_CHECK_ZERO(WindowSettings);
  LMV_CHECK_ZERO(GraphicsFrames);
  LMV_CHECK_ZERO(UndoBuffer);
  LMV_CHECK_ZERO(EditPoints);
  LMV_CHECK_ZERO(ClipboardLines);
  LMV_CHECK_ZERO(ReportHeadings);
  LMV_CHECK_ZERO(InstallFolders);
  LMV_CHECK_ZERO(WidgetFont);
  LMV_CHECK_ZERO(RegistryFolders);
  LMV_CHECK_ZERO(MessageLog);
  LMV_CHECK_ZERO(MessageValues);
  LMV_CHECK_ZERO(ShownMessages);
#undef LMV_CHECK_ZERO
  return dirty;
}

// Taken before main(), before any test can write a record.
const std::vector<std::string> dirtyAtStart = dirtyRecords();

// Puts a blank after each name, e.g. {"UiState", "CalcOptions"} gives "UiState CalcOptions "; it
// only serves as failure message text.
std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += e + " ";
  return s;
}

}  // namespace

TEST(Records, EveryRecordIsZeroAtProgramStart) {
  EXPECT_TRUE(dirtyAtStart.empty()) << join(dirtyAtStart);
  // a text field at start is NUL and has no used length
  EXPECT_EQ(TaskTexts.projectName.c[0], '\0');
  // A zeroed text field holds NUL bytes, and trimmedLength counts them as no used characters.
  EXPECT_EQ(SoilLayers.layerName[0].trimmedLength(), 0);
  EXPECT_EQ(InstallFolders.progRoot.trimmedLength(), 0);
  EXPECT_EQ(ProductFiles.productCode.trimmedLength(), 0);
}

// Several writes go to the last slot of their ranges (outlineX at kOutlineCapacity + 1, boundaryY
// at kLayerCapacity), so a zeroing that stopped short of the end of a record would leave it dirty.
TEST(Records, ZeroAllRecordsForTestRestoresTheStartState) {
  TaskTexts.projectName = "Projekt";
  FooterLines.lines[25] = "Fuss";
  GroundPoints.outlineX[kOutlineCapacity + 1] = 1.0f;
  WallElements.elementRows(kElementRowCapacity, kRowFriction) = 0.65f;
  SoilLayers.layerName[0] = "GOK";
  SoilLayers.boundaryY(kLayerCapacity, kPolylinePoints) = 3.0f;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ProgramControl.drawingColours.colour[10] = 16;
  UndoBuffer.oldText[kUndoTextCapacity] = "alt";
  ShownMessages.shownInts[kMessageCapacity] = 5;
  CalcOptions.earthResistance = 3;
  GeometryConstants.pi = 3.1415925f;
  // Guards that the writes changed bytes; otherwise the final check would pass even if zeroing did
  // nothing.
  ASSERT_FALSE(dirtyRecords().empty());
  zeroAllRecordsForTest();
  EXPECT_TRUE(dirtyRecords().empty()) << join(dirtyRecords());
}

TEST(Records, IndexRangesFollowTheEngineering) {
  // layer boundaries and names run from 0 (the ground line) to 20
  EXPECT_EQ(decltype(SoilLayers.boundaryX)::n1, 21);
  EXPECT_EQ(decltype(SoilLayers.boundaryX)::n2, 30);
  EXPECT_EQ(decltype(SoilLayers.boundaryPointCount)::lo, 0);
  EXPECT_EQ(decltype(SoilLayers.boundaryPointCount)::hi, 20);
  EXPECT_EQ(decltype(SoilLayers.layerName)::lo, 0);
  EXPECT_EQ(decltype(SoilLayers.layerName)::hi, 20);
  EXPECT_EQ(decltype(SoilLayers.parameters)::n1, 20);
  EXPECT_EQ(decltype(SoilLayers.parameters)::n2, 7);
  // the outline keeps one slot behind its capacity for the closing point
  EXPECT_EQ(decltype(GroundPoints.outlineX)::lo, 1);
  EXPECT_EQ(decltype(GroundPoints.outlineX)::hi, 401);
  EXPECT_EQ(decltype(GeometryConstants.outlineX)::hi, 1000);
  EXPECT_EQ(decltype(ElementCatalogue.elementHeight)::hi, 100);
  EXPECT_EQ(decltype(ElementCatalogueNames.names)::hi, 100);
  EXPECT_EQ(decltype(LoadTables.lineLoadX)::hi, 20);
  EXPECT_EQ(decltype(LoadTables.surfaceLoadX)::n1, 50);
  EXPECT_EQ(decltype(LoadTables.wallLoadX)::hi, 100);
  EXPECT_EQ(decltype(LoadTables.windTopY)::hi, 20);
  EXPECT_EQ(decltype(OutputOptions.reportSwitch)::hi, 60);
  EXPECT_EQ(decltype(OutputOptions.figureScale)::hi, 12);
  EXPECT_EQ(decltype(WallElements.sectionAngle)::hi, 5);
  EXPECT_EQ(decltype(UndoBuffer.entryGroup)::hi, 10000);
  EXPECT_EQ(decltype(UndoBuffer.oldText)::hi, 1000);
  EXPECT_EQ(decltype(EditPoints.pointX)::hi, 1000);
  EXPECT_EQ(decltype(ClipboardLines.lines)::hi, 200);
  EXPECT_EQ(decltype(ReportHeadings.treeEntryIds)::hi, 500);
  EXPECT_EQ(decltype(ShownMessages.shownNumbers)::hi, 100);
  EXPECT_EQ(decltype(TaskTexts.generalLines)::hi, 25);
  EXPECT_EQ(decltype(FooterLines.lines)::hi, 25);
}

TEST(Records, TextFieldsHaveTheirLengths) {
  // sizeof gives the byte length of the fixed text field; lines[1] measures a single element of
  // the array.
  EXPECT_EQ(sizeof(TaskTexts.projectName), 80u);
  EXPECT_EQ(sizeof(FooterLines.lines[1]), 255u);
  EXPECT_EQ(sizeof(TaskPaths.taskPath), 512u);
  EXPECT_EQ(sizeof(ProductFiles.productCode), 4u);
  EXPECT_EQ(sizeof(InstallFolders.reportLine), 80u);
  EXPECT_EQ(sizeof(InstallFolders.wordRoot), 512u);
  EXPECT_EQ(sizeof(WidgetFont.fontFace), 80u);
  EXPECT_EQ(sizeof(RegistryFolders.rtfPrintCommand), 512u);
  EXPECT_EQ(sizeof(HelpState.lastHelpKey), 80u);
}

TEST(Records, ElementRowsLieRowByRow) {
  // the six values of row 1 come before those of row 2
  const float* base = &WallElements.elementRows(1, 1);
  EXPECT_EQ(&WallElements.elementRows(1, kRowFriction) - base, 5);
  EXPECT_EQ(&WallElements.elementRows(2, kRowElementCount) - base, 6);
  // start and end of a surface load are one pair per row
  EXPECT_EQ(&LoadTables.surfaceLoadX(3, kLoadEnd) - &LoadTables.surfaceLoadX(3, kLoadStart), 1);
}

TEST(Records, CalcOptionsWordsNameTheTwentyStoredSwitches) {
  zeroAllRecordsForTest();
  // Word n receives 100 + n, so a field reading 101 is word 1 (groundwaterOn) and one reading 120
  // is word 20 (earthResistance).
  for (int n = 1; n <= kCalcOptionsWords; ++n) calcOptionsWord(n) = 100 + n;
  EXPECT_EQ(CalcOptions.groundwaterOn, 101);
  EXPECT_EQ(CalcOptions.earthPressureStandard, 102);
  EXPECT_EQ(CalcOptions.switch5, 105);
  EXPECT_EQ(CalcOptions.bearingMethod, 106);
  EXPECT_EQ(CalcOptions.centreDefinition, 107);
  EXPECT_EQ(CalcOptions.windLoadsOn, 109);
  EXPECT_EQ(CalcOptions.switch10, 110);
  EXPECT_EQ(CalcOptions.settlementCheckOn, 115);
  EXPECT_EQ(CalcOptions.switch19, 119);
  EXPECT_EQ(CalcOptions.earthResistance, 120);
  // the leading words are not among them
  EXPECT_EQ(CalcOptions.designSituation, 0);
  EXPECT_EQ(CalcOptions.variableLoadsOn, 0);
  // The records are global, so the written words are cleared again before later tests read them.
  zeroAllRecordsForTest();
}

TEST(RecordsDeathTest, IndexOutsideItsRangeStops) {
  // The threadsafe style runs the child through a fresh run of the test program, so the child
  // starts from the same static state as the parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each statement goes one step past a bound: 21 above hi 20, 402 above 401, 0 below 1, word 21
  // above 20.
  EXPECT_DEATH(SoilLayers.boundaryPointCount[21] = 1, "outside 0..20");
  EXPECT_DEATH(GroundPoints.outlineX[402] = 1.0f, "outside 1..401");
  EXPECT_DEATH(SoilLayers.parameters(0, 1) = 1.0f, "outside 1..20");
  EXPECT_DEATH(calcOptionsWord(21) = 1, "outside 1..20");
}
