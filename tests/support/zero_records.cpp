/*
 * Zeros, saves and restores the records of model/records/records.h, all through the one list in
 * eachRecord, so every walk visits the same records in the same order. Saving lays each record's
 * bytes end to end. Restoring reads them back at the same running offsets, so it needs the list
 * and the record sizes to be as they were at the save.
 */
#include "support/zero_records.h"

#include "support/saved_records.h"

#include <cstring>

#include "model/records/records.h"

namespace {

// Calls f on every record of model/records/records.h.
template <class F>
void eachRecord(F&& f) {
  // A record missing from this list is neither zeroed, saved nor restored.
  f(TaskTexts);
  f(FooterLines);
  f(WallModel);
  f(GroundPoints);
  f(WallElements);
  f(ElementCatalogue);
  f(ElementCatalogueNames);
  f(SoilLayers);
  f(WaterLines);
  f(LoadTables);
  f(CalcOptions);
  f(CalcParameters);
  f(OutputOptions);
  f(GeometryConstants);
  f(ProgramControl);
  f(TaskPaths);
  f(HelpState);
  f(ProductFiles);
  f(UiState);
  f(WindowSettings);
  f(GraphicsFrames);
  f(UndoBuffer);
  f(EditPoints);
  f(ClipboardLines);
  f(ReportHeadings);
  f(InstallFolders);
  f(WidgetFont);
  f(RegistryFolders);
  f(ReportSettings);
  f(MessageLog);
  f(MessageValues);
  f(ShownMessages);
}

}  // namespace

void zeroAllRecordsForTest() {
  eachRecord([](auto& record) { zeroRecordForTest(record); });
}

std::vector<unsigned char> saveAllRecordsForTest() {
  std::vector<unsigned char> bytes;
  eachRecord([&bytes](auto& record) {
    // Copying the raw bytes with memcpy is only defined for trivially copyable types.
    static_assert(std::is_trivially_copyable_v<std::remove_reference_t<decltype(record)>>, "a record is plain data");
    const auto* from = reinterpret_cast<const unsigned char*>(&record);
    bytes.insert(bytes.end(), from, from + sizeof(record));
  });
  return bytes;
}

void restoreAllRecordsForTest(const std::vector<unsigned char>& bytes) {
  size_t at = 0;
  eachRecord([&bytes, &at](auto& record) {
    // An empty or too short vector leaves a record that does not fit as it is; an empty vector
    // changes nothing.
    if (at + sizeof(record) > bytes.size()) return;
    std::memcpy(static_cast<void*>(&record), bytes.data() + at, sizeof(record));
    at += sizeof(record);
  });
}
