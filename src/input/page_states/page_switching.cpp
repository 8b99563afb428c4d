#include "input/layer_pages.h"
#include "input/page_states/page_switching.h"

#include "draw/world_window.h"
#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/layers/xk_list_work.h"
#include "input/page_states/widget_states.h"
#include "input/rows/row_shading.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "model/records/program_control.h"
#include "model/records/shell_state.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"
#include "model/records/widget_ids.h"
#include "model/input_rules/checked_task.h"
#include "report/input_check.h"
#include "views/input_views.h"
#include "views/system_view.h"
#include "views/view_dispatch.h"

namespace {

constexpr int kShowPage = 2;  // widget status: the page comes to the front of its tab box
constexpr int kLayerPolygonShading = 3;
constexpr int kPointTableShading = 4;
constexpr int kAllWindLoadWidgets = 6;
constexpr int kNoHighlight = -1;

// The "GOK, GW" page of the "Schichten" tab box (the shell keeps it among
// the help pane's identifiers).
int groundWaterPage() { return WorldWindow.helpPaneIds[1]; }

// The soil layer shown on page `page`, 1 to the layer count; 0 for none.
int layerOfPage(int page) {
  if (page == 0) return 0;
  for (int i = 1; i <= SoilLayers.layerCount && i <= kSoilLayerPageCount; ++i)
    if (WidgetIds.layerPages[i] == page) return i;
  return 0;
}

// The input check of the main page last entered, with the state word reset.
// Turning a page only reports: the check's repairs are put back, so that
// the task stays as the user left it (the pages still show it so, and undo
// and the next reading of a page compare with it).
void checkCurrentMainPage() {
  const int page = WindowSettings.currentMainTab;
  if (page == 0) return;
  int scope = 0;
  if (page == WidgetIds.wallPage) scope = kCheckWallPage;
  else if (page == WidgetIds.layersPage) scope = kCheckLayerPage;
  else if (page == WidgetIds.loadsPage) scope = kCheckLoadPage;
  else if (page == CallbackWidgetIds.checksPage) scope = kCheckCalcPage;
  else if (page == WidgetIds.outputPage) scope = kCheckOutputPage;
  if (scope == 0) return;
  ProgramControl.programState = kStateOk;
  CheckedTaskCopy kept;
  keepCheckedTask(kept);
  checkInputData(scope, page);
  putBackCheckedTask(kept);
}

bool isCheckedMainPage(int page) {
  return page != 0 && (page == WidgetIds.wallPage || page == WidgetIds.layersPage || page == WidgetIds.loadsPage ||
                       page == CallbackWidgetIds.checksPage || page == WidgetIds.outputPage);
}

// What a page shows when it is entered.
struct PageShow {
  const char* helpKey;  // nullptr: no help text
  int sketch;           // 0: no sketch
  int detail;
  void (*view)();       // nullptr: no view
  bool restart;         // ends point editing in the drawing frame
};

void show(const PageShow& s) {
  if (s.helpKey) showHelpText(s.helpKey);
  if (s.sketch > 0) showHelpSketch(s.sketch, s.detail);
  // The main window shows the page's view also while the graphics editor
  // is open behind it (after its question was answered "Nein"); the editor
  // follows the page on its own frame.
  if (s.view) drawInMainFrame(s.view);
  if (s.restart) restartEditingOnPageChange(GraphicsFrames.viewFrame);
}

// Entering "Schichten" or one of its pages: the sub-page last selected
// chooses help, sketch and the selected boundary.
void enterLayerPages() {
  ensureLayerPagesBuilt();
  ProgramControl.currentSelection = 0;
  refreshInputTableRows(kLayerPolygonShading);
  refreshInputTableRows(kPointTableShading);
  const int layer = layerOfPage(UiState.lastInputPage);
  const int column = ProgramControl.activeColumn;
  if (layer > 0) {
    ProgramControl.currentSelection = layer;
    show({"[HELP UK]", 8, column, &drawLayerView, true});
  } else {
    ProgramControl.currentSelection = 0;
    show({"[HELP GOK]", 6, column, &drawLayerView, true});
  }
}

// "Listen": the row of its list of kinks that is active selects the line
// drawn highlighted, as a click on it does (the active row of the table
// last clicked elsewhere is no row of this list).
void enterListsPage() {
  int column = 0, row = 0;
  gui::enqActiveCell(CallbackWidgetIds.xkListTable, column, row);
  // The ground line is line 0, boundary i line i (its row 3 + i).
  const int line = row >= kXkRowGround ? row - kXkRowGround : kNoHighlight;
  ProgramControl.currentSelection = line;
  ProgramControl.currentSubSelection = line;
  WindowSettings.currentMainTab = PageWidgetIds.listsPage;
  drawInMainFrame(&drawLayerView);
  showHelpText("[HELP Bez]");
  showHelpSketch(7, 1);
  restartEditingOnPageChange(GraphicsFrames.viewFrame);
}

void enterPage(int page) {
  const WidgetIdsRecord& w = WidgetIds;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  if (page == 0) return;
  // What another page selected is no selection of this one: its view draws
  // nothing highlighted until the page selects something itself.
  clearPageHighlight();
  if (page == c.textsPage) {
    show({"[HELP AllgemText]", 45, 0, &drawSystemView, false});
  } else if (page == w.wallPage) {
    show({"[HELP Mauertyp]", 46, WallModel.wallType, &drawWallView, true});
  } else if (page == w.generalWallPage) {
    show({"[HELP Mauertyp]", 46, 0, &drawWallView, true});
  } else if (page == w.elementSystemsPage) {
    show({"[HELP MauerElem]", 18, 1, &drawWallView, true});
  } else if (page == w.layersPage || page == groundWaterPage() || layerOfPage(page) > 0) {
    enterLayerPages();
  } else if (page == w.loadsPage) {
    gui::setWidgetStatus(w.groundLoadsPage, kShowPage);
    show({"[HELP LiLa]", 12, 1, &drawGroundLoadsView, true});
  } else if (page == w.groundLoadsPage) {
    show({"[HELP LiLa]", 12, 1, &drawGroundLoadsView, true});
  } else if (page == w.wallLoadsPage) {
    show({"[HELP ZuMa]", 16, 1, &drawWallLoadsView, true});
  } else if (page == c.checksPage) {
    updateInputWidgetStates(kAllWindLoadWidgets);
    gui::setWidgetStatus(w.earthPressurePage, kShowPage);
    show({"[HELP Ber1]", 23, 0, &drawSystemView, false});
  } else if (page == w.earthPressurePage) {
    show({"[HELP Ber1]", 23, 0, &drawSystemView, false});
  } else if (page == w.bearingPage) {
    show({"[HELP Wolb]", 38, 0, &drawSystemView, false});
  } else if (page == w.slopePage) {
    show({"[HELP Pirk]", 32, 0, &drawSystemView, true});
  } else if (page == w.outputPage) {
    updateInputWidgetStates(kAllWindLoadWidgets);
    show({"[HELP Ausg1]", 45, 1, &drawSystemView, false});
  } else if (page == w.wholeWallPage) {
    show({"[HELP Ausg1]", 0, 0, nullptr, false});
  } else if (page == w.jointsPage) {
    show({"[HELP Ausg6]", 0, 0, nullptr, false});
  } else if (page == PageWidgetIds.listsPage) {
    enterListsPage();
  }
}

}  // namespace

void clearPageHighlight() {
  ProgramControl.currentSelection = kNoHighlight;
  ProgramControl.currentSubSelection = kNoHighlight;
}

void onInputPageChanged() {
  WindowSettings.worldWindowLocked = 0;
  ViewScale.zoomFactor = 1.0f;
  const int newPage = gui::enqActionState().page;
  checkCurrentMainPage();
  if (isCheckedMainPage(newPage)) WindowSettings.currentMainTab = newPage;
  enterPage(newPage);
}

void showEnteredPage(int page) { enterPage(page); }

bool showPageOfEditedView() {
  const WidgetIdsRecord& w = WidgetIds;
  switch (ProgramControl.currentView) {
    case kWallView: enterPage(w.wallPage); return true;
    case kLayerView:
    case kGroundwaterView: enterPage(w.layersPage); return true;
    case kGroundLoadsView: enterPage(w.groundLoadsPage); return true;
    case kWallLoadsView: enterPage(w.wallLoadsPage); return true;
    case kChecksView: enterPage(w.slopePage); return true;
    case kListsLayerView: enterPage(PageWidgetIds.listsPage); return true;
    default: return false;
  }
}
