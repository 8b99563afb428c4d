// The machine-wide settings in memory: installation folders, widget font and
// the folders and commands of the settings key.
#pragma once

#include "kit/base/fixed_text.h"

struct InstallFoldersRecord {
  FixedText<512> progRoot;   // program folder; its "90/" holds the message catalogue and text database
  FixedText<512> helpRoot;   // folder of the help text and help sketch files
  FixedText<512> dataRoot;   // data folder (the report's viewer copy)
  FixedText<80> reportLine;  // the report writer's working text line
  FixedText<512> wordRoot;   // folder used when the report is printed
};

struct WidgetFontRecord {
  FixedText<80> fontFace;  // font face of all widgets ("FontFace")
};

struct RegistryFoldersRecord {
  FixedText<512> lastTaskFolder;   // "LmvaRoot"
  FixedText<512> rtfOpenCommand;   // "RtfOpen"
  FixedText<512> rtfPrintCommand;  // "RtfPrnt"
  char pendingValueKind;           // 'k' or 'd': the next report heading or caption gets " (k)" / " (d)"
};

// How many circles each list of slip circles of the report shows under the
// list choice "alle" (the setting "Gleitkreisliste": a count, or "alle" for
// every circle): the most critical first. 0 (no setting, blank or not a
// count) is the default kDefaultSlipCircleRows.
constexpr int kDefaultSlipCircleRows = 30;
constexpr int kEverySlipCircle = -1;
struct ReportSettingsRecord {
  int slipCircleRows;  // 0 default, kEverySlipCircle, or the count
};

extern InstallFoldersRecord InstallFolders;
extern WidgetFontRecord WidgetFont;
extern RegistryFoldersRecord RegistryFolders;
extern ReportSettingsRecord ReportSettings;
