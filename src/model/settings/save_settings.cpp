#include <algorithm>
#include <string>

#include "kit/base/fixed_text.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/registry.h"
#include "model/records/settings_records.h"
#include "model/records/shell_state.h"
#include "model/settings/registry_settings.h"

namespace {

using namespace settingsKey;

void writeValue(std::string_view name, std::string_view value) {
  gfx::createRegistryValue(kRoot, kKey, name, value);  // a failed write is ignored
}

// The stored form of the window placement: x, y, width, height, each an
// integer padded on the left to ten characters.
std::string windowPlacementText(int x, int y, int width, int height) {
  return ftn::format("(4I10)", {x, y, width, height});
}

void saveWindowPlacement() {
  // A window that is not on a screen (offscreen runs) keeps no placement: such
  // a run never moves the user's window.
  if (!gui::windowsOnScreen()) return;
  gui::WidgetProp prop = gui::enqWidgetProp(gui::kMasterWindow);
  // no main window (batch runs, tests): nothing to save, and a zero size
  // must not reach the settings
  if (prop.width == gui::kUnset || prop.height == gui::kUnset || prop.width <= 0 || prop.height <= 0) return;
  int x = std::max(prop.x, 15);
  int y = std::max(prop.y, 100);
  // The least position must not push the window off its screen.
  gui::fitPlacementIntoScreen(gui::kMasterWindow, x, y, prop.width, prop.height);

  FixedText<255> windowType;
  windowType.blank();
  gfx::enqRegistryValue(kRoot, kKeyCapital, "wintype", windowType.c, windowType.length);
  if (windowType.at(1) == '1') return;  // maximised: the placement stays as it was
  // A window the user maximised (or minimised) since the last placement was
  // written keeps its state: putting the stored placement on it would take it
  // out of that state, and its size is no placement to store.
  gui::WidgetInfo info;
  gui::enqWidgetInfo(gui::kMasterWindow, info);
  if (info.state == gui::kInfoMaximised || info.state == gui::kInfoMinimised) return;

  const std::string placement = windowPlacementText(x, y, prop.width, prop.height);
  writeValue("winsize", placement);

  // read back and applied to the window, then written once more
  FixedText<255> readBack;
  readBack.blank();
  gfx::enqRegistryValue(kRoot, kKeyCapital, "winsize", readBack.c, readBack.length);
  int rx = 0, ry = 0, rw = 0, rh = 0;
  gui::WidgetProp apply;
  if (ftn::read(readBack.view(), "(4I10)", {rx, ry, rw, rh}) == ftn::kOk && rw > 0 && rh > 0) {
    apply.x = rx;
    apply.y = ry;
    apply.width = rw;
    apply.height = rh;
  } else {  // the value could not be read back: the placement just written
    apply.x = x;
    apply.y = y;
    apply.width = prop.width;
    apply.height = prop.height;
  }
  gui::setWidgetProp(gui::kMasterWindow, apply);
  gui::drawWidget(gui::kMasterWindow);
  writeValue("winsize", placement);
}

}  // namespace

void saveSettingsToRegistry() {
  // One write of the file at most, and none when every value is unchanged.
  gfx::beginRegistryWrites();
  writeValue("progRoot", InstallFolders.progRoot.view());
  writeValue("helpRoot", InstallFolders.helpRoot.view());
  writeValue("dataRoot", InstallFolders.dataRoot.view());
  writeValue("wordRoot", InstallFolders.wordRoot.view());
  writeValue("FontSize", ftn::writeI(UiState.widgetFontSize, 2));
  writeValue("FontFace", WidgetFont.fontFace.view());
  writeValue("LmvaRoot", RegistryFolders.lastTaskFolder.view());
  saveWindowPlacement();
  writeValue("RtfOpen", RegistryFolders.rtfOpenCommand.view());
  writeValue("RtfPrnt", RegistryFolders.rtfPrintCommand.view());
  gfx::endRegistryWrites();  // a failed write is ignored
}
