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
// list choice "alle" (the setting "Gleitkreisliste": a count of 1 or more,
// or "alle" for every circle): the most critical first. 0 (no setting, or
// blank) is the default kDefaultSlipCircleRows; a value that is neither
// (0, a negative count, no number) is kSlipCircleRowsRefused: the default,
// and the report's list says so with a warning.
constexpr int kDefaultSlipCircleRows = 30;
constexpr int kEverySlipCircle = -1;
constexpr int kSlipCircleRowsRefused = -2;
struct ReportSettingsRecord {
  int slipCircleRows;  // 0 default, kEverySlipCircle, kSlipCircleRowsRefused, or the count
};

extern InstallFoldersRecord InstallFolders;
extern WidgetFontRecord WidgetFont;
extern RegistryFoldersRecord RegistryFolders;
extern ReportSettingsRecord ReportSettings;
