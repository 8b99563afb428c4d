// The input pages through the program's real start-up: every widget of the
// form tables at its place with its texts, limits, decimals and initial
// values; the 20 soil-layer pages and the widgets built with them; the
// callbacks each widget reports and the handler each reaches; screenshots of
// every page and inner page.
// test-timeout: 180
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "draw/world_window.h"
#include "input/layers/layer_widgets.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "support/test_env.h"
#include "support/text_pattern.h"
#include "views/system_view.h"
#include "input/started_program.h"

namespace {

// Shared log of the recorded handler calls. It is a function-local static, so it lives for the
// whole test binary and keeps its entries across tests. pass() and finishStartUp() clear it, so a
// check only sees the calls made since the last clear.
std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

// Builds the text a recorder writes: the name, then the integer arguments in order, joined by
// commas without spaces, inside parentheses. For example callText("insertLayer", {9}) gives
// "insertLayer(9)", and callText("onElementRowTableEvent", {c, 2}) gives
// "onElementRowTableEvent(c,2)" with c's value. With no arguments it gives "name()". Expectations
// compare these exact strings.
std::string callText(const std::string& name, std::initializer_list<int> args = {}) {
  std::string s = name + "(";
  bool first = true;
  for (int a : args) {
    s += (first ? "" : ",") + std::to_string(a);
    first = false;
  }
  return s + ")";
}

// Handler stand-ins that write down their calls; the builders stay real.
#define REC0(name) inputHandlers.name = [] { calls().push_back(callText(#name)); }
// REC1 and REC2 record their int arguments in the order received. For example, onLayerPageEvent
// called with (5, 0) is logged as "onLayerPageEvent(5,0)". The stringised macro argument becomes
// the logged name, so it must match the names the expectations use.
#define REC1(name) inputHandlers.name = [](int a) { calls().push_back(callText(#name, {a})); }
#define REC2(name) inputHandlers.name = [](int a, int b) { calls().push_back(callText(#name, {a, b})); }

// Replaces each page handler in inputHandlers with a recorder; the builders of the pages are not
// touched. Handlers with pointer or reference parameters are logged by their int parameters only.
// For readTextFieldTracked the char* is dropped, for insertPointRow the int& is dropped, and for
// deleteTableRow both the int& and the const int* are dropped. The expected strings in
// EveryCallbackReachesItsHandler therefore list only those ints.
void installRecordingFormHandlers() {
  REC0(onInputPageChanged); REC0(onEditGeneralText); REC0(onEditProjectText);
  inputHandlers.readTextFieldTracked = [](int e, char*, int f, int n) {
    calls().push_back(callText("readTextFieldTracked", {e, f, n}));
  };
  REC1(insertTextLine); REC1(deleteTextLine);
  REC2(onWallGeometryEvent); REC2(onElementRowTableEvent); REC2(onCatalogueTableEvent);
  REC0(insertCatalogueRow); REC0(deleteCatalogueRow);
  REC2(onGroundLineTableEvent); REC2(onGroundLoadTableEvent); REC2(onWallLoadTableEvent);
  REC2(onCalculationSettingsEvent); REC2(onOutputOptionsEvent); REC2(onLayerPageEvent);
  REC1(updateInputWidgetStates); REC1(insertLayer); REC1(deleteLayer); REC1(copyPreviousLayerPolygon);
  REC1(onOpenRecentTaskFromPanel); REC1(onOpenRecentTaskFromDialog);
  // The int& out-argument is left as the caller passed it.
  inputHandlers.insertPointRow = [](int t, int&) { calls().push_back(callText("insertPointRow", {t})); };
  // Logs t, cap, cols and cc in that order. The layer-point deletion case expects exactly this
  // form, such as deleteTableRow(table,30,2,0).
  inputHandlers.deleteTableRow = [](int t, int cap, int&, int cols, const int*, int cc) {
    calls().push_back(callText("deleteTableRow", {t, cap, cols, cc}));
  };
  // readLayerPolygonTable is logged with both of its int arguments: the table id, then the layer
  // number.
  REC0(readGokTable); REC0(readGwTable); REC2(readLayerPolygonTable); REC1(rebuildXkList);
  REC1(refreshInputTableRows);
}

// Picks the folder for the screenshots. With LMV_DATA_DIR defined, the folder two levels above it
// is taken as the build folder: for "a/b/c", parent_path twice gives "a", so shots go to
// "a/screenshots". Otherwise the current working folder is used. create_directories does nothing
// when the folder already exists.
std::filesystem::path screenshotDirInputPages() {
#ifdef LMV_DATA_DIR
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
#else
  const std::filesystem::path buildDir = std::filesystem::current_path();
#endif
  std::filesystem::create_directories(buildDir / "screenshots");
  return buildDir / "screenshots";
}

// Each test gets a freshly installed and started program with recording handlers. Tests that post
// callbacks must first call finishStartUp() so that start-up's own queued actions are gone.
class InputPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // An assertion failing in SetUp skips the test body; TearDown still runs.
    ASSERT_TRUE(installProgram());
    // Replaced after the real install: the task loader (the widgets stay as
    // the forms build them, without the task defaults of start-up;
    // tests/input/settings_pages_test.cpp shows a task loaded) and the form
    // handlers of the pages, by recorders of their calls.
    taskUiHooks.loadTaskIntoWidgets = nullptr;
    installRecordingFormHandlers();
    // Every message box gets the answer No without user input, so start-up cannot stop on a
    // dialog. The handler being replaced is kept so that TearDown can hand it back through
    // release.
    previousBox_ = gui::setBoxHandler([](const gui::BoxRequest&) { return gui::kAnswerNo; });
    startedprogram::clearStartUpRecords();
    startUpMainProgram("");
    // Start-up must not have asked the main loop to stop; otherwise the main-loop passes below
    // would act on a stopped program.
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    startedprogram::enableTaskWidgets();
  }
  // Passes the box handler saved in SetUp to release, so later tests do not inherit the always-No
  // handler.
  void TearDown() override {
    startedprogram::release(previousBox_);
  }

  // Runs the two postings of start-up (command line, layout).
  void finishStartUp() {
    // Start-up must have left exactly two queued actions; each runMainLoopPass below takes one.
    // The log is cleared afterwards so calls made by start-up do not appear as the first call of a
    // later check.
    ASSERT_EQ(gui::pendingActions(), 2);
    runMainLoopPass();
    runMainLoopPass();
    calls().clear();
  }

  // Posts one callback value with a default ActionState and runs a single main-loop pass. It
  // returns a copy of the calls recorded during that pass only, because the log is cleared before
  // posting and the result is returned by value.
  std::vector<std::string> pass(int value) {
    calls().clear();
    gui::postCallbackWithState(value, gui::ActionState{});
    runMainLoopPass();
    return calls();
  }

  gui::BoxHandler previousBox_;
};

// ---- places, texts, limits ------------------------------------------------------

struct Expected {
  // Shown in the SCOPED_TRACE, so a failing row names its widget.
  const char* name;
  // Must be non-zero; expectWidget stops on an id of 0 before querying it.
  int id;
  int x, y, width, height;
  const char* text;  // UTF-8; nullptr: not checked
  int decimals;      // -1: not checked
};

// Compares one widget's place and size. When given, it also compares its text, converted from
// CP1252 to UTF-8 with every '&' removed, and its number of decimals. The removal means an
// expected text can never contain '&'. An ASSERT failing here leaves only this helper, so the loop
// goes on with the next sample.
void expectWidget(const Expected& e) {
  SCOPED_TRACE(e.name);
  ASSERT_NE(e.id, 0);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(e.id, info);
  EXPECT_EQ(info.x, e.x);
  EXPECT_EQ(info.y, e.y);
  EXPECT_EQ(info.width, e.width);
  EXPECT_EQ(info.height, e.height);
  if (e.text) {
    // A button's caption carries the mark of its accelerator letter.
    std::string shown = cp1252::toUtf8(info.text);
    std::erase(shown, '&');
    EXPECT_EQ(shown, e.text);
  }
  if (e.decimals >= 0) {
    EXPECT_EQ(info.decimals, e.decimals);
  }
}

// Field order of each row is: name, id, x, y, width, height, text, decimals. Number texts use a
// decimal comma, as in "24,00" for an entry with 2 decimals or "0,250" for 3. Rows with text
// nullptr or decimals -1 skip that check.
TEST_F(InputPages, SampleOfEveryPanelStandsAsItsTableSays) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const Expected kSample[] = {
      {"insertTextLineButton", c.insertTextLineButton, 80, 390, 180, 30, "Zeile davor einfügen", -1},
      {"projectNameEntry", c.projectNameEntry, 280, 10, 270, 25, " ", -1},
      {"elementRowCountEntry", c.elementRowCountEntry, 250, 70, 50, 25, "0", 0},
      {"doubleRowCountEntry", c.doubleRowCountEntry, 565, 250, 40, 25, "0", 0},
      {"foundationUnitWeightEntry", c.foundationUnitWeightEntry, 545, 100, 60, 25, "24,00", 2},
      {"innerFrictionEntry", c.innerFrictionEntry, 545, 150, 60, 25, "0,65", 2},
      {"weight display", w.elementDataDisplays[4], 540, 30, 60, 25, "0,0", 1},
      {"void volume display", w.elementDataDisplays[5], 540, 55, 60, 25, "0,0", 1},
      {"width display", w.elementDataDisplays[2], 390, 55, 60, 25, "0,00", 2},
      {"label Wandneigung", w.inclinationLabel, 20, 100, 150, 25, "Wandneigung ", -1},
      {"initialValuesButton", c.initialValuesButton, 200, 10, 120, 25, "Anfangswerte", -1},
      {"deleteCatalogueRowButton", c.deleteCatalogueRowButton, 470, 20, 130, 25, "Element löschen", -1},
      {"fitGroundLineButton", c.fitGroundLineButton, 10, 30, 280, 25, "GOK in Mauer generieren", -1},
      {"deleteWaterPointButton", c.deleteWaterPointButton, 160, 365, 130, 25, "Punkt löschen", -1},
      {"insertSurfaceLoadButton", c.insertSurfaceLoadButton, 350, 3, 120, 25, "Last einfügen", -1},
      {"windLoadHeading", w.windLoadHeading, 10, 3, 210, 25, "Windlasten an der Mauer ", -1},
      {"stripDivisorEntry", c.stripDivisorEntry, 130, 55, 30, 25, "5", 0},
      {"activePressureEntry", c.activePressureEntry, 200, 80, 50, 25, "100,0", 1},
      {"passiveReductionEntry", c.passiveReductionEntry, 220, 90, 60, 25, "0,50", 2},
      {"bearingStartValuesButton", c.bearingStartValuesButton, 110, 30, 170, 25, "Anfangswerte setzen", -1},
      {"sliceWidthEntry", c.sliceWidthEntry, 240, 27, 50, 25, "0,250", 3},
      {"grid label", w.slipCircleLabels[5], 20, 135, 190, 25, "Rechteckraster                 x (m) ", -1},
      {"slopeAnchorFactorEntry", c.slopeAnchorFactorEntry, 240, 320, 50, 25, "1,00", 2},
      {"settlementStripEntry", c.settlementStripEntry, 240, 30, 50, 25, "0,500", 3},
      {"profileFigureToggle", c.profileFigureToggle, 30, 290, 200, 25, "Querschnitt der Geometrie", -1},
      {"failureBodyScaleEntry", c.failureBodyScaleEntry, 540, 340, 60, 25, "0", 0},
      {"figure 12 scale label", w.figureScaleLabels[12], 490, 280, 30, 25, "M 1: ", -1},
      {"longPrintButton", c.longPrintButton, 250, 40, 110, 25, "Langausdruck", -1},
      {"layer 7 Es entry", p.layerPropertyEntries(7, 7), 180, 246, 100, 25, "0,00", 2},
      {"layer 20 copy button", p.copyLayerPolygonButtons[20], 160, 25, 130, 25, "Polygon kopieren", -1},
      {"sliding factor", w.slidingFactorEntry, 225, 220, 50, 25, "1,00", 2},
      {"friction factor label", w.bearingFactorLabels[1], 20, 100, 120, 25, "Reibungswinkel ", -1},
      {"element count entry", p.extraWallEntries[1], 390, 30, 60, 25, "0,00", 2},
      {"void volume entry", p.extraWallEntries[5], 540, 55, 60, 25, "0,0", 1},
      {"recent toggle", p.recentPanelFullPathToggle, 20, 30, 180, 25, "ganzen Pfad anzeigen", -1},
  };
  // Each sample is checked on its own, so several failures can show in one run.
  for (const Expected& e : kSample) expectWidget(e);
}

TEST_F(InputPages, CombosToggleStatesAndTooltipsAsCreated) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  struct List {
    int id;
    std::vector<const char*> entries;
  };
  // Each list gives the expected entries in order; the count, the first-entry selection and each
  // text are checked against it.
  const List kLists[] = {
      {c.wallTypeCombo, {"Stützwand", "Lomavera", "Lärmschutzwand"}},
      {c.inclinationSideCombo, {"hinten", "vorne"}},
      {c.earthResistanceCombo, {"keiner", "passiver Erddr.", "Erdruhedruck"}},
      {c.bearingMethodCombo,
       {"Global, ON B 4432", "Global, DIN 4017(1979)", "Global, Pregl", "Teils., ON B 4435-2",
        "Teils., DIN 4017(1979), 1054(2005)", "Teils., DIN 4017(2006), 1054(2005)", "Teils., EC 7 (A, ON B 4435-2)",
        "Teils., EC 7 (D, DIN 1054:2021.04)", "Teils., EC 7 (A, ON B 1997-1-2)"}},
      {c.endWedgesCombo, {"keine Keile", "passiver Keil", "aktiver Keil", "beide Keile"}},
      {c.slopeLoadCaseCombo, {"GZ 1C, LF1", "GZ 1C, LF2", "GZ 1C, LF3"}},
      {c.jointSlipCircleListCombo, {"alle", "Eta-min", "keine"}},
  };
  // List entries and selections are 1-based, hence the i + 1 below and the expected selection 1
  // (the first entry).
  for (const List& l : kLists) {
    ASSERT_EQ(gui::enqListCount(l.id), static_cast<int>(l.entries.size()));
    EXPECT_EQ(gui::enqListSelection(l.id), 1);
    for (size_t i = 0; i < l.entries.size(); ++i)
      EXPECT_EQ(cp1252::toUtf8(gui::enqListEntry(l.id, static_cast<int>(i) + 1)), l.entries[i]);
  }
  // The element list holds the catalogue's names, the task's element selected.
  EXPECT_EQ(gui::enqListCount(c.elementSystemCombo), WallModel.catalogueCount);
  // The selection is 1-based like the other lists, so selectedElement is compared as the entry
  // number.
  EXPECT_EQ(gui::enqListSelection(c.elementSystemCombo), WallModel.selectedElement);

  // These toggles start switched on (1).
  for (int on : {c.minimumPressureToggle, c.variableLoadsToggle, c.slopeCheckToggle, c.settlementCheckToggle,
                 c.wallDataToggle, c.profileFigureToggle, c.colourFiguresToggle, c.jointSlipCircleFigureToggle})
    EXPECT_EQ(gui::enqToggleSwitch(on), 1);
  // These toggles start switched off (0). The recent panel's full-path toggle belongs to the page
  // records rather than the callback record.
  for (int off : {c.editElementSystemsToggle, c.verticalResistanceToggle, c.sliceValuesToggle,
                  c.wallSectionLargeToggle, c.jointSliceValuesToggle == 0 ? 0 : c.jointForceLargeToggle,
                  c.inputSummaryToggle, c.resultsSummaryToggle, PageWidgetIds.recentPanelFullPathToggle})
    EXPECT_EQ(gui::enqToggleSwitch(off), 0);

  // Tooltips are read from the Qt widget itself and compared as UTF-8 via toStdString.
  QWidget* fitButton = gui::detail::widgetOf(c.fitGroundLineButton);
  ASSERT_NE(fitButton, nullptr);
  EXPECT_EQ(fitButton->toolTip().toStdString(), "Verlauf der GOK in der Mauer generieren");
  EXPECT_EQ(gui::detail::widgetOf(c.wallPointXEntry)->toolTip().toStdString(),
            "x-Koordinate des Mauerpunktes auf der GOK erdseitig");
  EXPECT_EQ(gui::detail::widgetOf(c.insertSurfaceLoadButton)->toolTip().toStdString(),
            "Flächenlast vor aktueller Last einfügen");
  EXPECT_EQ(gui::detail::widgetOf(PageWidgetIds.layerNameEntries[7])->toolTip().toStdString(),
            "Schichtbezeichnung für die Schicht 7");
}

// The bearing-method list names, for each entry, the method its number
// computes: the entry's place is the method number the task stores, an entry
// naming DIN 4017 gives its edition as "DIN 4017(year)" and that method
// follows that edition, and "Global" / "Teils." say whether the method works
// with a global safety or with partial factors.
TEST_F(InputPages, EachBearingMethodEntryNamesTheMethodOfItsNumber) {
  // The list must hold exactly bearingMethodCount() entries, so that every entry number n has
  // traits to compare with.
  const int list = CallbackWidgetIds.bearingMethodCombo;
  ASSERT_EQ(gui::enqListCount(list), bearingMethodCount());
  // Captures the four digits of the edition year between the parentheses after "DIN 4017".
  const textpattern::Pattern edition(R"(DIN 4017\((\d{4})\))");
  for (int n = 1; n <= bearingMethodCount(); ++n) {
    const std::string entry = cp1252::toUtf8(gui::enqListEntry(list, n));
    SCOPED_TRACE(entry);
    const BearingMethodTraits& method = bearingMethodTraits(n);
    // Traits are looked up by entry number, and each must report that same number, so the list
    // order and the method numbering agree.
    ASSERT_EQ(method.number, n);
    const std::string standard = method.standard;
    textpattern::Match m;
    // An entry mentioning 4017 must contain the "DIN 4017(year)" form, and the standard must name
    // that year after a colon. For example, "Teils., DIN 4017(2006), 1054(2005)" captures "2006",
    // so the standard must contain "DIN 4017:2006". An entry such as "Global, ON B 4432" requires
    // the standard not to mention 4017 at all.
    if (entry.find("4017") != std::string::npos) {
      ASSERT_TRUE(edition.foundIn(entry, m));
      EXPECT_NE(standard.find("DIN 4017:" + m[1]), std::string::npos) << standard;
    } else {
      EXPECT_EQ(standard.find("4017"), std::string::npos) << standard;
    }
    // rfind(x, 0) == 0 is a prefix test. The two flags are compared separately, so an entry
    // starting with neither prefix needs both flags false.
    EXPECT_EQ(entry.rfind("Teils.", 0) == 0, method.partialFactors);
    EXPECT_EQ(entry.rfind("Global", 0) == 0, method.globalSafety);
  }
}

TEST_F(InputPages, TablesHaveTheirColumnWidthsAndRowHeights) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  struct TableCase {
    const char* name;
    int id;
    std::vector<int> widths;
    int rows;
  };
  // Each case gives the widths of its columns in order and its number of rows.
  const TableCase kTables[] = {
      {"generalTextTable", c.generalTextTable, {422}, 25},
      {"wallInclinationTable", c.wallInclinationTable, {63, 69}, 5},
      {"elementRowTable", c.elementRowTable, {83, 89, 91, 89, 90, 91}, 100},
      {"catalogueTable", c.catalogueTable, {280, 48, 49, 51, 52, 50}, 100},
      {"groundLineTable", c.groundLineTable, {115, 111}, 30},
      {"waterLineTable", c.waterLineTable, {112, 114}, 30},
      {"lineLoadTable", c.lineLoadTable, {91, 103, 98}, 20},
      {"surfaceLoadTable", c.surfaceLoadTable, {93, 102, 109, 108, 115}, 50},
      {"wallPointLoadTable", c.wallPointLoadTable, {70, 69, 84, 85, 83}, 20},
      {"windLoadTable", c.windLoadTable, {71, 70, 83, 85}, 20},
      {"layer 13 polygon table", PageWidgetIds.layerPolygonTables[13], {115, 115}, 30},
  };
  for (const TableCase& t : kTables) {
    SCOPED_TRACE(t.name);
    ASSERT_NE(t.id, 0);
    gui::CellAttribs a;
    // Columns are 1-based; each width is read from row 1.
    for (size_t col = 0; col < t.widths.size(); ++col) {
      gui::enqCellAttribs(t.id, static_cast<int>(col) + 1, 1, a);
      EXPECT_EQ(a.width, t.widths[col]);
    }
    // Counts rows 1 to rows whose height is 22; equality with rows means every row has that
    // height.
    int rowsOf22 = 0;
    for (int r = 1; r <= t.rows; ++r) {
      gui::enqCellAttribs(t.id, 1, r, a);
      rowsOf22 += a.height == 22 ? 1 : 0;
    }
    EXPECT_EQ(rowsOf22, t.rows);
    // The row after the last reports height 0. For example, generalTextTable has 25 rows, so row
    // 26 gives 0.
    gui::enqCellAttribs(t.id, 1, t.rows + 1, a);
    EXPECT_EQ(a.height, 0);  // no row beyond the table
    gui::enqCellAttribs(t.id, static_cast<int>(t.widths.size()) + 1, 1, a);
    EXPECT_EQ(a.width, 0);  // no column beyond it
  }
  gui::WidgetInfo info;
  // The element rows hold numbers only: a value table, which refuses a text
  // typed there (as a text table it took "abc" as an element count of 0).
  gui::enqWidgetInfo(c.elementRowTable, info);
  // Both the element-row table and the catalogue table must be value tables.
  EXPECT_EQ(info.kind, gui::kKindValueTable);
  gui::enqWidgetInfo(c.catalogueTable, info);
  EXPECT_EQ(info.kind, gui::kKindValueTable);
}

// Types `text` into a value entry and presses Return; the value it keeps.
float typeIntoValueEntry(int entry, const char* text) {
  // qobject_cast gives null for a widget that is not a QLineEdit; the sentinel then fails whatever
  // value the caller expects. selectAll makes the typed text replace the old content.
  // processEvents lets Return be handled before the kept value is read.
  auto* edit = qobject_cast<QLineEdit*>(gui::detail::widgetOf(entry));
  if (!edit) return -12345.0f;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
  return gui::enqValueSetting(entry);
}

// A page and its inner page get status 2 before their entries are typed into, the same step the
// screenshot test uses to bring a page forward. Each expectation reads back the value the entry
// kept, not the text typed.
TEST_F(InputPages, ValueEntriesKeepTheirLimits) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  gui::setWidgetStatus(WidgetIds.wallPage, 2);
  gui::setWidgetStatus(WidgetIds.generalWallPage, 2);
  QApplication::processEvents();
  // Top slope: -60 is accepted, 61 is refused and -60 stays, and "12,5" with a decimal comma gives
  // 12.5.
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.foundationTopSlopeEntry, "-60"), -60.0f);
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.foundationTopSlopeEntry, "61"), -60.0f);  // refused, the value before stays
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.foundationTopSlopeEntry, "12,5"), 12.5f);
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.foundationBaseSlopeEntry, "-500"), -500.0f);  // no limits
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.foundationBaseSlopeEntry, "2000"), 2000.0f);
  // Row count: 101 is refused and the starting 0 stays; 100 is accepted.
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.elementRowCountEntry, "101"), 0.0f);
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.elementRowCountEntry, "100"), 100.0f);
  gui::setWidgetStatus(WidgetIds.earthPressurePage, 2);
  // "10,5" is refused and the entry keeps 1.0, its value before typing.
  EXPECT_FLOAT_EQ(typeIntoValueEntry(c.slipPlaneFactorEntry, "10,5"), 1.0f);
  gui::setWidgetStatus(WidgetIds.wallPage, 2);
  // The extra wall entries are not in view while the editing toggle is off (see
  // LayerPagesAndTheWidgetsBuiltWithThem), so this one gets status 1 before typing into it.
  gui::setWidgetStatus(PageWidgetIds.extraWallEntries[4], 1);
  EXPECT_FLOAT_EQ(typeIntoValueEntry(PageWidgetIds.extraWallEntries[4], "-3"), -3.0f);  // no limits
}

// ---- callbacks --------------------------------------------------------------------

// The queued callback values, without the master window's own (a resize).
std::vector<int> queuedValues() {
  // Drains the whole queue, so no action is left for the next check. Values of the master window,
  // posted when it resizes, are dropped.
  std::vector<int> values;
  while (gui::pendingActions() > 0) {
    const int v = gui::action();
    if (v != kMasterWindowValue) values.push_back(v);
  }
  return values;
}

// The queue is flushed first, so only the click's own values come back. An id without a widget
// yields an empty vector, which fails the caller's comparison.
std::vector<int> clickValues(int button) {
  gui::flushCallbackQueue();
  QWidget* w = gui::detail::widgetOf(button);
  if (!w) return {};
  QTest::mouseClick(w, Qt::LeftButton);
  QApplication::processEvents();
  return queuedValues();
}

// Buttons here report either only their select value (id + kSelectOffset), only their plain value
// (id), or both. Vector equality also checks the order, plain before select.
TEST_F(InputPages, ButtonsReportOnlyTheirRegisteredCallbacks) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // These report only the select value.
  for (int selectOnly : {c.insertInclinationButton, c.deleteInclinationButton, c.insertElementRowButton,
                         c.deleteElementRowButton, c.initialValuesButton, c.insertCatalogueRowButton,
                         c.deleteCatalogueRowButton, c.insertLineLoadButton, c.deleteLineLoadButton,
                         c.insertSurfaceLoadButton, c.deleteSurfaceLoadButton, c.insertPointLoadButton,
                         c.deletePointLoadButton, c.insertWindLoadButton, c.deleteWindLoadButton,
                         c.bearingStartValuesButton, c.slopeStartValuesButton})
    EXPECT_EQ(clickValues(selectOnly), std::vector<int>{selectOnly + kSelectOffset});
  // These report only the plain value; the layer buttons are those of page 3.
  for (int plainOnly : {c.insertTextLineButton, c.deleteTextLineButton, c.insertGroundPointButton,
                        c.deleteGroundPointButton, c.insertWaterPointButton, c.deleteWaterPointButton,
                        c.shortPrintButton, c.longPrintButton, PageWidgetIds.layerPageInsertButtons[3],
                        PageWidgetIds.insertLayerPointButtons[3], PageWidgetIds.copyLayerPolygonButtons[3]})
    EXPECT_EQ(clickValues(plainOnly), std::vector<int>{plainOnly});
  // The fit button reports both values: plain first, then select.
  EXPECT_EQ(clickValues(c.fitGroundLineButton),
            (std::vector<int>{c.fitGroundLineButton, c.fitGroundLineButton + kSelectOffset}));
  // A toggle of the output page with a plain callback only, and a figure toggle with both.
  EXPECT_EQ(clickValues(c.wallDataToggle), std::vector<int>{c.wallDataToggle});
  EXPECT_EQ(clickValues(c.pressureFigureToggle),
            (std::vector<int>{c.pressureFigureToggle, c.pressureFigureToggle + kSelectOffset}));
}

TEST_F(InputPages, AcceleratorsReachTheButtonsOfThePageShown) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // The window is shown and activated, and the test waits for both, so that the Alt key presses
  // below reach it.
  QWidget* window = gui::detail::widgetOf(WidgetIds.masterWindow);
  ASSERT_NE(window, nullptr);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  struct Key {
    int page, innerPage;
    char letter;
    int button;
  };
  // Alt+E is also the mnemonic of the menu "Einstellungen", Alt+B that of
  // "Bearbeiten": the button shown wins (kit/gui/keyboard_routing.h).
  const Key kKeys[] = {
      {c.textsPage, 0, 'e', c.insertTextLineButton},
      {c.textsPage, 0, 'l', c.deleteTextLineButton},
      {WidgetIds.layersPage, WorldWindow.helpPaneIds[1], 'e', c.insertGroundPointButton},
      {WidgetIds.loadsPage, WidgetIds.groundLoadsPage, 'e', c.insertLineLoadButton},
      {WidgetIds.loadsPage, WidgetIds.wallLoadsPage, 'e', c.insertPointLoadButton},
      {WidgetIds.wallPage, WidgetIds.elementRowsPage, 'e', c.insertElementRowButton},
      {PageWidgetIds.listsPage, 0, 'e', c.insertLayerButton},
      {PageWidgetIds.calculationPage, 0, 'b', c.startButton},
      {WidgetIds.layersPage, WorldWindow.helpPaneIds[1], 'f', c.insertWaterPointButton},
      {WidgetIds.layersPage, WorldWindow.helpPaneIds[1], 'l', c.deleteGroundPointButton},
      {WidgetIds.layersPage, WorldWindow.helpPaneIds[1], 'n', c.deleteWaterPointButton},
      {WidgetIds.loadsPage, WidgetIds.groundLoadsPage, 'f', c.insertSurfaceLoadButton},
      {WidgetIds.loadsPage, WidgetIds.wallLoadsPage, 'n', c.deleteWindLoadButton},
      {WidgetIds.wallPage, WidgetIds.elementRowsPage, 'a', c.initialValuesButton},
  };
  // innerPage 0 means the page has no inner page to bring forward. The queue is flushed before
  // each key so that only that key's values are read.
  for (const Key& k : kKeys) {
    SCOPED_TRACE(std::string(1, k.letter));
    gui::setWidgetStatus(k.page, 2);
    if (k.innerPage) gui::setWidgetStatus(k.innerPage, 2);
    QApplication::processEvents();
    gui::flushCallbackQueue();
    QTest::keyClick(window, k.letter, Qt::AltModifier);
    QTest::qWait(250);  // a shortcut clicks its button after the button's press animation
    const std::vector<int> values = queuedValues();
    ASSERT_FALSE(values.empty());
    // The first value must be the plain or the select value of the expected button, and the loop
    // below requires the same of every value, so no other button may fire.
    EXPECT_TRUE(values.front() == k.button || values.front() == k.button + kSelectOffset);
    for (int v : values) EXPECT_TRUE(v == k.button || v == k.button + kSelectOffset) << v;
  }
}

// Posts one callback value per case, each a widget id plus nothing, kSelectOffset or
// kChangeOffset, and checks the first handler call that pass makes. The second number given to a
// table or page handler varies per case as listed. For example, elementRowTable gives 0, 1 and 2
// for its plain, select and change values, while foundationTopSlopeEntry + S gives 0.
TEST_F(InputPages, EveryCallbackReachesItsHandler) {
  finishStartUp();
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  constexpr int S = kSelectOffset;
  constexpr int X = kChangeOffset;
  struct Case {
    int value;
    std::string call;
  };
  const std::vector<Case> kCases = {
      {c.projectNameEntry + S, callText("onEditProjectText")},
      {c.generalTextTable, callText("onEditGeneralText")},
      {c.wallTypeCombo, callText("onWallGeometryEvent", {c.wallTypeCombo, 1})},
      {c.foundationTopSlopeEntry + S, callText("onWallGeometryEvent", {c.foundationTopSlopeEntry, 0})},
      {c.insertInclinationButton + S, callText("onWallGeometryEvent", {c.insertInclinationButton, 0})},
      {c.elementRowTable, callText("onElementRowTableEvent", {c.elementRowTable, 0})},
      {c.elementRowTable + S, callText("onElementRowTableEvent", {c.elementRowTable, 1})},
      {c.elementRowTable + X, callText("onElementRowTableEvent", {c.elementRowTable, 2})},
      {c.initialValuesButton + S, callText("onElementRowTableEvent", {c.initialValuesButton, 1})},
      {c.catalogueTable + X, callText("onCatalogueTableEvent", {c.catalogueTable, 2})},
      {c.deleteCatalogueRowButton + S, callText("deleteCatalogueRow")},
      {c.waterLineTable + S, callText("onGroundLineTableEvent", {c.waterLineTable, 0})},
      {c.fitGroundLineButton, callText("onGroundLineTableEvent", {c.fitGroundLineButton, 1})},
      {c.surfaceLoadTable + X, callText("onGroundLoadTableEvent", {c.surfaceLoadTable, 2})},
      {c.deleteSurfaceLoadButton + S, callText("onGroundLoadTableEvent", {c.deleteSurfaceLoadButton, 0})},
      {c.insertWindLoadButton + S, callText("onWallLoadTableEvent", {c.insertWindLoadButton, 0})},
      {c.checksPage + S, callText("updateInputWidgetStates", {6})},
      {c.checksTabBox, callText("onInputPageChanged")},
      {c.bearingMethodCombo + S, callText("onCalculationSettingsEvent", {c.bearingMethodCombo, 0})},
      {c.slopeStartValuesButton + S, callText("onCalculationSettingsEvent", {c.slopeStartValuesButton, 0})},
      {c.settlementStripEntry, callText("onCalculationSettingsEvent", {c.settlementStripEntry, 1})},
      {c.outputTabBox, callText("onInputPageChanged")},
      {c.jointSlipCircleListCombo + S, callText("onOutputOptionsEvent", {c.jointSlipCircleListCombo, 0})},
      {c.jointForceLargeToggle, callText("onOutputOptionsEvent", {c.jointForceLargeToggle, 1})},
      {c.shortPrintButton, callText("onOutputOptionsEvent", {c.shortPrintButton, 1})},
      {p.layerNameEntries[4] + S, callText("onLayerPageEvent", {p.layerNameEntries[4], 0})},
      {p.layerPropertyEntries(20, 7), callText("onLayerPageEvent", {p.layerPropertyEntries(20, 7), 1})},
      {p.layerPolygonTables[2] + X, callText("onGroundLineTableEvent", {p.layerPolygonTables[2], 2})},
      {p.copyLayerPolygonButtons[5], callText("copyPreviousLayerPolygon", {4})},
      {p.layerPageInsertButtons[9], callText("insertLayer", {9})},
      {p.layerPageDeleteButtons[11], callText("deleteLayer", {11})},
      {p.bearingFactorEntries[1] + S, callText("onCalculationSettingsEvent", {p.bearingFactorEntries[1], 0})},
      {WidgetIds.slidingFactorEntry, callText("onCalculationSettingsEvent", {WidgetIds.slidingFactorEntry, 1})},
      {p.extraWallEntries[3], callText("onWallGeometryEvent", {p.extraWallEntries[3], 1})},
      {p.recentPanelFullPathToggle, callText("onOpenRecentTaskFromPanel", {0})},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.call);
    // The value modulo kSelectOffset must be positive; this stops a case built as the plain or
    // select value of a zero id.
    ASSERT_GT(k.value % S, 0);
    // Only the first recorded call is compared; further calls made by the handler are not checked.
    const std::vector<std::string> made = pass(k.value);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front(), k.call);
  }
  // A point button of a layer page: the row routine on its table, the reader, the list after a deletion.
  const std::vector<std::string> deleted = pass(p.deleteLayerPointButtons[6]);
  ASSERT_GE(deleted.size(), 3u);
  EXPECT_EQ(deleted[0], callText("deleteTableRow", {p.layerPolygonTables[6], 30, 2, 0}));
  EXPECT_EQ(deleted[1], callText("readLayerPolygonTable", {p.layerPolygonTables[6], 6}));
  EXPECT_EQ(deleted[2], callText("rebuildXkList", {1}));
}

// ---- records ----------------------------------------------------------------------

TEST_F(InputPages, LayerPagesAndTheWidgetsBuiltWithThem) {
  // Layers are numbered 1 to kSoilLayerPageCount, and each page shows its number text.
  for (int layer = 1; layer <= kSoilLayerPageCount; ++layer) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(WidgetIds.layerPages[layer], info);
    EXPECT_EQ(info.text, layerNumberText(layer));
  }
  // The number text is two characters wide: 7 gives " 7" with a leading space, 12 gives "12".
  EXPECT_EQ(std::string(layerNumberText(7)), " 7");
  EXPECT_EQ(std::string(layerNumberText(12)), "12");
  // Index 1 of the recent trees and toggles is the panel's, and index 2 the dialog's.
  EXPECT_EQ(WindowSettings.recentTrees[1], PageWidgetIds.recentPanelTree);
  EXPECT_EQ(WindowSettings.recentTrees[2], WidgetIds.recentDialogTree);
  EXPECT_EQ(WindowSettings.recentToggles[1], PageWidgetIds.recentPanelFullPathToggle);
  EXPECT_EQ(WindowSettings.recentToggles[2], CallbackWidgetIds.recentDialogFullPathToggle);
  EXPECT_EQ(WindowSettings.recentCount, 0);
  for (int id : {WindowSettings.recentTrees[1], WindowSettings.recentTrees[2], WindowSettings.recentToggles[1],
                 WindowSettings.recentToggles[2]})
    EXPECT_NE(id, 0);

  // Of two widgets in one place only one is in view: the element-data
  // displays (the editing toggle is off), the bearing factors of methods 5
  // to 9 (the friction and cohesion pair of method 4 waits for its method).
  auto shown = [](int id) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(id, info);
    return info.visible;
  };
  // Each pair shares a place: for example, the void volume display [5] and extra wall entry [5]
  // both sit at 540, 55. So the display is expected in view and the entry not.
  gui::setWidgetStatus(WidgetIds.wallPage, 2);
  gui::setWidgetStatus(WidgetIds.generalWallPage, 2);
  QApplication::processEvents();
  for (int k = 1; k <= kExtraWallEntryCount; ++k) {
    EXPECT_TRUE(shown(WidgetIds.elementDataDisplays[k]));
    EXPECT_FALSE(shown(PageWidgetIds.extraWallEntries[k]));
  }
  // On the bearing page, factor labels and entries 1 and 2 are not in view; entries 3 to
  // kBearingFactorEntryCount and the sliding factor are.
  gui::setWidgetStatus(CallbackWidgetIds.checksPage, 2);
  gui::setWidgetStatus(WidgetIds.bearingPage, 2);
  QApplication::processEvents();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_FALSE(shown(WidgetIds.bearingFactorLabels[k]));
    EXPECT_FALSE(shown(PageWidgetIds.bearingFactorEntries[k]));
  }
  for (int k = 3; k <= kBearingFactorEntryCount; ++k) EXPECT_TRUE(shown(PageWidgetIds.bearingFactorEntries[k]));
  EXPECT_TRUE(shown(WidgetIds.slidingFactorEntry));
}

// Every identifier field of the three records is set and no two are equal;
// the fields other start-up steps fill (graphics editor, per-row load
// controls) are left to their own tests.
TEST_F(InputPages, EveryIdentifierFieldIsSetAndDistinct) {
  finishStartUp();
  // Fields are excluded by address, not by value, so an excluded field holding a value also found
  // elsewhere does not count as a duplicate.
  std::set<const int*> elsewhere;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  elsewhere.insert(&c.lastAction);
  for (int k = 1; k <= 2; ++k) elsewhere.insert(&c.editorCombos[k]);
  for (int k = 1; k <= 4; ++k) elsewhere.insert(&c.editorValueEntries[k]);
  for (const int* field : std::initializer_list<const int*>{&c.editorUndoIcon, &c.editorPointAddIcon, &c.editorPointRemoveIcon, &c.editorZoomInIcon,
                           &c.editorZoomOutIcon, &c.editorZoomResetIcon, &c.editorAllPointsIcon, &c.editorGridIcon,
                           &c.editorCancelButton, &c.editorOkButton, &WidgetIds.graphicsEditorWindow,
                           &WidgetIds.editorPanel})
    elsewhere.insert(field);
  const PageWidgetIdsRecord& p = PageWidgetIds;
  for (int r = 1; r <= kLineLoadChoiceRows; ++r) elsewhere.insert(&p.lineLoadChoiceCells[r]);
  for (int r = 1; r <= kSurfaceLoadChoiceRows; ++r) elsewhere.insert(&p.surfaceLoadChoiceCells[r]);
  for (int r = 1; r <= kWallLoadChoiceRows; ++r) elsewhere.insert(&p.wallLoadChoiceCells[r]);
  std::vector<std::pair<std::string, int>> unset;
  std::set<int> seen;
  std::vector<int> duplicates;
  // Reads each record as a plain array of ints, which requires the record to hold int fields only.
  // The word index i is what a failure reports. One seen set serves all three records, so equal
  // ids across records count as duplicates. A value held three times adds two entries to
  // duplicates.
  auto walk = [&](const char* record, const auto& r) {
    const int* words = reinterpret_cast<const int*>(&r);
    for (size_t i = 0; i < sizeof(r) / sizeof(int); ++i) {
      if (elsewhere.count(words + i)) continue;
      if (words[i] == 0) {
        unset.emplace_back(record, static_cast<int>(i));
        continue;
      }
      if (!seen.insert(words[i]).second) duplicates.push_back(words[i]);
    }
  };
  walk("CallbackWidgetIds", CallbackWidgetIds);
  walk("WidgetIds", WidgetIds);
  walk("PageWidgetIds", PageWidgetIds);
  // Each zero word fails on its own, naming its record and word index.
  for (const auto& [record, word] : unset) ADD_FAILURE() << record << " word " << word << " is 0";
  EXPECT_TRUE(duplicates.empty()) << duplicates.size() << " identifiers held twice";
}

// ---- what a user sees -------------------------------------------------------------

TEST_F(InputPages, ScreenshotsOfEveryPage) {
  // Brings the window to a fixed size before grabbing the pages.
  finishStartUp();
  QWidget* window = gui::detail::widgetOf(WidgetIds.masterWindow);
  ASSERT_NE(window, nullptr);
  // The start-up maximises the window to the offscreen screen, which is
  // smaller than the window's size of start-up.
  gui::WidgetProp normal;
  // The window is set to the normal state first and then given 1022 by 643.
  normal.state = gui::kStateNormal;
  gui::setWidgetProp(WidgetIds.masterWindow, normal);
  window->resize(1022, 643);
  QApplication::processEvents();
  gui::flushCallbackQueue();
  // A resize callback is posted and handled in one main-loop pass, so the program reacts to the
  // new size as it would to a real one before the first grab.
  gui::ActionState resized;
  resized.indicator = gui::kIndicatorResized;
  gui::postCallbackWithState(kMasterWindowValue, resized);
  runMainLoopPass();
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  struct Shot {
    const char* file;
    int page, innerPage;
  };
  // innerPage 0 means the page is grabbed without bringing an inner page forward.
  const Shot kShots[] = {
      {"input_texte.png", c.textsPage, 0},
      {"input_mauer_allgem.png", w.wallPage, w.generalWallPage},
      {"input_mauer_elemente.png", w.wallPage, w.elementRowsPage},
      {"input_mauer_systeme.png", w.wallPage, w.elementSystemsPage},
      {"input_schichten_gok_gw.png", w.layersPage, WorldWindow.helpPaneIds[1]},
      {"input_schichten_schicht_3.png", w.layersPage, w.layerPages[3]},
      {"input_lasten_gok.png", w.loadsPage, w.groundLoadsPage},
      {"input_lasten_mauer.png", w.loadsPage, w.wallLoadsPage},
      {"input_nachweise_erddruck.png", c.checksPage, w.earthPressurePage},
      {"input_nachweise_grundbruch.png", c.checksPage, w.bearingPage},
      {"input_nachweise_boeschung.png", c.checksPage, w.slopePage},
      {"input_ausgabe_gesamtmauer.png", w.outputPage, w.wholeWallPage},
      {"input_ausgabe_fugen.png", w.outputPage, w.jointsPage},
  };
  const std::filesystem::path dir = screenshotDirInputPages();
  for (const Shot& s : kShots) {
    SCOPED_TRACE(s.file);
    gui::setWidgetStatus(s.page, 2);
    if (s.innerPage) gui::setWidgetStatus(s.innerPage, 2);
    QApplication::processEvents();
    // grab renders the whole window. A width of at least 1000 shows the resize held, and save
    // returns false when the file cannot be written.
    const QImage shot = window->grab().toImage();
    EXPECT_GE(shot.width(), 1000);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / s.file).string())));
  }
}

}  // namespace
