/*
 * Resets the listed records to all-zero bytes so each test starts from the program-start state:
 * zero clears one record, and zeroAllRecordsForTest calls it on each record in turn, so a record
 * left off that list keeps whatever an earlier test put in it.
 */
#include "model/records/zero_records_for_test.h"

#include <cstring>
#include <type_traits>

#include "model/records/records.h"

namespace {
template <class R>
void zero(R& record) {
  // Checked at compile time: only a trivially copyable, standard-layout record may have its bytes
  // overwritten by memset, so a record that gains a constructor, virtual member or non-trivial
  // field stops the build here.
  static_assert(std::is_trivially_copyable_v<R> && std::is_standard_layout_v<R>,
                "a record is plain data");
  std::memset(static_cast<void*>(&record), 0, sizeof(R));
}
}  // namespace

void zeroAllRecordsForTest() {
  zero(TaskTexts);
  zero(FooterLines);
  zero(WallModel);
  zero(GroundPoints);
  zero(WallElements);
  zero(ElementCatalogue);
  zero(ElementCatalogueNames);
  zero(SoilLayers);
  zero(WaterLines);
  zero(LoadTables);
  zero(CalcOptions);
  zero(CalcParameters);
  zero(OutputOptions);
  zero(GeometryConstants);
  zero(ProgramControl);
  zero(TaskPaths);
  zero(HelpState);
  zero(ProductFiles);
  zero(UiState);
  zero(WindowSettings);
  zero(GraphicsFrames);
  zero(UndoBuffer);
  zero(EditPoints);
  zero(ClipboardLines);
  zero(ReportHeadings);
  zero(InstallFolders);
  zero(WidgetFont);
  zero(RegistryFolders);
  zero(MessageLog);
  zero(MessageValues);
  zero(ShownMessages);
}
