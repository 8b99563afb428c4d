// The one instance of every record. Static storage: all zero, every text NUL
// at program start.
#include "model/records/records.h"

#include <type_traits>

#include "kit/base/checked.h"

// Defines the one global instance of each record and gives numbered access to the
// calculation-option words. calcOptionsWord turns a 1-based option number into a reference to the
// matching int field of CalcOptions, so code that works by number reads and writes the same
// storage as code that uses field names.
static_assert(sizeof(int) == 4 && sizeof(float) == 4, "records hold 32-bit integers and reals");

// Each record is defined once here at namespace scope, so code using a record name shares this
// single object.
TaskTextsRecord TaskTexts;
FooterLinesRecord FooterLines;
WallModelRecord WallModel;
GroundPointsRecord GroundPoints;
WallElementsRecord WallElements;
ElementCatalogueRecord ElementCatalogue;
ElementCatalogueNamesRecord ElementCatalogueNames;
SoilLayersRecord SoilLayers;
WaterLinesRecord WaterLines;
LoadTablesRecord LoadTables;
CalcOptionsRecord CalcOptions;
CalcParametersRecord CalcParameters;
OutputOptionsRecord OutputOptions;
GeometryConstantsRecord GeometryConstants;
ProgramControlRecord ProgramControl;
TaskPathsRecord TaskPaths;
HelpStateRecord HelpState;
ProductFilesRecord ProductFiles;
UiStateRecord UiState;
WindowSettingsRecord WindowSettings;
RecentTaskPathsRecord RecentTaskPaths;
GraphicsFramesRecord GraphicsFrames;
UndoBufferRecord UndoBuffer;
EditPointsRecord EditPoints;
ClipboardLinesRecord ClipboardLines;
ReportHeadingsRecord ReportHeadings;
InstallFoldersRecord InstallFolders;
WidgetFontRecord WidgetFont;
RegistryFoldersRecord RegistryFolders;
ReportSettingsRecord ReportSettings;
MessageLogRecord MessageLog;
MessageValuesRecord MessageValues;
ShownMessagesRecord ShownMessages;

int& calcOptionsWord(int n) {
  // Numbers 1 to 19 map to named fields in switch order; any other n that gets past this check
  // reaches earthResistance in the default branch.
  LMV_CHECK_INDEX(n, 1, kCalcOptionsWords);
  CalcOptionsRecord& o = CalcOptions;
  switch (n) {
    // The result is an int& into CalcOptions, so a caller can assign through it:
    // calcOptionsWord(12) = 1 sets slidingCheckOn.
    case 1: return o.groundwaterOn;
    case 2: return o.earthPressureStandard;
    case 3: return o.lineLoadsOn;
    case 4: return o.surfaceLoadsOn;
    case 5: return o.switch5;
    case 6: return o.bearingMethod;
    case 7: return o.centreDefinition;
    case 8: return o.wallLoadsOn;
    case 9: return o.windLoadsOn;
    case 10: return o.switch10;
    case 11: return o.bearingCheckOn;
    case 12: return o.slidingCheckOn;
    case 13: return o.overturningCheckOn;
    case 14: return o.slopeCheckOn;
    case 15: return o.settlementCheckOn;
    case 16: return o.switch16;
    case 17: return o.switch17;
    case 18: return o.switch18;
    case 19: return o.switch19;
    default: return o.earthResistance;
  }
}
