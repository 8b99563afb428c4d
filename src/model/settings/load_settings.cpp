#include <cctype>
#include <string>

#include "kit/base/fixed_text.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/registry.h"
#include "model/records/program_control.h"
#include "model/records/settings_records.h"
#include "model/records/shell_state.h"
#include "model/settings/registry_settings.h"

namespace {

using namespace settingsKey;

template <int N>
void readValue(std::string_view name, FixedText<N>& field) {
  field.blank();
  gfx::enqRegistryValue(kRoot, kKey, name, field.c, N);
}

// The whole number in text[first..last] (1-based); blanks count as nothing.
// An empty part, or one that is not a number, gives 0.
int readNumber(const FixedText<512>& text, int first, int last) {
  if (first < 1 || last < first) return 0;
  int status = ftn::kOk;
  const int value = ftn::readI(text.sub(first, last), status);
  return status == ftn::kOk ? value : 0;
}

constexpr int kMinimumScreenSide = 100;
constexpr int kFallbackScreenWidth = 1280;
constexpr int kFallbackScreenHeight = 1024;

void readFontSize() {
  FixedText<255> text;
  readValue("FontSize", text);
  const int used = text.trimmedLength();
  if (used == 1 || used == 2) {
    int status = ftn::kOk;
    const int size = ftn::readI(text.sub(1, used), status);
    if (status == ftn::kOk) UiState.widgetFontSize = size;  // not a number: the size stays
  }
  if (UiState.widgetFontSize < 4 || UiState.widgetFontSize > 32) UiState.widgetFontSize = 8;
}

// " 1920 X 1080": the width in characters 2 .. p - 2, the height in p + 1 .. L.
void readScreenSize() {
  FixedText<512> text;
  readValue("ScreenRes", text);
  const int used = text.trimmedLength();
  int x = 0;
  for (int i = 1; i <= used; ++i)
    if (text.at(i) == 'X') {
      x = i;
      break;
    }
  int width = 0, height = 0;
  if (x > 0) {
    width = readNumber(text, 2, x - 2);
    height = readNumber(text, x + 1, used);
  }
  if (width < kMinimumScreenSide || height < kMinimumScreenSide) {
    gui::enqScreenSize(width, height);
    if (width < kMinimumScreenSide || height < kMinimumScreenSide) {
      width = kFallbackScreenWidth;
      height = kFallbackScreenHeight;
    }
  }
  WindowSettings.screenWidth = width;
  WindowSettings.screenHeight = height;
}

// "Gleitkreisliste": "alle" (any case) for every circle, a count of 1 or
// more (one too large for a number: every circle the list can hold), none
// or blank the default; anything else (0, a negative count, a text) is
// refused (kSlipCircleRowsRefused): the list shows the default and the
// report warns when it writes the list (report/circle_list_order.h).
void readSlipCircleRows() {
  FixedText<32> text;
  readValue("Gleitkreisliste", text);
  ReportSettings.slipCircleRows = 0;
  const int used = text.trimmedLength();
  if (used < 1) return;
  int first = 1;
  while (first < used && text.at(first) == ' ') ++first;
  std::string word(text.c + first - 1, text.c + used);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "alle") {
    ReportSettings.slipCircleRows = kEverySlipCircle;
    return;
  }
  int status = ftn::kOk;
  const int rows = ftn::readI(text.sub(first, used), status);
  if (status == ftn::kOverflow && word[0] != '-')
    ReportSettings.slipCircleRows = kEverySlipCircle;
  else if (status == ftn::kOk && rows > 0)
    ReportSettings.slipCircleRows = rows;
  else
    ReportSettings.slipCircleRows = kSlipCircleRowsRefused;
}

void fitMainWindow() {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(gui::kMasterWindow, info);
  if (info.width <= 0 || info.height <= 0) return;  // no main window yet
  if (info.state == gui::kInfoMaximised || info.state == gui::kInfoMinimised) {
    // The window system sizes a maximised (or minimised) window; a placement
    // put on it would take it out of that state.
    ProgramControl.deviceWidth = info.width;
    ProgramControl.deviceHeight = info.height;
    return;
  }
  const int sw = WindowSettings.screenWidth;
  const int sh = WindowSettings.screenHeight;
  int width = info.width, height = info.height;
  if (info.width + 50 > sw) {
    width = sw;
    WindowSettings.mainWindowX = 1;
  }
  if (info.height >= sh - 80) {
    height = sh - 80;
    WindowSettings.mainWindowY = 60;
  } else if (WindowSettings.mainWindowY < 60) {
    WindowSettings.mainWindowY = 60;
  }
  // The settings' screen size may be another than the real one (or the
  // minimum position may push the window off it): the whole window stays on
  // the screen it is on.
  gui::fitPlacementIntoScreen(gui::kMasterWindow, WindowSettings.mainWindowX, WindowSettings.mainWindowY, width,
                              height);
  gui::WidgetProp prop;
  prop.x = WindowSettings.mainWindowX;
  prop.y = WindowSettings.mainWindowY;
  prop.width = width;
  prop.height = height;
  gui::setWidgetProp(gui::kMasterWindow, prop);
  ProgramControl.deviceWidth = width;
  ProgramControl.deviceHeight = height;
}

}  // namespace

void loadSettingsFromRegistry() {
  // One reading of the settings file for all values: every opened task comes
  // here.
  gfx::beginRegistryReads();
  readValue("progRoot", InstallFolders.progRoot);
  readValue("helpRoot", InstallFolders.helpRoot);
  readValue("dataRoot", InstallFolders.dataRoot);
  readValue("wordRoot", InstallFolders.wordRoot);
  readFontSize();
  readValue("FontFace", WidgetFont.fontFace);
  readValue("LmvaRoot", RegistryFolders.lastTaskFolder);
  readValue("RtfOpen", RegistryFolders.rtfOpenCommand);
  readValue("RtfPrnt", RegistryFolders.rtfPrintCommand);
  readScreenSize();
  readSlipCircleRows();
  gfx::endRegistryReads();
  fitMainWindow();
}
