// The tables of the input chapter: layer boundaries, soil parameters,
// groundwater line, loads on the ground line and on the wall.
#include <algorithm>
#include <string>

#include "model/records/records.h"
#include "report/input_listing.h"
#include "report/listing_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"

namespace {

using namespace listing;

// Boundaries side by side in the layer-boundary table, and their start columns.
constexpr int kBoundarySlots = 3;
// The start columns lie 23 apart, so each slot holds a 20-column name, the "###     x(m)    y(m)"
// head and two F7.2 fields at e+5 and e+13 that end at e+19. The third slot therefore ends at
// column 47+19 = 66, which is the used length of every emitted row.
constexpr int kSlotColumn[kBoundarySlots] = {1, 24, 47};
// Lines of one group: name, head, rule and one line per point.
constexpr int kGroupLines = kPolylinePoints + 3;

// The flag text of a load row from column col; the used length covers it
// (a used length shorter than the text would cut the word).
int putLoadFlag(int col, int flag, int used) {
  // Only the two known load kinds print a word; any other flag leaves the row's used length as the
  // caller gave it.
  if (flag != kVariableLoad && flag != kPermanentLoad) return used;
  const std::string text = recordText(kTextLoadKindBase + flag);
  putText(col, text);
  // Example: an 8-character text from column 57 ends at 64, so the used length stays 65. A
  // 12-character text ends at 68, so the row is emitted with 68. The result is capped at 80.
  return std::max(used, std::min(80, col + static_cast<int>(text.size()) - 1));
}

// A negative count gives no rows, and a count over capacity is cut to the capacity, so the loops
// never run past the record arrays.
int clampCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

}  // namespace

void writeLayerBoundaryTable(const int& layerSwitch) {
  if (layerSwitch != kPrint) return;
  writeSubsectionHeading(kTextBoundaryPointsHeading);
  // The loop runs c from 0 to last inclusive, so a layer count of 4 gives five boundary groups,
  // numbered 0 to 4.
  const int last = clampCount(SoilLayers.layerCount, kLayerCapacity);
  FixedText<80> page[kGroupLines + 1];
  for (FixedText<80>& l : page) l.blank();
  int tallest = 0;
  for (int c = 0; c <= last; ++c) {
    const int slot = c % kBoundarySlots;
    const int e = kSlotColumn[slot];
    // putText writes only into InstallFolders.reportLine, so each page row is copied into that
    // buffer, written and copied back. The same round trip is done by hand around putFieldI and
    // putFieldF.
    auto put = [&page](int row, int col, const std::string& text) {
      InstallFolders.reportLine = page[row];
      putText(col, text);
      page[row] = InstallFolders.reportLine;
    };
    put(1, e, std::string(SoilLayers.layerName[c].view().substr(0, 20)));
    put(2, e, "###     x(m)    y(m)");
    InstallFolders.reportLine = page[2];
    // putFieldI leaves the columns after its field untouched, so the boundary number overwrites
    // only the "###" of this slot's head.
    putFieldI(e, 3, c);
    page[2] = InstallFolders.reportLine;
    // The first slot's rule starts at its own column and is 20 dashes long. The others start 3
    // columns earlier and are 23 long, so the rules join: 1–20, 21–43 and 44–66.
    put(3, slot == 0 ? e : e - 3, std::string(slot == 0 ? 20 : 23, '-'));
    const int points = clampCount(SoilLayers.boundaryPointCount[c], kPolylinePoints);
    for (int j = 1; j <= points; ++j) {
      InstallFolders.reportLine = page[j + 3];
      putFieldF(e + 5, 7, 2, SoilLayers.boundaryX(c, j));
      putFieldF(e + 13, 7, 2, SoilLayers.boundaryY(c, j));
      page[j + 3] = InstallFolders.reportLine;
    }
    // The tallest group of the current batch decides how many point rows are emitted; shorter
    // groups show blanks in the rows they lack.
    tallest = std::max(tallest, points);
    // A batch is flushed after the third slot or at the last boundary. With last = 4 the batches
    // are 0–2 and 3–4.
    if (slot == kBoundarySlots - 1 || c == last) {
      for (int row = 1; row <= tallest + 3; ++row) {
        InstallFolders.reportLine = page[row];
        emit(66);
        // Each row is blanked after it is written, so the next batch starts on empty rows.
        page[row].blank();
      }
      writeEmptyParagraph();
      tallest = 0;
    }
  }
}

void writeSoilLayerTable(const int& layerSwitch) {
  if (layerSwitch != kPrint) return;
  char pending = ' ';
  setValueKindSuffix('k', pending);
  writeSubsectionHeading(kTextSoilParametersHeading);
  writeTextsWithRule(kTextSoilParametersHead, 3);
  const int layers = clampCount(SoilLayers.layerCount, kLayerCapacity);
  // Soil layers are numbered from 1 here, while the boundary table above counts boundaries from 0.
  for (int i = 1; i <= layers; ++i) {
    clearLine();
    putI(2, 3, i);
    putF(8, 7, 2, SoilLayers.parameters(i, kSoilGam));
    putF(16, 7, 2, SoilLayers.parameters(i, kSoilGamb));
    putF(24, 8, 2, SoilLayers.parameters(i, kSoilC));
    putF(34, 6, 2, SoilLayers.parameters(i, kSoilPhi));
    putF(41, 6, 2, SoilLayers.parameters(i, kSoilDela));
    putF(49, 6, 2, SoilLayers.parameters(i, kSoilDel0));
    // The stiffness modulus is written in E9.3 form; the other parameters use F fields.
    putE(56, 9, 3, SoilLayers.parameters(i, kSoilEs));
    emit(64);
  }
  writeEmptyParagraph();
}

void writeGroundwaterLineTable(const int& groundwaterOn, const int& waterSwitch) {
  // This table needs both the groundwater option and the print switch.
  if (groundwaterOn != kYes || waterSwitch != kPrint) return;
  writeSubsectionHeading(kTextGroundwaterHeading);
  writeTextsWithRule(kTextPointColumnsHead, 1);
  const int points = clampCount(WaterLines.gwPointCount, kWaterPoints);
  for (int i = 1; i <= points; ++i) {
    clearLine();
    putI(2, 3, i);
    putF(11, 8, 2, WaterLines.gwX[i]);
    putF(23, 8, 2, WaterLines.gwY[i]);
    emit(42);
  }
  writeEmptyParagraph();
}

void writeLineAndSurfaceLoadTables(const int& lineLoadsOn, const int& surfaceLoadsOn, const int& loadSwitch) {
  if (loadSwitch != kPrint) return;
  const LoadTablesRecord& L = LoadTables;
  if (lineLoadsOn == kYes) {
    writeSubsectionHeading(kTextLineLoads);
    writeTextsWithRule(kTextLineLoadsHead, 2);
    for (int i = 1; i <= clampCount(L.lineLoadCount, kLineLoadCapacity); ++i) {
      clearLine();
      putF(6, 8, 2, L.lineLoadX[i]);
      putF(19, 8, 2, L.lineLoadValue[i]);
      // The flag word goes at column 38, and the row's used length is at least 65.
      emit(putLoadFlag(38, L.lineLoadFlag[i], 65));
    }
    writeEmptyParagraph();
  }
  if (surfaceLoadsOn == kYes) {
    writeSubsectionHeading(kTextSurfaceLoads);
    writeTextsWithRule(kTextSurfaceLoadsHead, 2);
    for (int i = 1; i <= clampCount(L.surfaceLoadCount, kSurfaceLoadCapacity); ++i) {
      clearLine();
      putF(8, 8, 2, L.surfaceLoadX(i, kLoadStart));
      putF(19, 8, 2, L.surfaceLoadX(i, kLoadEnd));
      putF(30, 8, 2, L.surfaceLoadValue(i, kLoadStart));
      putF(41, 8, 2, L.surfaceLoadValue(i, kLoadEnd));
      emit(putLoadFlag(57, L.surfaceLoadFlag[i], 65));
    }
    writeEmptyParagraph();
  }
}

void writeWallAndTrapezoidLoadTables(const int& wallLoadsOn, const int& trapezoidLoadsOn, const int& wallForceSwitch) {
  if (wallForceSwitch != kPrint) return;
  const LoadTablesRecord& L = LoadTables;
  // The wall loads section heading is written once when either load kind is on, even if no wall
  // forces exist.
  if (wallLoadsOn == kYes || trapezoidLoadsOn == kYes) {
    char pending = ' ';
    setValueKindSuffix('k', pending);
    writeSectionHeading(kTextWallLoadsSection, 1);
  }
  const int wallLoads = clampCount(L.wallLoadCount, kWallLoadCapacity);
  // The wall forces subsection is skipped when there are no rows, but the trapezoid table below is
  // written even when it is empty.
  if (wallLoadsOn == kYes && wallLoads > 0) {
    writeSubsectionHeading(kTextWallForces);
    writeTextsWithRule(kTextWallForcesHead, 2);
    for (int i = 1; i <= wallLoads; ++i) {
      clearLine();
      putF(1, 8, 2, L.wallLoadX[i]);
      putF(11, 8, 2, L.wallLoadY[i]);
      putF(23, 8, 2, L.wallLoadForce(i, kLoadH));
      putF(33, 8, 2, L.wallLoadForce(i, kLoadV));
      // The used length of 52 is a minimum; a flag word can extend it.
      emit(putLoadFlag(45, L.wallLoadFlag[i], 52));
    }
    writeEmptyParagraph();
  }
  if (trapezoidLoadsOn == kYes) {
    writeSubsectionHeading(kTextTrapezoidLoads);
    writeTextsWithRule(kTextTrapezoidLoadsHead, 2);
    for (int i = 1; i <= clampCount(L.windLoadCount, kWindLoadCapacity); ++i) {
      clearLine();
      putF(3, 8, 2, L.windTopY[i]);
      putF(16, 8, 2, L.windBottomY[i]);
      putF(28, 8, 2, L.windTopPressure[i]);
      putF(40, 8, 2, L.windBottomPressure[i]);
      emit(58);
    }
    writeEmptyParagraph();
  }
}
