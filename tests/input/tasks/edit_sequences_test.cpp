// test-timeout: 300
// Long random sequences of real edits on both example tasks, through the
// program's real start-up and its real events: a value typed into any cell
// of every table (the spare rows below a list included), rows and points
// inserted and deleted at every position with the pages' own buttons, the
// per-row "veränd. Last" switches clicked, values typed into the entries of
// the pages, switches and lists of the check and output pages changed,
// layers inserted and deleted, a polygon copied, undo pressed, the task
// saved and opened again; between them the graphics editor opened on the
// page in front, a point's height typed there and the editor left with each
// of its answers ("OK", "abbrechen", the close box or Escape answered
// "Ja", or "Nein" and then "OK"), a damaged file chosen and the task opened
// again, and a calculation started (on edited input it mostly stops at the
// input check; it leaves the task as typed). After every step:
//  - the edit changed only the table, row, cell or entry it was made on,
//    and what the program derives from it (each derivation is named in
//    `Table::derived` and `Control::derived` below, with its reason);
//  - no switch of the task changed that the edit was not made on (the list
//    switches follow their lists' counts, and the test checks that they do);
//  - an edit that changed the task can be taken back with one undo, and undo
//    gives the task back byte for byte (taskimage::Image: every field the
//    task file stores);
//  - a save and a reopen give the task that was in memory.
// Turning a page changes nothing and records no undo, and every table and
// entry shows what the task holds (else its next reading would change it);
// the main page in front is the one last chosen (by the step's page turn,
// or the page a command brings forward: "Texte" after an open, "Rechnen"
// after a calculation, the page left when its check pulled it back with a
// box, the page of the page word after an undo), and after the editor, a failed open or a calculation, and after the
// step that follows one, the view draws the task in memory.
//
// The sequences are seeded and repeatable: four sequences on each example,
// each a test of its own from a fresh start (1,000 steps per example, and
// no test longer than the sanitized suite allows). Environment:
//   LMV_EDIT_SEED   seed of the sequences (default 51); each sequence adds
//                   its own number to it (1, 3, 5 and 7 on the first
//                   example, 2, 4, 6 and 8 on the layered one)
//   LMV_EDIT_STEPS  steps per sequence (default 250: about 3 s in the plain
//                   build, 20 s with the sanitizers; more by hand, e.g.
//                   LMV_EDIT_STEPS=20000)
//   LMV_EDIT_TRACE  1: every step and the undo entries it made, on stdout
// A failure prints the seed, the step, the step's action and the fields that
// changed; the same seed replays it (the first failure ends the sequence).
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "draw/world_window.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/settings/output_items.h"
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "model/records/editing_state.h"
#include "model/records/load_tables.h"
#include "model/records/output_options.h"
#include "model/records/partial_factors.h"
#include "views/view_dispatch.h"

namespace tasktest {
namespace {

using taskimage::Image;

// ---- Faults that are known and being mended elsewhere ----------------------
// Each switch keeps the sequences away from one known fault until its mend
// has landed; then the switch goes (and the sequences meet the edit again:
// the steps drawn change, so the default seed runs another sequence).
//
// "Pkt. davor einf." on a point at x = 0 (row 1 of every example's ground
// line and groundwater line) copies x = 0 into row 2, and the end-of-list
// rule (shownPointCount: a point list ends at the first row from row 2 on
// whose x is 0) then drops the whole line.
constexpr bool kAvoidInsertBeforePointAtZero = false;
// The same rule drops the points below a row from row 2 on into whose x a
// user types 0, and counts no point when the only point left has x = 0
// (its row typed to x = 0, or the point after it deleted).
constexpr bool kAvoidEndRuleCuttingPoints = false;
// The grey spare rows of the point tables take typing: a value typed there
// stays out of sight and becomes a point after an insert above it.
constexpr bool kAvoidSparePointRows = false;
// "Aufgabe neu" after "Aufgabe löschen" keeps the deleted task's name and
// element rows and loses the new task's ground line.
constexpr bool kAvoidNewTask = false;

// ---- Settings of a run -------------------------------------------------------

unsigned environmentNumber(const char* name, unsigned fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  return static_cast<unsigned>(std::strtoul(v, nullptr, 10));
}

// A small generator of our own, so that a seed gives the same sequence with
// every standard library.
struct Rng {
  std::uint64_t state;
  explicit Rng(unsigned seed) : state(0x9E3779B97F4A7C15ull ^ seed) {}
  std::uint32_t next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state >> 33);
  }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }
};

// ---- Cells as the task holds them ------------------------------------------

std::string realCell(float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  std::ostringstream s;
  s << std::setprecision(9) << v << "#" << std::hex << bits;
  return s.str();
}
std::string wholeCell(int v) { return std::to_string(v); }
std::string textCell(std::string_view t) {
  size_t n = t.size();
  while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\0')) --n;
  return "\"" + std::string(t.substr(0, n)) + "\"";
}

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

std::string describeRows(const Rows& rows) {
  std::string s;
  for (size_t r = 0; r < rows.size(); ++r) {
    s += "    " + std::to_string(r + 1) + ":";
    for (const std::string& c : rows[r]) s += " " + c;
    s += "\n";
  }
  return s;
}

// ---- The tables ----------------------------------------------------------------

enum class ListEnd { pointX, lineLoad, surfaceLoad, wallLoad, windLoad, elementCount, elevation, fixedLines, layers };

// One table of the input pages as the test drives it: where it is, how its
// rows are kept in the task, and what the program derives from it.
struct Table {
  std::string name;
  int widget = 0;
  int columns = 0;
  int rowLimit = 0;
  int insertButton = 0;
  int deleteButton = 0;
  const int* toggles = nullptr;  // per-row "veränd. Last" switches, row r at [r - 1]
  int toggleColumn = 0;
  int textColumn = 0;            // a column that holds texts (the general text, layer names)
  ListEnd end = ListEnd::pointX;
  bool points = false;           // a point table: ground line, groundwater, layer polygon
  int layer = 0;                 // the layer of a polygon table
  std::function<int()> count{};  // rows of the list in the task
  std::function<Row(int)> row{};  // row r of the list as the task holds it
  std::vector<std::string> groups{};  // the image groups its rows are stored in
  // Groups the program derives from the table's rows, each for a reason
  // named where the table is described.
  std::vector<std::string> derived{};
};

// A list table of the pages: where it is, its columns, how many rows it
// takes, how its list ends and its row buttons; its rows are stored in the
// image group of its name unless the caller says otherwise.
Table listTable(const std::string& name, int widget, int columns, int rowLimit, ListEnd end, int insertButton = 0,
                int deleteButton = 0) {
  return Table{.name = name, .widget = widget, .columns = columns, .rowLimit = rowLimit,
               .insertButton = insertButton, .deleteButton = deleteButton, .end = end, .groups = {name}};
}

// A load table whose rows carry a "veränd. Last" switch in the last column.
Table loadTable(const std::string& name, int widget, int columns, int rowLimit, ListEnd end, int insertButton,
                int deleteButton, const int* toggles) {
  Table t = listTable(name, widget, columns, rowLimit, end, insertButton, deleteButton);
  t.toggles = toggles;
  t.toggleColumn = columns;
  return t;
}

// The image groups 1..count of a kind (text lines, layer names, layer values).
std::vector<std::string> numberedGroups(int count, std::string (*group)(int)) {
  std::vector<std::string> groups;
  for (int k = 1; k <= count; ++k) groups.push_back(group(k));
  return groups;
}

Table pointTable(const std::string& name, int widget, std::function<int()> count, std::function<Row(int)> row) {
  Table t = listTable(name, widget, 2, 30, ListEnd::pointX);
  t.points = true;
  t.count = std::move(count);
  t.row = std::move(row);
  return t;
}

std::vector<Table> describeTables() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  std::vector<Table> tables;

  Table gok = pointTable(
      "GOK", c.groundLineTable, [] { return SoilLayers.groundLinePointCount; },
      [](int r) { return Row{realCell(SoilLayers.groundLineX[r]), realCell(SoilLayers.groundLineY[r])}; });
  gok.insertButton = c.insertGroundPointButton;
  gok.deleteButton = c.deleteGroundPointButton;
  tables.push_back(gok);

  Table gw = pointTable(
      "GW", c.waterLineTable, [] { return WaterLines.gwPointCount; },
      [](int r) { return Row{realCell(WaterLines.gwX[r]), realCell(WaterLines.gwY[r])}; });
  gw.insertButton = c.insertWaterPointButton;
  gw.deleteButton = c.deleteWaterPointButton;
  // The groundwater switch says whether the groundwater line has points.
  gw.derived = {taskimage::switchGroup(1)};
  tables.push_back(gw);

  for (int i = 1; i <= kLayerCapacity; ++i) {
    Table poly = pointTable(
        taskimage::polygonGroup(i), p.layerPolygonTables[i], [i] { return SoilLayers.boundaryPointCount[i]; },
        [i](int r) { return Row{realCell(SoilLayers.boundaryX(i, r)), realCell(SoilLayers.boundaryY(i, r))}; });
    poly.layer = i;
    poly.insertButton = p.insertLayerPointButtons[i];
    poly.deleteButton = p.deleteLayerPointButtons[i];
    // Points on a page above the layer count raise the count to that page's
    // layer: the layers up to it appear (name, soil values, polygon).
    poly.derived = {"Schichten"};
    for (int k = 1; k <= kLayerCapacity; ++k) {
      if (k == i) continue;
      poly.derived.push_back(taskimage::layerNameGroup(k));
      poly.derived.push_back(taskimage::layerValuesGroup(k));
      poly.derived.push_back(taskimage::polygonGroup(k));
    }
    poly.derived.push_back(taskimage::layerNameGroup(i));
    poly.derived.push_back(taskimage::layerValuesGroup(i));
    tables.push_back(poly);
  }

  Table line = loadTable("Linienlasten", c.lineLoadTable, 3, kLineLoadCapacity, ListEnd::lineLoad,
                         c.insertLineLoadButton, c.deleteLineLoadButton, p.lineLoadChoiceCells.data());
  line.count = [] { return LoadTables.lineLoadCount; };
  line.row = [](int r) {
    const LoadTablesRecord& l = LoadTables;
    return Row{realCell(l.lineLoadX[r]), realCell(l.lineLoadValue[r]), wholeCell(l.lineLoadFlag[r])};
  };
  // The list switch says whether the list has loads; a load made variable
  // turns the variant with the variable loads on, the last variable load
  // gone turns it off.
  line.derived = {taskimage::switchGroup(3), "Verkehrslasten"};
  tables.push_back(line);

  Table surface = loadTable("Flaechenlasten", c.surfaceLoadTable, 5, kSurfaceLoadCapacity, ListEnd::surfaceLoad,
                            c.insertSurfaceLoadButton, c.deleteSurfaceLoadButton, p.surfaceLoadChoiceCells.data());
  surface.count = [] { return LoadTables.surfaceLoadCount; };
  surface.row = [](int r) {
    const LoadTablesRecord& l = LoadTables;
    return Row{realCell(l.surfaceLoadX(r, kLoadStart)), realCell(l.surfaceLoadX(r, kLoadEnd)),
               realCell(l.surfaceLoadValue(r, kLoadStart)), realCell(l.surfaceLoadValue(r, kLoadEnd)),
               wholeCell(l.surfaceLoadFlag[r])};
  };
  surface.derived = {taskimage::switchGroup(4), "Verkehrslasten"};
  tables.push_back(surface);

  Table wall = loadTable("Einzellasten", c.wallPointLoadTable, 5, kWallLoadChoiceRows, ListEnd::wallLoad,
                         c.insertPointLoadButton, c.deletePointLoadButton, p.wallLoadChoiceCells.data());
  wall.count = [] { return LoadTables.wallLoadCount; };
  wall.row = [](int r) {
    const LoadTablesRecord& l = LoadTables;
    return Row{realCell(l.wallLoadX[r]), realCell(l.wallLoadY[r]), realCell(l.wallLoadForce(r, kLoadH)),
               realCell(l.wallLoadForce(r, kLoadV)), wholeCell(l.wallLoadFlag[r])};
  };
  // Without wall and wind loads the report leaves their data out.
  wall.derived = {taskimage::switchGroup(8), "Verkehrslasten", taskimage::reportSwitchGroup(kSwitchWallLoadData)};
  tables.push_back(wall);

  Table wind = listTable("Windlasten", c.windLoadTable, 4, kWindLoadCapacity, ListEnd::windLoad,
                         c.insertWindLoadButton, c.deleteWindLoadButton);
  wind.count = [] { return LoadTables.windLoadCount; };
  wind.row = [](int r) {
    const LoadTablesRecord& l = LoadTables;
    return Row{realCell(l.windTopY[r]), realCell(l.windBottomY[r]), realCell(l.windTopPressure[r]),
               realCell(l.windBottomPressure[r])};
  };
  // A wind load counts as variable.
  wind.derived = {taskimage::switchGroup(9), "Verkehrslasten", taskimage::reportSwitchGroup(kSwitchWallLoadData)};
  tables.push_back(wind);

  Table texts = listTable("Texte", c.generalTextTable, 1, kGeneralLineCount, ListEnd::fixedLines,
                          c.insertTextLineButton, c.deleteTextLineButton);
  texts.textColumn = 1;
  texts.count = [] { return kGeneralLineCount; };
  texts.row = [](int r) { return Row{textCell(TaskTexts.generalLines[r].view())}; };
  texts.groups = numberedGroups(kGeneralLineCount, taskimage::textLineGroup);
  tables.push_back(texts);

  Table elements = listTable("Elementreihen", c.elementRowTable, kElementRowValues, kElementRowCapacity,
                             ListEnd::elementCount, c.insertElementRowButton, c.deleteElementRowButton);
  elements.count = [] { return WallModel.elementRowCount; };
  elements.row = [](int r) {
    Row row;
    for (int k = 1; k <= kElementRowValues; ++k) row.push_back(realCell(WallElements.elementRows(r, k)));
    return row;
  };
  // The outline of the wall and its height follow the element rows.
  elements.derived = {"Umriss", "Mauerhoehe"};
  tables.push_back(elements);

  Table sections = listTable("Koten", c.wallInclinationTable, 2, kInclinationSectionCapacity, ListEnd::elevation,
                             c.insertInclinationButton, c.deleteInclinationButton);
  sections.count = [] { return WallModel.inclinationSectionCount; };
  sections.row = [](int r) {
    return Row{realCell(WallElements.sectionElevation[r]), realCell(WallElements.sectionAngle[r])};
  };
  // The outline follows the inclination of the element rows.
  sections.derived = {"Umriss", "Mauerhoehe"};
  tables.push_back(sections);

  Table names = listTable("Listen Bezeichnungen", c.layerNameTable, 1, kLayerCapacity, ListEnd::layers);
  names.textColumn = 1;
  names.count = [] { return SoilLayers.layerCount; };
  names.row = [](int r) { return Row{textCell(SoilLayers.layerName[r].view())}; };
  names.groups = numberedGroups(kLayerCapacity, taskimage::layerNameGroup);
  tables.push_back(names);

  Table values = listTable("Listen Kennwerte", c.layerPropertyTable, kSoilParameters, kLayerCapacity, ListEnd::layers);
  values.count = [] { return SoilLayers.layerCount; };
  values.row = [](int r) {
    Row row;
    for (int k = 1; k <= kSoilParameters; ++k) row.push_back(realCell(SoilLayers.parameters(r, k)));
    return row;
  };
  values.groups = numberedGroups(kLayerCapacity, taskimage::layerValuesGroup);
  tables.push_back(values);
  return tables;
}

Rows rowsOf(const Table& t) {
  Rows rows;
  const int n = std::clamp(t.count(), 0, t.rowLimit);
  for (int r = 1; r <= n; ++r) rows.push_back(t.row(r));
  return rows;
}

// Whether a new row of cells below the list, as the table shows them
// (value columns only), stays out of the list: every list, the point lists
// too, runs to its last row that holds a value.
bool rowEndsList(const std::vector<float>& v) {
  for (float x : v)
    if (x != 0.0f) return false;
  return true;
}

// A row of the task's list whose value cells are all 0.
bool zeroRow(const Table& t, const Row& row) {
  for (int c = 1; c <= t.columns; ++c) {
    if (c == t.toggleColumn || c == t.textColumn) continue;
    const std::string& cell = row[static_cast<size_t>(c - 1)];
    if (cell != realCell(0.0f) && cell != realCell(-0.0f)) return false;
  }
  return true;
}

// The lists that run to their last row with a value lose the rows of zeros
// at their end.
void dropTrailingZeroRows(const Table& t, Rows& rows) {
  if (t.end == ListEnd::fixedLines || t.end == ListEnd::layers) return;
  while (!rows.empty() && zeroRow(t, rows.back())) rows.pop_back();
}

// ---- The entries, switches and lists of the pages -----------------------------

enum class ControlKind { value, text, toggle, list };

// One control of a page: the group of the task it stands for and the
// groups the program derives from it, each for a reason named below.
struct Control {
  ControlKind kind = ControlKind::value;
  std::string name;
  int widget = 0;
  std::vector<std::string> own;
  std::vector<std::string> derived;
  // The task's value as the control shows it; empty: the value is not one
  // the control shows (a divisor shown for a width, a share of 0 taken as
  // 0.001 %).
  std::function<std::string()> field;
  bool whole = false;    // an integer field: the entry's value truncated
  bool rounded = false;  // a whole number: a typed value counts as the one the entry shows
};

Control valueControl(const std::string& name, int widget, const std::string& group, float* field,
                     std::vector<std::string> derived = {}) {
  Control c;
  c.name = name;
  c.widget = widget;
  c.own = {group};
  c.derived = std::move(derived);
  if (field) c.field = [field] { return realCell(*field); };
  return c;
}

Control wholeControl(const std::string& name, int widget, const std::string& group, int* field,
                     std::vector<std::string> derived = {}) {
  Control c = valueControl(name, widget, group, nullptr, std::move(derived));
  c.whole = true;
  c.field = [field] { return wholeCell(*field); };
  return c;
}

Control switchControl(ControlKind kind, const std::string& name, int widget, std::vector<std::string> own,
                      std::vector<std::string> derived = {}) {
  Control c;
  c.kind = kind;
  c.name = name;
  c.widget = widget;
  c.own = std::move(own);
  c.derived = std::move(derived);
  return c;
}

std::vector<std::string> bearingFactorGroups() {
  return {"Beiwert Grundbruch Einwirkungen", "Beiwert Grundbruch Wichte", "Beiwert Grundbruch Reibung",
          "Beiwert Grundbruch Kohaesion",     "Beiwert Grundbruch staendig", "Beiwert Grundbruch veraenderlich",
          "Beiwert Grundbruch Widerstand",    "Beiwert Grundbruch Gleiten",  "Beiwert Grundbruch Wasser"};
}
std::vector<std::string> slopeFactorGroups() {
  return {"Beiwert Gleitkreis staendig", "Beiwert Gleitkreis veraenderlich", "Beiwert Gleitkreis Reibung",
          "Beiwert Gleitkreis Kohaesion", "Beiwert Gleitkreis Schub", "Beiwert Gleitkreis Anker",
          "Beiwert Gleitkreis Wasser"};
}
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void addWallControls(std::vector<Control>& cs) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  WallElementsRecord& w = WallElements;
  // The outline of the wall (and its height) follows its geometry.
  const std::vector<std::string> outline = {"Umriss", "Mauerhoehe"};
  cs.push_back(valueControl("Punkt 1 x", c.wallPointXEntry, "Punkt 1 x", &w.referenceX, outline));
  cs.push_back(valueControl("Punkt 1 y", c.wallPointYEntry, "Punkt 1 y", &w.referenceY, outline));
  // The rows follow their count: repeated last row, or cut, or generated
  // from the element system.
  cs.push_back(wholeControl("Anzahl Elementreihen", c.elementRowCountEntry, "Elementreihen", &WallModel.elementRowCount,
                            outline));
  cs.push_back(valueControl("Fundament Breite", c.foundationWidthEntry, "Fundament Breite", &w.foundationWidth, outline));
  cs.push_back(valueControl("Fundament Hoehe", c.foundationHeightEntry, "Fundament Hoehe", &w.foundationHeight, outline));
  cs.push_back(valueControl("Fundamentneigung oben", c.foundationTopSlopeEntry, "Fundamentneigung oben",
                            &w.foundationTopInclination, outline));
  cs.push_back(valueControl("Fundamentneigung unten", c.foundationBaseSlopeEntry, "Fundamentneigung unten",
                            &w.foundationBaseInclination, outline));
  cs.push_back(valueControl("Fundament Wichte", c.foundationUnitWeightEntry, "Fundament Wichte",
                            &WallModel.foundationUnitWeight));
  cs.push_back(valueControl("Abstand Elemente-Fundament", c.elementOffsetEntry, "Abstand Elemente-Fundament",
                            &w.elementOffset, outline));
  // An element row whose friction held the old coefficient takes the new one.
  cs.push_back(valueControl("Reibbeiwert innerer", c.innerFrictionEntry, "Reibbeiwert innerer", &w.innerFriction,
                            {"Elementreihen"}));
  cs.push_back(valueControl("Reibbeiwert aeusserer", c.outerFrictionEntry, "Reibbeiwert aeusserer", &w.outerFriction,
                            {"Elementreihen"}));
  cs.push_back(valueControl("Verfuellung Wichte", c.fillUnitWeightEntry, "Verfuellung Wichte", &w.fillUnitWeight));
  cs.push_back(valueControl("Verfuellung Auftrieb", c.fillBuoyantWeightEntry, "Verfuellung Auftrieb",
                            &w.fillUnitWeightBuoyant));
  // Double rows are two elements side by side: the outline follows them.
  cs.push_back(wholeControl("Doppelreihen", c.doubleRowCountEntry, "Doppelreihen", &WallModel.doubleElementRows,
                            outline));
  cs.push_back(switchControl(ControlKind::list, "Neigung gilt", c.inclinationSideCombo, {"Neigung gilt"}, outline));
  Control project = switchControl(ControlKind::text, "Projekt", c.projectNameEntry, {"Projekt"});
  project.field = [] { return textCell(TaskTexts.projectName.view()); };
  cs.push_back(project);
}

void addLayerControls(std::vector<Control>& cs) {
  const PageWidgetIdsRecord& p = PageWidgetIds;
  for (int i = 1; i <= kLayerCapacity; ++i) {
    Control name = switchControl(ControlKind::text, taskimage::layerNameGroup(i), p.layerNameEntries[i],
                                 {taskimage::layerNameGroup(i)});
    // Every page is the record of its layer: beyond the layers of the task a
    // page keeps what is typed on it for the layer its first point makes.
    name.field = [i] { return textCell(SoilLayers.layerName[i].view()); };
    cs.push_back(name);
    for (int k = 1; k <= kSoilParameters; ++k)
      cs.push_back(valueControl(taskimage::layerValuesGroup(i) + " " + std::to_string(k), p.layerPropertyEntries(i, k),
                                taskimage::layerValuesGroup(i), &SoilLayers.parameters(i, k)));
  }
}

void addCheckControls(std::vector<Control>& cs) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  CalcParametersRecord& p = CalcParameters;
  PartialFactorsRecord& f = PartialFactors;
  // The strip width is shown as the element height's divisor, an active
  // share of 0 stands for 0.001 %: their entries show no stored value.
  Control divisor = valueControl("Streifenteiler", c.stripDivisorEntry, "Erddruck Streifenbreite", nullptr);
  divisor.rounded = true;
  cs.push_back(divisor);
  cs.push_back(valueControl("aktiver Anteil", c.activePressureEntry, "aktiver Anteil", nullptr));
  cs.push_back(valueControl("Ruhedruck Anteil", c.atRestPressureEntry, "Ruhedruck Anteil", &p.atRestShare));
  cs.push_back(valueControl("Gleitflaechenbeiwert", c.slipPlaneFactorEntry, "Gleitflaechenbeiwert", &p.failurePlaneFactor));
  cs.push_back(valueControl("Beiwert Erdwiderstand", c.passiveEarthFactorEntry, "Beiwert Erdwiderstand",
                            &p.earthResistanceFactor));
  cs.push_back(valueControl("Sohlreibungswinkel", c.baseFrictionEntry, "Sohlreibungswinkel",
                            &WallModel.baseFrictionAngle));
  cs.push_back(valueControl("Abminderung Erdwiderstand", c.passiveReductionEntry, "Abminderung Erdwiderstand",
                            &p.passiveReductionFactor));
  cs.push_back(valueControl("vertikale Streifenbreite", c.sliceWidthEntry, "vertikale Streifenbreite",
                            &p.verticalSliceWidth));
  cs.push_back(valueControl("Abstand Mittelpunkte", c.centreSpacingEntry, "Abstand Mittelpunkte", &p.centreSpacing));
  cs.push_back(valueControl("Raster x1", c.gridLeftXEntry, "Raster", &p.gridCornerX[1]));
  cs.push_back(valueControl("Raster y1", c.gridBottomYEntry, "Raster", &p.gridCornerY[1]));
  cs.push_back(valueControl("Raster x3", c.gridRightXEntry, "Raster", &p.gridCornerX[3]));
  cs.push_back(valueControl("Raster y3", c.gridTopYEntry, "Raster", &p.gridCornerY[3]));
  cs.push_back(wholeControl("Teilungen x", c.gridDivisionsXEntry, "Teilungen x", &p.gridDivisionsX));
  cs.push_back(wholeControl("Teilungen y", c.gridDivisionsYEntry, "Teilungen y", &p.gridDivisionsY));
  cs.push_back(valueControl("horizontale Streifenbreite", c.settlementStripEntry, "horizontale Streifenbreite",
                            &p.horizontalSliceWidth));
  const std::pair<int, float*> bearing[] = {
      {PageWidgetIds.bearingFactorEntries[1], &f.brgFrictionFactor},
      {PageWidgetIds.bearingFactorEntries[2], &f.brgCohesionFactor},
      {PageWidgetIds.bearingFactorEntries[3], &f.brgPermanentFactor},
      {PageWidgetIds.bearingFactorEntries[4], &f.brgVariableFactor},
      {PageWidgetIds.bearingFactorEntries[5], &f.brgWaterFactor},
      {PageWidgetIds.bearingFactorEntries[6], &f.brgResistanceFactor},
      {WidgetIds.slidingFactorEntry, &f.brgSlidingFactor}};
  const char* bearingGroups[] = {"Beiwert Grundbruch Reibung",       "Beiwert Grundbruch Kohaesion",
                                 "Beiwert Grundbruch staendig",      "Beiwert Grundbruch veraenderlich",
                                 "Beiwert Grundbruch Wasser",        "Beiwert Grundbruch Widerstand",
                                 "Beiwert Grundbruch Gleiten"};
  for (int k = 0; k < 7; ++k)
    cs.push_back(valueControl(bearingGroups[k], bearing[k].first, bearingGroups[k], bearing[k].second));
  const std::pair<int, float*> slope[] = {
      {c.slopePermanentFactorEntry, &f.slopePermanentFactor}, {c.slopeVariableFactorEntry, &f.slopeVariableFactor},
      {c.slopeWaterFactorEntry, &f.slopeWaterFactor},         {c.slopeFrictionFactorEntry, &f.slopeFrictionFactor},
      {c.slopeCohesionFactorEntry, &f.slopeCohesionFactor},   {c.slopeShearFactorEntry, &f.slopeInternalForceFactor},
      {c.slopeAnchorFactorEntry, &f.slopeAnchorFactor}};
  const char* slopeGroups[] = {"Beiwert Gleitkreis staendig",  "Beiwert Gleitkreis veraenderlich",
                               "Beiwert Gleitkreis Wasser",    "Beiwert Gleitkreis Reibung",
                               "Beiwert Gleitkreis Kohaesion", "Beiwert Gleitkreis Schub",
                               "Beiwert Gleitkreis Anker"};
  for (int k = 0; k < 7; ++k) cs.push_back(valueControl(slopeGroups[k], slope[k].first, slopeGroups[k], slope[k].second));

  using taskimage::switchGroup;
  const ControlKind toggle = ControlKind::toggle;
  const ControlKind list = ControlKind::list;
  cs.push_back(switchControl(toggle, "Mindesterddruck", c.minimumPressureToggle, {"Mindesterddruck"}));
  cs.push_back(switchControl(toggle, "vertikaler Erdwiderstand", c.verticalResistanceToggle,
                             {"vertikaler Erdwiderstand"}));
  cs.push_back(switchControl(toggle, "Verkehrslasten", c.variableLoadsToggle, {"Verkehrslasten"}));
  cs.push_back(switchControl(toggle, "Grundbruch", c.bearingCheckToggle, {switchGroup(11)}));
  cs.push_back(switchControl(toggle, "Gleiten", c.slidingCheckToggle, {switchGroup(12)}));
  cs.push_back(switchControl(toggle, "Kippen", c.overturningCheckToggle, {switchGroup(13)}));
  cs.push_back(switchControl(toggle, "Gleitkreis", c.slopeCheckToggle, {switchGroup(14)}));
  cs.push_back(switchControl(toggle, "Setzung", c.settlementCheckToggle, {switchGroup(15)}));
  cs.push_back(switchControl(list, "Erddruckvorschrift", c.earthPressureStandardCombo, {switchGroup(2)}));
  // "keiner" sets the coefficient of the earth resistance to 0.
  cs.push_back(switchControl(list, "Erdwiderstand", c.earthResistanceCombo, {switchGroup(20)}, {"Beiwert Erdwiderstand"}));
  // A bearing method or design situation loads its partial factors.
  cs.push_back(switchControl(list, "Grundbruchverfahren", c.bearingMethodCombo, {switchGroup(6)},
                             joined({"Bemessungssituation"}, bearingFactorGroups())));
  cs.push_back(switchControl(list, "Bemessungssituation", c.bearingSituationCombo, {"Bemessungssituation"},
                             bearingFactorGroups()));
  cs.push_back(switchControl(list, "Keile", c.endWedgesCombo, {"Keile"}));
  cs.push_back(switchControl(list, "Kreismittelpunkte", c.centreDefinitionCombo, {switchGroup(7)}));
  // A slope method, class or situation loads the slope factors.
  const std::vector<std::string> slopeClasses = {"Lastfallklasse", "Schadensfolgeklasse",
                                                 "Bemessungssituation Gleitkreis"};
  cs.push_back(switchControl(list, "Gleitkreisverfahren", c.slopeMethodCombo, {"Gleitkreisverfahren"},
                             joined(slopeClasses, slopeFactorGroups())));
  cs.push_back(switchControl(list, "Lastfallklasse", c.slopeLoadCaseCombo, {"Lastfallklasse"}, slopeFactorGroups()));
  cs.push_back(switchControl(list, "Schadensfolgeklasse", c.consequenceClassCombo, {"Schadensfolgeklasse"},
                             slopeFactorGroups()));
  cs.push_back(switchControl(list, "Bemessungssituation Gleitkreis", c.slopeSituationCombo,
                             {"Bemessungssituation Gleitkreis"}, slopeFactorGroups()));
}

void addOutputControls(std::vector<Control>& cs) {
  for (const OutputItem& item : outputItems()) {
    const int widget = outputItemWidget(item);
    cs.push_back(switchControl(item.list ? ControlKind::list : ControlKind::toggle,
                               taskimage::reportSwitchGroup(item.out), widget, {taskimage::reportSwitchGroup(item.out)}));
  }
  for (int j = 1; j <= kReportFigures; ++j) {
    const std::string large = "Bild " + std::to_string(j) + " gross";
    const std::string scale = "Bild " + std::to_string(j) + " Massstab";
    cs.push_back(switchControl(ControlKind::toggle, large, figureLargeToggle(j), {large}));
    cs.push_back(wholeControl(scale, figureScaleEntry(j), scale, &OutputOptions.figureScale[j]));
  }
}

std::vector<Control> describeControls() {
  std::vector<Control> cs;
  addWallControls(cs);
  addLayerControls(cs);
  addCheckControls(cs);
  addOutputControls(cs);
  return cs;
}

// ---- The steps -------------------------------------------------------------------

enum class StepKind {
  typeCell,
  insertRow,
  deleteRow,
  loadSwitch,
  control,
  undo,
  saveAndReopen,
  insertLayer,
  deleteLayer,
  copyPolygon,
  newTask,
  leaveEditor,
  failedOpen,
  calculation,
};

// How a step of the graphics editor leaves it.
enum EditorLeaving {
  kEditorOk = 1,
  kEditorCancelYes,
  kEditorCancelNo,
  kEditorCloseYes,
  kEditorCloseNo,
  kEditorEscapeYes,
  kEditorEscapeNo,
  kEditorLeavings = 7
};

struct Step {
  StepKind kind = StepKind::undo;
  int table = -1;
  int control = -1;
  int row = 0;
  int column = 0;
  std::string text;
  bool down = false;
};

std::string numberText(Rng& rng, int lo, int hi) {
  const int whole = rng.between(lo, hi);
  const int cents = rng.below(100);
  std::string s = std::to_string(whole);
  if (cents != 0) s += "," + std::string(cents < 10 ? "0" : "") + std::to_string(cents);
  return s;
}

// What a user might type into a value cell or entry: mostly a number, now
// and then 0, nothing, a negative number, a coordinate far out, no number.
std::string valueText(Rng& rng) {
  switch (rng.below(24)) {
    case 0: return "0";
    case 1: return "";
    case 2: return "abc";
    case 3: return "99999";
    case 4: return "-" + numberText(rng, 0, 5);
    case 5: return numberText(rng, 0, 2);
    default: return numberText(rng, 1, 30);
  }
}

std::string wordText(Rng& rng) {
  static const char* const kWords[] = {"Ton",     "Kies, sandig", "Schluff", "Auffüllung", "Zeile mit Ä, ö, ü und ß",
                                       "Mergel",  "",             "Sand",    "Fels",       "x"};
  return kWords[rng.below(10)] + std::string(rng.chance(50) ? " " + std::to_string(rng.below(100)) : "");
}

float typedValue(const std::string& text, bool& isNumber) {
  float v = 0.0f;
  isNumber = text.empty() || gui::parseValue(text, v);
  return text.empty() ? 0.0f : v;
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

using taskimage::Difference;

// The layers as rows: name, soil values and polygon of each, for the
// layer commands of the page "Listen".
Rows layerRows() {
  Rows rows;
  for (int i = 1; i <= std::clamp(SoilLayers.layerCount, 0, kLayerCapacity); ++i) {
    Row row{textCell(SoilLayers.layerName[i].view())};
    for (int k = 1; k <= kSoilParameters; ++k) row.push_back(realCell(SoilLayers.parameters(i, k)));
    for (int j = 1; j <= std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints); ++j)
      row.push_back(realCell(SoilLayers.boundaryX(i, j)) + "|" + realCell(SoilLayers.boundaryY(i, j)));
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> layerGroups() {
  std::vector<std::string> g = {"Schichten"};
  for (int i = 1; i <= kLayerCapacity; ++i) {
    g.push_back(taskimage::layerNameGroup(i));
    g.push_back(taskimage::layerValuesGroup(i));
    g.push_back(taskimage::polygonGroup(i));
  }
  return g;
}

// The list switches follow their lists: on (1) with a point or a load, off
// (2) without.
std::string listSwitchMismatch() {
  struct ListSwitch {
    const char* name;
    int count;
    int word;
  };
  const ListSwitch lists[] = {{"Grundwasser", WaterLines.gwPointCount, CalcOptions.groundwaterOn},
                              {"Linienlasten", LoadTables.lineLoadCount, CalcOptions.lineLoadsOn},
                              {"Flaechenlasten", LoadTables.surfaceLoadCount, CalcOptions.surfaceLoadsOn},
                              {"Einzellasten", LoadTables.wallLoadCount, CalcOptions.wallLoadsOn},
                              {"Windlasten", LoadTables.windLoadCount, CalcOptions.windLoadsOn}};
  for (const ListSwitch& l : lists)
    if (l.word != (l.count >= 1 ? kYes : kNo))
      return std::string("the switch of the ") + l.name + " is " + std::to_string(l.word) + " with " +
             std::to_string(l.count) + " entries\n";
  return {};
}

// The main window's tab box and the page of it that holds `widget`.
QTabWidget* mainTabs() { return qobject_cast<QTabWidget*>(qt(CallbackWidgetIds.inputTabBox)); }
const QWidget* mainPageOf(int widget) {
  QTabWidget* tabs = mainTabs();
  for (QWidget* w = qt(widget); w != nullptr; w = w->parentWidget())
    if (tabs != nullptr && tabs->indexOf(w) >= 0) return w;
  return nullptr;
}

class EditSequences : public TaskCommands {
 protected:
  // The example copied into the test's folder and opened from the menu.
  void openExample(const std::string& name) {
    dir_ = folder("folgen-" + name);
    path_ = dir_ + "/" + name;
    if (!kAvoidNewTask) {
      // The new task of a fresh start, for the new tasks of the sequence.
      choices.push_back({dir_, "frisch.lmv"});
      post(CallbackWidgetIds.newTaskEntry);
      freshNewTask_ = taskimage::current();
    }
    fs::copy_file(example(name), path_, fs::copy_options::overwrite_existing);
    openFromMenu(path_);
    ASSERT_EQ(TaskPaths.taskPath.str(), path_);
    tables_ = describeTables();
    controls_ = describeControls();
    undoImages_.clear();
    front_ = qt(CallbackWidgetIds.textsPage);
  }

  void editExample(const std::string& name, unsigned number);
  // Runs `steps` random steps from `seed`; the first failure ends the run.
  void runSequence(const std::string& name, unsigned seed, int steps) {
    Rng rng(seed);
    const bool trace = environmentNumber("LMV_EDIT_TRACE", 0) != 0;
    for (int k = 1; k <= steps; ++k) {
      Step step;
      for (int guard = 0; guard < 100 && !plan(rng, step); ++guard) {
      }
      const std::string what = describe(step);
      if (trace) std::printf("%s seed %u step %d: %s\n", name.c_str(), seed, k, what.c_str());
      const int entriesBefore = UndoBuffer.entryCount;
      const std::string failure = run(step);
      if (trace) {
        for (int n = entriesBefore + 1; n <= UndoBuffer.entryCount; ++n)
          std::printf("    undo entry %d: widget %d kind %d cell %d old %g group %d\n", n, UndoBuffer.entryWidget[n],
                      UndoBuffer.entryKind[n], UndoBuffer.cellCode[n], static_cast<double>(UndoBuffer.oldValue[n]),
                      UndoBuffer.entryGroup[n]);
      }
      if (!failure.empty() || ::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << name << ", LMV_EDIT_SEED=" << seedBase_ << " (sequence seed " << seed << "), step " << k
                      << " of " << steps << ": " << what << "\n"
                      << failure;
        return;
      }
    }
  }

  std::string describe(const Step& s) const {
    const std::string table = s.table >= 0 ? tables_[static_cast<size_t>(s.table)].name : "";
    const std::string at = " row " + std::to_string(s.row);
    switch (s.kind) {
      case StepKind::typeCell:
        return "type \"" + s.text + "\" into " + table + at + " column " + std::to_string(s.column);
      case StepKind::insertRow: return "insert before" + at + " of " + table;
      case StepKind::deleteRow: return "delete" + at + " of " + table;
      case StepKind::loadSwitch: return "click the switch \"veränd. Last\" of " + table + at;
      case StepKind::control: {
        const Control& c = controls_[static_cast<size_t>(s.control)];
        if (c.kind == ControlKind::toggle) return "click the switch " + c.name;
        if (c.kind == ControlKind::list) return std::string("choose the ") + (s.down ? "next" : "previous") +
                                                " entry of the list " + c.name;
        return "type \"" + s.text + "\" into the entry " + c.name;
      }
      case StepKind::undo: return "undo";
      case StepKind::saveAndReopen: return "save, open again";
      case StepKind::insertLayer: return "\"Schicht einfügen\" on \"Listen\" at layer " + std::to_string(s.row);
      case StepKind::deleteLayer: return "\"Schicht löschen\" on \"Listen\" at layer " + std::to_string(s.row);
      case StepKind::copyPolygon: return "\"Polygon kopieren\" on layer page " + std::to_string(s.row);
      case StepKind::newTask: return "\"Aufgabe löschen\", \"Aufgabe neu\"";
      case StepKind::leaveEditor: {
        static const char* const kLeavings[] = {"", "\"OK\"", "\"abbrechen\", \"Ja\"",
                                                "\"abbrechen\", \"Nein\", \"OK\"", "the close box, \"Ja\"",
                                                "the close box, \"Nein\", \"OK\"", "Escape, \"Ja\"",
                                                "Escape, \"Nein\", \"OK\""};
        return "the graphics editor: point " + std::to_string(s.column) + " to y \"" + s.text + "\", left with " +
               kLeavings[s.row];
      }
      case StepKind::failedOpen: return "a damaged file chosen, the task opened again";
      case StepKind::calculation: return "\"Berechnen\"";
    }
    return "?";
  }

  bool plan(Rng& rng, Step& s);
  bool planTableStep(Rng& rng, Step& s);
  std::string run(const Step& s);
  std::string act(const Step& s);
  std::string expectTable(const Step& s, const Rows& before, const Row& shownBefore, const Image& imageBefore,
                          const Image& imageAfter);
  std::string expectControl(const Step& s, const std::string& shownBefore, const Image& imageBefore,
                            const Image& imageAfter);
  std::string expectLayers(const Step& s, const Rows& before, const Image& imageBefore, const Image& imageAfter);
  std::string checkUndo(const Image& before, const Image& after);
  std::string tablesShowTheTask() const;
  std::string saveAndReopen(const Image& before);
  std::string startNewTask();
  std::string useEditor(const Step& s, const Image& before);
  std::string openDamagedFile(const Image& before);
  std::string calculate(const Image& before);
  std::string viewShowsTheTask() const;
  std::string pageInFrontFailure() const;
  Row shownRow(const Table& t, int row) const;

  unsigned seedBase_ = 51;
  std::string dir_, path_;
  std::vector<Table> tables_;
  std::vector<Control> controls_;
  std::vector<Image> undoImages_;  // the task before each edit that undo can take back, latest last
  Image freshNewTask_;             // a new task made right after start-up
  int newTasks_ = 0;
  const QWidget* front_ = nullptr;  // the main page that must be in front
  bool viewCheckDue_ = false;       // the step after the editor, a failed open or a calculation
};

// The cells of a row as its table shows them, in the form of the task's row.
Row EditSequences::shownRow(const Table& t, int row) const {
  Row r;
  for (int c = 1; c <= t.columns; ++c) {
    if (c == t.toggleColumn) {
      r.push_back(wholeCell(kPermanentLoad));  // a new load is permanent until its switch is clicked
    } else if (c == t.textColumn) {
      r.push_back(textCell(cellTextOf(t.widget, c, row)));
    } else {
      r.push_back(realCell(cellValueOf(t.widget, c, row)));
    }
  }
  return r;
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

bool EditSequences::plan(Rng& rng, Step& s) {
  s = Step{};
  // The editor, a failed open and a calculation cost far more than an edit:
  // one step in a hundred.
  if (rng.chance(1)) {
    const int kind = rng.below(20);
    if (kind < 12) {
      s.kind = StepKind::leaveEditor;
      s.row = rng.between(1, kEditorLeavings);
      s.column = rng.between(1, 4);  // the point, if the view has as many
      s.text = valueText(rng);
    } else {
      // A run that gets past the input check is costly: it comes seldom.
      s.kind = kind < 19 ? StepKind::failedOpen : StepKind::calculation;
    }
    return true;
  }
  const int roll = rng.below(100);
  if (roll < 62) return planTableStep(rng, s);
  if (roll < 77) {
    s.kind = StepKind::control;
    s.control = rng.below(static_cast<int>(controls_.size()));
    const Control& c = controls_[static_cast<size_t>(s.control)];
    // The entries of a layer page that the task cannot reach are left alone.
    for (int i = std::min(SoilLayers.layerCount + 2, kLayerCapacity + 1); i <= kLayerCapacity; ++i)
      if (c.own.front() == taskimage::layerNameGroup(i) || c.own.front() == taskimage::layerValuesGroup(i)) return false;
    s.text = c.kind == ControlKind::text ? wordText(rng) : valueText(rng);
    s.down = rng.chance(50);
    return true;
  }
  if (roll < 90) {
    s.kind = StepKind::undo;
    return true;
  }
  if (roll < 92) {
    s.kind = StepKind::saveAndReopen;
    return true;
  }
  if (roll < 99) {
    const int kinds[] = {static_cast<int>(StepKind::insertLayer), static_cast<int>(StepKind::deleteLayer),
                         static_cast<int>(StepKind::copyPolygon)};
    s.kind = static_cast<StepKind>(kinds[rng.below(3)]);
    s.row = rng.between(1, std::min(SoilLayers.layerCount + 1, kLayerCapacity));
    return true;
  }
  if (kAvoidNewTask) return false;
  s.kind = StepKind::newTask;
  return true;
}

// The x of a point table's points in the task.
std::vector<float> pointXs(const Table& t) {
  std::vector<float> x;
  for (int r = 1; r <= std::clamp(t.count(), 0, t.rowLimit); ++r) x.push_back(cellValueOf(t.widget, 1, r));
  return x;
}

// Whether the end-of-list rule of the point tables would drop points of
// this list: an x of 0 from the second point on, or a single point at x = 0.
bool endRuleCuts(const std::vector<float>& x) {
  for (size_t j = 1; j < x.size(); ++j)
    if (x[j] == 0.0f) return true;
  return x.size() == 1 && x[0] == 0.0f;
}

bool EditSequences::planTableStep(Rng& rng, Step& s) {
  s.table = rng.below(static_cast<int>(tables_.size()));
  const Table& t = tables_[static_cast<size_t>(s.table)];
  // A layer page beyond the one after the last layer holds nothing of the
  // task; the page right after it is where a new layer starts.
  if (t.layer > SoilLayers.layerCount + 1) return false;
  const int n = std::clamp(t.count(), 0, t.rowLimit);
  s.row = rng.chance(75) ? rng.between(1, std::min(n + 1, t.rowLimit)) : rng.between(1, t.rowLimit);
  const int roll = rng.below(100);
  if (roll < 60) {
    s.kind = StepKind::typeCell;
    do {
      s.column = rng.between(1, t.columns);
    } while (s.column == t.toggleColumn);
    s.text = s.column == t.textColumn ? wordText(rng) : valueText(rng);
    if (kAvoidSparePointRows && t.points && s.row > n + 1) return false;
    bool isNumber = false;
    const float v = typedValue(s.text, isNumber);
    if (kAvoidEndRuleCuttingPoints && t.points && s.column == 1 && s.row <= n && isNumber) {
      std::vector<float> x = pointXs(t);
      x[static_cast<size_t>(s.row - 1)] = v;
      if (endRuleCuts(x)) return false;
    }
    return true;
  }
  if (roll < 93) {
    if (t.insertButton == 0) return false;
    s.kind = roll < 77 ? StepKind::insertRow : StepKind::deleteRow;
    if (kAvoidInsertBeforePointAtZero && s.kind == StepKind::insertRow && t.points &&
        cellValueOf(t.widget, 1, s.row) == 0.0f)
      return false;
    if (kAvoidEndRuleCuttingPoints && s.kind == StepKind::deleteRow && t.points && s.row <= n) {
      std::vector<float> x = pointXs(t);
      x.erase(x.begin() + (s.row - 1));
      if (endRuleCuts(x)) return false;
    }
    return true;
  }
  if (t.toggles == nullptr || n == 0) return false;
  s.kind = StepKind::loadSwitch;
  s.row = rng.between(1, n);
  return true;
}

// The widget a step works on (its page comes to the front first); 0 for the
// commands of the menu and the toolbar.
int stepWidget(const Step& s, const std::vector<Table>& tables, const std::vector<Control>& controls) {
  switch (s.kind) {
    case StepKind::typeCell:
    case StepKind::insertRow:
    case StepKind::deleteRow:
    case StepKind::loadSwitch: return tables[static_cast<size_t>(s.table)].widget;
    case StepKind::control: return controls[static_cast<size_t>(s.control)].widget;
    case StepKind::insertLayer:
    case StepKind::deleteLayer: return CallbackWidgetIds.layerNameTable;
    case StepKind::copyPolygon: return PageWidgetIds.copyLayerPolygonButtons[s.row];
    default: return 0;
  }
}

std::string EditSequences::act(const Step& s) {
  const Table* t = s.table >= 0 ? &tables_[static_cast<size_t>(s.table)] : nullptr;
  switch (s.kind) {
    case StepKind::typeCell: typeIntoTableCell(t->widget, s.row, s.column, s.text); break;
    case StepKind::insertRow:
    case StepKind::deleteRow:
      selectRow(t->widget, s.row);
      clickButton(s.kind == StepKind::insertRow ? t->insertButton : t->deleteButton);
      break;
    case StepKind::loadSwitch: clickButton(t->toggles[s.row - 1]); break;
    case StepKind::control: {
      const Control& c = controls_[static_cast<size_t>(s.control)];
      if (c.kind == ControlKind::toggle) clickButton(c.widget);
      else if (c.kind == ControlKind::list) stepList(c.widget, s.down);
      else typeIntoEntry(c.widget, s.text);
      break;
    }
    case StepKind::undo: post(CallbackWidgetIds.undoIcon + kSelectOffset); break;
    case StepKind::insertLayer:
    case StepKind::deleteLayer:
      selectRow(CallbackWidgetIds.layerNameTable, s.row);
      clickButton(s.kind == StepKind::insertLayer ? CallbackWidgetIds.insertLayerButton
                                                  : CallbackWidgetIds.deleteLayerButton);
      break;
    case StepKind::copyPolygon: clickButton(PageWidgetIds.copyLayerPolygonButtons[s.row]); break;
    case StepKind::saveAndReopen:
    case StepKind::newTask:
    case StepKind::leaveEditor:
    case StepKind::failedOpen:
    case StepKind::calculation: break;
  }
  return {};
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

std::string notAllowed(const std::vector<Difference>& d, const std::set<std::string>& allowed) {
  std::vector<Difference> outside;
  for (const Difference& x : d)
    if (allowed.count(x.group) == 0) outside.push_back(x);
  if (outside.empty()) return {};
  return "the edit changed what it was not made on:\n" + taskimage::describe(outside);
}

std::string compareRows(const Rows& expected, const Rows& after, int freeRow, size_t freeFrom = 0) {
  bool same = expected.size() == after.size();
  for (size_t r = 0; same && r < expected.size(); ++r) {
    if (static_cast<int>(r) + 1 == freeRow) {
      same = expected[r].size() >= freeFrom && after[r].size() == expected[r].size() &&
             std::equal(expected[r].begin() + static_cast<long>(freeFrom), expected[r].end(),
                        after[r].begin() + static_cast<long>(freeFrom));
      continue;
    }
    same = expected[r] == after[r];
  }
  if (same) return {};
  return "the rows are not the ones expected\n  expected:\n" + describeRows(expected) + "  found:\n" +
         describeRows(after);
}

std::string EditSequences::expectTable(const Step& s, const Rows& before, const Row& shownBefore,
                                       const Image& imageBefore, const Image& imageAfter) {
  const Table& t = tables_[static_cast<size_t>(s.table)];
  const int n = static_cast<int>(before.size());
  Rows expected = before;
  int freeRow = 0;
  if (s.kind == StepKind::typeCell) {
    const Row shown = shownRow(t, s.row);
    const std::string& cell = shown[static_cast<size_t>(s.column - 1)];
    if (s.column != t.textColumn) {
      bool isNumber = false;
      const float v = typedValue(s.text, isNumber);
      const std::string& old = shownBefore[static_cast<size_t>(s.column - 1)];
      if (cell != old && !(isNumber && cell == realCell(v)))
        return "the cell shows " + cell + ", neither the typed value nor its old value " + old + "\n";
    }
    if (s.row <= n) {
      expected[static_cast<size_t>(s.row - 1)][static_cast<size_t>(s.column - 1)] = cell;
    } else if (s.row == n + 1 && t.end != ListEnd::layers && t.end != ListEnd::fixedLines) {
      std::vector<float> values;
      for (int c = 1; c <= t.columns; ++c) values.push_back(c == t.textColumn ? 0.0f : cellValueOf(t.widget, c, s.row));
      if (!rowEndsList(values)) expected.push_back(shown);
    }
  } else if (s.kind == StepKind::insertRow || s.kind == StepKind::deleteRow) {
    const bool insert = s.kind == StepKind::insertRow;
    if (t.end == ListEnd::fixedLines) {
      // Lines move; the last one is blank after a deletion and must be blank
      // for an insertion.
      if (!insert) {
        expected.erase(expected.begin() + (s.row - 1));
        expected.push_back(Row{textCell("")});
      } else if (expected.back() == Row{textCell("")}) {
        expected.pop_back();
        expected.insert(expected.begin() + (s.row - 1), Row{textCell("")});
      }
    } else if (s.row <= n && insert && n < t.rowLimit) {
      // The new row is a copy of the one it goes before; a new point is one
      // the program chooses.
      expected.insert(expected.begin() + (s.row - 1), before[static_cast<size_t>(s.row - 1)]);
      if (t.points) freeRow = s.row;
    } else if (s.row <= n && !insert) {
      expected.erase(expected.begin() + (s.row - 1));
    }
  } else if (s.kind == StepKind::loadSwitch && s.row <= n) {
    std::string& flag = expected[static_cast<size_t>(s.row - 1)][static_cast<size_t>(t.toggleColumn - 1)];
    flag = wholeCell(flag == wholeCell(kVariableLoad) ? kPermanentLoad : kVariableLoad);
  }
  dropTrailingZeroRows(t, expected);
  const std::string rows = compareRows(expected, rowsOf(t), freeRow, 2);
  if (!rows.empty()) return rows;
  std::set<std::string> allowed(t.groups.begin(), t.groups.end());
  allowed.insert(t.derived.begin(), t.derived.end());
  if (t.layer > 0) {
    // Points on a page above the layer count raise the count to the page's
    // layer: the layers up to it appear.
    allowed.insert("Schichten");
    for (int i = 1; i <= kLayerCapacity; ++i) {
      if (i == t.layer || i > std::clamp(SoilLayers.layerCount, 0, kLayerCapacity)) continue;
      bool existed = false;
      for (const taskimage::Field& f : imageBefore) existed = existed || f.group == taskimage::polygonGroup(i);
      if (existed) continue;
      allowed.insert({taskimage::layerNameGroup(i), taskimage::layerValuesGroup(i), taskimage::polygonGroup(i)});
    }
    allowed.insert({taskimage::layerNameGroup(t.layer), taskimage::layerValuesGroup(t.layer)});
  }
  return notAllowed(taskimage::differences(imageBefore, imageAfter), allowed);
}

std::string EditSequences::expectControl(const Step& s, const std::string& shownBefore, const Image& imageBefore,
                                         const Image& imageAfter) {
  const Control& c = controls_[static_cast<size_t>(s.control)];
  std::set<std::string> allowed(c.own.begin(), c.own.end());
  allowed.insert(c.derived.begin(), c.derived.end());
  const std::string outside = notAllowed(taskimage::differences(imageBefore, imageAfter), allowed);
  if (!outside.empty()) return outside;
  if (c.kind == ControlKind::value) {
    const float value = gui::enqValueSetting(c.widget);
    const std::string shown = c.whole ? wholeCell(static_cast<int>(value)) : realCell(value);
    bool isNumber = false;
    const float typed = typedValue(s.text, isNumber);
    // An entry without decimals takes the whole number it shows.
    const std::string typedCell = c.whole ? wholeCell(static_cast<int>(std::nearbyint(typed)))
                                          : realCell(c.rounded ? std::nearbyint(typed) : typed);
    if (shown != shownBefore && !(isNumber && shown == typedCell))
      return "the entry shows " + shown + ", neither the typed value nor its old value " + shownBefore + "\n";
    if (c.field && c.field() != shown) return "the entry shows " + shown + ", the task holds " + c.field() + "\n";
  }
  if (c.kind == ControlKind::text && c.field && c.field() != textCell(gui::enqTextSetting(c.widget)))
    return "the entry shows " + textCell(gui::enqTextSetting(c.widget)) + ", the task holds " + c.field() + "\n";
  return {};
}

std::string EditSequences::expectLayers(const Step& s, const Rows& before, const Image& imageBefore,
                                        const Image& imageAfter) {
  const int n = static_cast<int>(before.size());
  Rows expected = before;
  int freeRow = 0;
  const size_t points = 1 + kSoilParameters;  // where a layer row's points start
  if (s.kind == StepKind::insertLayer && s.row <= n && n < kLayerCapacity) {
    // The layers from the chosen one on move down; the chosen one stays, so
    // that it stands twice.
    expected.insert(expected.begin() + (s.row - 1), before[static_cast<size_t>(s.row - 1)]);
  } else if (s.kind == StepKind::deleteLayer && s.row <= n) {
    expected.erase(expected.begin() + (s.row - 1));
  } else if (s.kind == StepKind::copyPolygon) {
    // The page's polygon takes the points of the one above (the ground line
    // for page 1); a page right after the last layer starts a layer.
    Row source(points, "");
    if (s.row == 1) {
      for (int j = 1; j <= SoilLayers.groundLinePointCount; ++j)
        source.push_back(realCell(SoilLayers.groundLineX[j]) + "|" + realCell(SoilLayers.groundLineY[j]));
    } else {
      const Row& above = before[static_cast<size_t>(s.row - 2)];
      source.insert(source.end(), above.begin() + static_cast<long>(points), above.end());
    }
    const bool copied = source.size() > points;
    if (s.row > n && copied) expected.push_back(Row(points, ""));
    if (s.row <= n || copied) {
      Row& target = expected[static_cast<size_t>(s.row - 1)];
      target.resize(points);
      target.insert(target.end(), source.begin() + static_cast<long>(points), source.end());
    }
    if (s.row > n) freeRow = s.row;
  }
  const std::string rows = compareRows(expected, layerRows(), freeRow, points);
  if (!rows.empty()) return rows;
  const std::vector<std::string> g = layerGroups();
  return notAllowed(taskimage::differences(imageBefore, imageAfter), std::set<std::string>(g.begin(), g.end()));
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

// The number of undo steps the entries after `from` take: one per group,
// one per entry outside a group.
int undoStepsAfter(int from) {
  std::set<int> groups;
  int single = 0;
  for (int n = from + 1; n <= UndoBuffer.entryCount; ++n) {
    if (UndoBuffer.entryGroup[n] == 0)
      ++single;
    else
      groups.insert(UndoBuffer.entryGroup[n]);
  }
  return single + static_cast<int>(groups.size());
}

std::string EditSequences::checkUndo(const Image& before, const Image& after) {
  if (undoImages_.empty()) {
    const std::vector<Difference> d = taskimage::differences(before, after);
    return d.empty() ? std::string() : "undo with nothing to take back changed the task:\n" + taskimage::describe(d);
  }
  const Image expected = undoImages_.back();
  undoImages_.pop_back();
  const std::vector<Difference> d = taskimage::differences(expected, after);
  return d.empty() ? std::string() : "undo did not give the task back (expected -> found):\n" + taskimage::describe(d);
}

std::string EditSequences::run(const Step& s) {
  using taskimage::current;
  const int widget = stepWidget(s, tables_, controls_);
  Image turned;  // the task after the page turn, where the step starts
  if (widget != 0) {
    // Turning to the page is no change.
    const Image before = current();
    const int entries = UndoBuffer.entryCount;
    const size_t boxesBefore = boxes.size();
    const QWidget* left = mainTabs()->currentWidget();
    const bool shown = showPageOf(widget);
    // The page chosen comes to the front, unless the check of the page left
    // found a problem, said so in a box and brought that page back.
    if (shown) front_ = boxes.size() > boxesBefore && mainTabs()->currentWidget() == left ? left : mainPageOf(widget);
    if (!shown) return pageInFrontFailure();
    turned = current();
    const std::vector<Difference> d = taskimage::differences(before, turned);
    if (!d.empty()) return "turning to the page changed the task:\n" + taskimage::describe(d);
    if (UndoBuffer.entryCount != entries) return "turning to the page recorded an undo entry\n";
    if (!usable(widget)) return {};
  }
  const Image before = widget != 0 ? std::move(turned) : current();
  const int entries = UndoBuffer.entryCount;
  const Table* t = s.table >= 0 ? &tables_[static_cast<size_t>(s.table)] : nullptr;
  const Rows rows = t ? rowsOf(*t) : layerRows();
  const Row shown = t && s.row >= 1 && s.row <= t->rowLimit ? shownRow(*t, s.row) : Row{};
  std::string shownControl;
  if (s.kind == StepKind::control) {
    const Control& c = controls_[static_cast<size_t>(s.control)];
    const float value = gui::enqValueSetting(c.widget);
    shownControl = c.whole ? wholeCell(static_cast<int>(value)) : realCell(value);
  }

  std::string failure;
  const bool viewCheck = viewCheckDue_ || s.kind == StepKind::leaveEditor || s.kind == StepKind::failedOpen ||
                         s.kind == StepKind::calculation;
  viewCheckDue_ = s.kind == StepKind::leaveEditor || s.kind == StepKind::failedOpen || s.kind == StepKind::calculation;
  switch (s.kind) {
    case StepKind::saveAndReopen: failure = saveAndReopen(before); break;
    case StepKind::newTask: failure = startNewTask(); break;
    case StepKind::leaveEditor: failure = useEditor(s, before); break;
    case StepKind::failedOpen: failure = openDamagedFile(before); break;
    case StepKind::calculation: failure = calculate(before); break;
    case StepKind::undo:
      act(s);
      // Undo brings the main page last entered (the page word) to the front,
      // where the change it takes back was made; "Texte", "Rechnen" and
      // "Listen" leave the word as it was.
      if (WindowSettings.currentMainTab > 0) front_ = qt(WindowSettings.currentMainTab);
      failure = checkUndo(before, current());
      break;
    default: {
      act(s);
      if (::testing::Test::HasFatalFailure()) return "the step could not be done\n";
      const Image after = current();
      if (s.kind == StepKind::control)
        failure = expectControl(s, shownControl, before, after);
      else if (t)
        failure = expectTable(s, rows, shown, before, after);
      else
        failure = expectLayers(s, rows, before, after);
      if (!failure.empty()) break;
      const bool changed = !taskimage::differences(before, after).empty();
      if (UndoBuffer.entryCount > entries) {
        if (changed && undoStepsAfter(entries) > 1)
          failure = "the edit takes " + std::to_string(undoStepsAfter(entries)) + " undo steps to take back\n";
        undoImages_.push_back(before);
      } else if (UndoBuffer.entryCount < entries) {
        undoImages_.clear();  // the buffer started again
      } else if (changed) {
        failure = "the edit changed the task and recorded nothing for undo:\n" +
                  taskimage::describe(taskimage::differences(before, after));
      }
    }
  }
  if (failure.empty()) failure = listSwitchMismatch();
  if (failure.empty()) failure = tablesShowTheTask();
  if (failure.empty()) failure = pageInFrontFailure();
  if (failure.empty() && viewCheck) failure = viewShowsTheTask();
  return failure;
}

// The main page in front is the one last chosen.
std::string EditSequences::pageInFrontFailure() const {
  const QWidget* front = mainTabs()->currentWidget();
  if (front_ == nullptr || front == front_) return {};
  return "the page in front is \"" + mainTabs()->tabText(mainTabs()->indexOf(const_cast<QWidget*>(front))).toStdString() +
         "\", not the page last chosen \"" +
         mainTabs()->tabText(mainTabs()->indexOf(const_cast<QWidget*>(front_))).toStdString() + "\"\n";
}

// The view "Aktuelle Geometrie" shows what drawing the current view afresh
// draws (the editor closed: while it is open it draws into its own frame).
std::string EditSequences::viewShowsTheTask() const {
  if (UiState.editorOpen != 0) return "the graphics editor is still marked open\n";
  if (qt(WidgetIds.graphicsEditorWindow)->isVisible()) return "the graphics editor is still on the screen\n";
  if (WindowSettings.worldWindowLocked != 0) return "the view's world window is still locked\n";
  const QImage shown = qt(GraphicsFrames.viewFrame)->grab().toImage();
  redrawCurrentView();
  drain();
  if (qt(GraphicsFrames.viewFrame)->grab().toImage() != shown)
    return "the view does not draw the task in memory (view " + std::to_string(ProgramControl.currentView) + ")\n";
  return {};
}

// The graphics editor on the page in front: a point chosen by a click, its
// height typed, the editor left. "Ja" to "abbrechen" gives back the task as
// it was, undo history included; the other ways keep the change, which one
// undo takes back.
std::string EditSequences::useEditor(const Step& s, const Image& before) {
  const int entries = UndoBuffer.entryCount;
  post(CallbackWidgetIds.graphicsEditorIcon + kSelectOffset);
  QWidget* editor = qt(WidgetIds.graphicsEditorWindow);
  if (UiState.editorOpen != 1 || !editor->isVisible()) return "the graphics editor did not open\n";
  if (s.column <= UiState.editPointCount) {
    const float x = EditPoints.pointX[s.column], y = EditPoints.pointY[s.column];
    editorFrameEvent(kSelectOffset, gui::kMousePress, x, y);
    editorFrameEvent(0, gui::kMouseRelease, x, y);
    if (UiState.selectedEditPoint > 0 && usable(CallbackWidgetIds.editorValueEntries[2]))
      typeIntoEntry(CallbackWidgetIds.editorValueEntries[2], s.text);
  }
  const Image edited = taskimage::current();
  const bool discard = s.row == kEditorCancelYes || s.row == kEditorCloseYes || s.row == kEditorEscapeYes;
  const bool viaCloseBox = s.row == kEditorCloseYes || s.row == kEditorCloseNo;
  const bool viaEscape = s.row == kEditorEscapeYes || s.row == kEditorEscapeNo;
  if (s.row != kEditorOk) {
    boxes.clear();
    boxAnswers = {discard ? gui::kAnswerYes : gui::kAnswerNo};
    if (viaCloseBox) {
      editor->close();
      drain();
    } else if (viaEscape) {
      QTest::keyClick(editor, Qt::Key_Escape);
      drain();
    } else {
      post(CallbackWidgetIds.editorCancelButton + kSelectOffset);
    }
    boxAnswers.clear();
    if (boxes.size() != 1 || boxes[0].caption != "Änderungen löschen") return "the editor did not ask before leaving\n";
    if (!discard) {
      if (UiState.editorOpen != 1 || !editor->isVisible()) return "\"Nein\" did not keep the editor open\n";
      const std::vector<Difference> d = taskimage::differences(edited, taskimage::current());
      if (!d.empty()) return "\"Nein\" changed the task:\n" + taskimage::describe(d);
    }
  }
  if (!discard) post(CallbackWidgetIds.editorOkButton + kSelectOffset);
  const Image after = taskimage::current();
  const std::vector<Difference> d = taskimage::differences(before, after);
  if (discard) {
    if (!d.empty()) return "\"Ja\" did not give the task back:\n" + taskimage::describe(d);
    if (UndoBuffer.entryCount != entries) return "\"Ja\" left undo entries of the editor\n";
    return {};
  }
  const std::vector<Difference> kept = taskimage::differences(edited, after);
  if (!kept.empty()) return "leaving the editor changed the task:\n" + taskimage::describe(kept);
  if (UndoBuffer.entryCount > entries) {
    if (!d.empty() && undoStepsAfter(entries) > 1)
      return "the editor's change takes " + std::to_string(undoStepsAfter(entries)) + " undo steps to take back\n";
    undoImages_.push_back(before);
  } else if (UndoBuffer.entryCount < entries) {
    undoImages_.clear();
  } else if (!d.empty()) {
    return "the editor changed the task and recorded nothing for undo:\n" + taskimage::describe(d);
  }
  return {};
}

// A damaged file chosen from the menu, the task saved before: the reader
// refuses it; the task opened again is the one in memory before.
std::string EditSequences::openDamagedFile(const Image& before) {
  testenv::writeFile(dir_ + "/kaputt.lmv", "keine Aufgabe");
  post(CallbackWidgetIds.saveTaskIcon);  // a new task is on disk only once saved
  openFromMenu(dir_ + "/kaputt.lmv");
  if (!TaskPaths.taskPath.isBlank()) return "a damaged file was opened\n";
  if (UiState.editorOpen != 0) return "the graphics editor stayed open after a failed open\n";
  if (MessageLog.inputModified != 0) return "the changed input was not saved before the failed open\n";
  boxes.clear();
  openFromMenu(path_);
  if (TaskPaths.taskPath.str() != path_) {
    std::string shown;
    for (const Box& b : boxes) shown += "  box " + b.caption + ": " + b.text + "\n";
    return "the task did not open again after the failed open (open: \"" + TaskPaths.taskPath.str() + "\")\n" +
           shown;
  }
  front_ = qt(CallbackWidgetIds.textsPage);
  undoImages_.clear();
  std::vector<Difference> d = taskimage::differences(before, taskimage::current());
  // A task file without a project name is read with the name of its folder.
  std::erase_if(d, [](const Difference& x) { return x.group == "Projekt" && x.before == textCell(""); });
  return d.empty() ? std::string() : "the task read back differs from the one in memory:\n" + taskimage::describe(d);
}

// "Berechnen" with changed input not saved: the run (on edited input it
// mostly stops at the input check) leaves the task as it was, "Rechnen" in
// front.
std::string EditSequences::calculate(const Image& before) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir_);  // a results line would land here
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.computeTaskEntry);
  boxAnswers.clear();
  fs::current_path(previous);
  front_ = qt(PageWidgetIds.calculationPage);
  const std::vector<Difference> d = taskimage::differences(before, taskimage::current());
  return d.empty() ? std::string() : "the calculation changed the task:\n" + taskimage::describe(d);
}

// Every table shows the task's rows: a table that shows something else is
// read back into the task at its next reading, over values the user did
// not touch.
std::string EditSequences::tablesShowTheTask() const {
  for (const Table& t : tables_) {
    if (t.layer > SoilLayers.layerCount) continue;
    const Rows rows = rowsOf(t);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
      Row shown = shownRow(t, r);
      if (t.toggleColumn > 0)
        shown[static_cast<size_t>(t.toggleColumn - 1)] =
            wholeCell(gui::enqToggleSwitch(t.toggles[r - 1]) == 1 ? kVariableLoad : kPermanentLoad);
      if (shown != rows[static_cast<size_t>(r - 1)])
        return "the table " + t.name + " shows in row " + std::to_string(r) + " something else than the task:\n" +
               "  shown:\n" + describeRows({shown}) + "  task:\n" + describeRows({rows[static_cast<size_t>(r - 1)]});
    }
  }
  for (const Control& c : controls_) {
    if (!c.field || c.kind == ControlKind::toggle || c.kind == ControlKind::list) continue;
    // An entry out of use (greyed or hidden: the slope factors of a method
    // without them) is not read, and shows no value of the task.
    const QWidget* w = qt(c.widget);
    if (w == nullptr || !w->isEnabled() || w->isHidden()) continue;
    std::string shown;
    if (c.kind == ControlKind::text) {
      shown = textCell(gui::enqTextSetting(c.widget));
    } else {
      const float value = gui::enqValueSetting(c.widget);
      shown = c.whole ? wholeCell(static_cast<int>(value)) : realCell(value);
    }
    if (shown != c.field()) return "the entry " + c.name + " shows " + shown + ", the task holds " + c.field() + "\n";
  }
  return {};
}

std::string EditSequences::saveAndReopen(const Image& before) {
  post(CallbackWidgetIds.saveTaskIcon);
  if (MessageLog.inputModified != 0) return "the save did not end\n";
  openFromMenu(path_);
  if (TaskPaths.taskPath.str() != path_) return "the task did not open again\n";
  front_ = qt(CallbackWidgetIds.textsPage);
  undoImages_.clear();
  std::vector<Difference> d = taskimage::differences(before, taskimage::current());
  // A task file without a project name is read with the name of its folder.
  std::erase_if(d, [](const Difference& x) { return x.group == "Projekt" && x.before == textCell(""); });
  // A task saved without element rows is read with rows made from its
  // selected element (what the file's row count of 0 means; the status line
  // says so when the last row goes): the rows and the wall they build.
  const bool savedWithoutRows = std::any_of(before.begin(), before.end(), [](const taskimage::Field& f) {
    return f.name == "Elementreihen Anzahl" && f.bytes == "0";
  });
  if (savedWithoutRows && WallModel.elementRowCount > 0)
    std::erase_if(d, [](const Difference& x) {
      return x.group == "Elementreihen" || x.group == "Umriss" || x.group == "Mauerhoehe";
    });
  return d.empty() ? std::string() : "the task read back differs from the one saved:\n" + taskimage::describe(d);
}

// "Aufgabe löschen" and "Aufgabe neu": the new task is the one a fresh
// start makes, with its ground line.
std::string EditSequences::startNewTask() {
  boxAnswers.push_back(gui::kAnswerYes);
  post(CallbackWidgetIds.deleteTaskEntry);
  boxAnswers.clear();
  path_ = dir_ + "/neu-" + std::to_string(++newTasks_) + ".lmv";
  choices.push_back({dir_, fs::path(path_).filename().string()});
  post(CallbackWidgetIds.newTaskEntry);
  undoImages_.clear();
  front_ = qt(CallbackWidgetIds.textsPage);
  if (TaskPaths.taskPath.str() != path_) return "no new task\n";
  if (SoilLayers.groundLinePointCount < 2) return "the new task has no ground line\n";
  const std::vector<Difference> d = taskimage::differences(freshNewTask_, taskimage::current());
  return d.empty() ? std::string() : "the new task differs from a new task after a fresh start:\n" +
                                         taskimage::describe(d);
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

constexpr unsigned kDefaultSeed = 51;
constexpr unsigned kDefaultSteps = 250;

// The sequence `number` (added to the seed) on an example opened afresh.
void EditSequences::editExample(const std::string& name, unsigned number) {
  seedBase_ = environmentNumber("LMV_EDIT_SEED", kDefaultSeed);
  openExample(name);
  runSequence(name, seedBase_ + number, static_cast<int>(environmentNumber("LMV_EDIT_STEPS", kDefaultSteps)));
}

struct Sequence {
  const char* example;
  unsigned number;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.example << " " << s.number; }

class EditSequence : public EditSequences, public ::testing::WithParamInterface<Sequence> {};

TEST_P(EditSequence, KeepsWhatItsEditsDoNotTouch) { editExample(GetParam().example, GetParam().number); }

INSTANTIATE_TEST_SUITE_P(
    Examples, EditSequence,
    ::testing::Values(Sequence{"beispiel.lmv", 1}, Sequence{"schichten-grundwasser-lasten.lmv", 2},
                      Sequence{"beispiel.lmv", 3}, Sequence{"schichten-grundwasser-lasten.lmv", 4},
                      Sequence{"beispiel.lmv", 5}, Sequence{"schichten-grundwasser-lasten.lmv", 6},
                      Sequence{"beispiel.lmv", 7}, Sequence{"schichten-grundwasser-lasten.lmv", 8}),
    [](const ::testing::TestParamInfo<Sequence>& info) {
      const std::string example = info.param.example;
      return (example == "beispiel.lmv" ? std::string("FirstExample") : std::string("LayeredExample")) +
             std::to_string(info.param.number);
    });

}  // namespace
}  // namespace tasktest
