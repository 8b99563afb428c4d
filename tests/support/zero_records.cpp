#include "support/zero_records.h"

#include "model/records/records.h"

void zeroAllRecordsForTest() {
  zeroRecordForTest(TaskTexts);
  zeroRecordForTest(FooterLines);
  zeroRecordForTest(WallModel);
  zeroRecordForTest(GroundPoints);
  zeroRecordForTest(WallElements);
  zeroRecordForTest(ElementCatalogue);
  zeroRecordForTest(ElementCatalogueNames);
  zeroRecordForTest(SoilLayers);
  zeroRecordForTest(WaterLines);
  zeroRecordForTest(LoadTables);
  zeroRecordForTest(CalcOptions);
  zeroRecordForTest(CalcParameters);
  zeroRecordForTest(OutputOptions);
  zeroRecordForTest(GeometryConstants);
  zeroRecordForTest(ProgramControl);
  zeroRecordForTest(TaskPaths);
  zeroRecordForTest(HelpState);
  zeroRecordForTest(ProductFiles);
  zeroRecordForTest(UiState);
  zeroRecordForTest(WindowSettings);
  zeroRecordForTest(GraphicsFrames);
  zeroRecordForTest(UndoBuffer);
  zeroRecordForTest(EditPoints);
  zeroRecordForTest(ClipboardLines);
  zeroRecordForTest(ReportHeadings);
  zeroRecordForTest(InstallFolders);
  zeroRecordForTest(WidgetFont);
  zeroRecordForTest(RegistryFolders);
  zeroRecordForTest(ReportSettings);
  zeroRecordForTest(MessageLog);
  zeroRecordForTest(MessageValues);
  zeroRecordForTest(ShownMessages);
}
