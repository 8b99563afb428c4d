// test-timeout: 600
// The 20 soil-layer pages of a batch run without a screen wait for their
// first use. Started through the program's real start-up, once with the pages
// built as an interactive start builds them and once with them waiting, a
// task read from the command line and read back as the calculate command
// reads its pages leaves the task records byte for byte alike: both examples
// and a task of 20 layers with values of many decimals, names with umlauts
// and trailing blanks, a polygon with a point at x = 0 inside (the tables'
// list end rule cuts it there) and one of 30 points. Pages built on their
// first use show the task as the pages built at start-up do.
// Such a run's widgets are plain (no toolkit objects): filled with a task
// they tell everything the toolkit's widgets tell, line by line, and the
// records read back from them are the same bytes.
#include "input/tasks/task_commands_fixture.h"

#include <cstring>

#include "input/layer_pages.h"
#include "input/layers/layer_editing.h"
#include "input/tasks/task_transfer.h"
#include "kit/gui/entries.h"
#include "kit/graphics/graphics.h"
#include "model/records/partial_factors.h"
#include "model/taskfile/task_file.h"
#include "shell/input_handlers.h"
#include "report/batch_summary.h"
#include "support/widget_dump.h"

namespace tasktest {
namespace {

template <class R>
void append(std::string& s, const R& record) {
  s.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Every task record a read and a run use, the footer, the input-modified
// flag and the undo buffer's fill.
std::string taskRecordBytes() {
  std::string s;
  append(s, TaskTexts);
  append(s, FooterLines);
  append(s, WallModel);
  append(s, GroundPoints);
  append(s, WallElements);
  append(s, ElementCatalogue);
  append(s, ElementCatalogueNames);
  append(s, SoilLayers);
  append(s, WaterLines);
  append(s, LoadTables);
  append(s, CalcOptions);
  append(s, CalcParameters);
  append(s, OutputOptions);
  append(s, GeometryConstants);
  append(s, PartialFactors);
  append(s, MessageLog.inputModified);
  append(s, UndoBuffer.entryCount);
  return s;
}

// What the 20 pages show: names, properties, titles and polygon cells.
std::string shownOnLayerPages() {
  std::string s;
  for (int i = 1; i <= kSoilLayerPageCount; ++i) {
    s += gui::enqTextSetting(PageWidgetIds.layerNameEntries[i]) + "|";
    gui::WidgetInfo info;
    gui::enqWidgetInfo(WidgetIds.layerPages[i], info);
    s += info.text + "|";
    for (int k = 1; k <= kSoilParameters; ++k) {
      const float v = gui::enqValueSetting(PageWidgetIds.layerPropertyEntries(i, k));
      append(s, v);
    }
    for (int row = 1; row <= 30; ++row)
      for (int column = 1; column <= 2; ++column) {
        float v = 0;
        std::string text;
        gui::enqCellSetting(PageWidgetIds.layerPolygonTables[i], column, row, v, text);
        append(s, v);
        s += text + ";";
      }
  }
  return s;
}

class WaitingLayerPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installProgram());
    previousBox_ = gui::setBoxHandler([](const gui::BoxRequest& r) {
      boxes.push_back({cp1252::toUtf8(r.caption), cp1252::toUtf8(r.text), r.buttons});
      return gui::defaultAnswer(r);
    });
    boxes.clear();
    dir_ = folder("wartende-schichtseiten");
    previousFolder_ = fs::current_path();
    fs::current_path(dir_);  // where a run's results line lands
  }
  void TearDown() override {
    fs::current_path(previousFolder_);
    gfx::setScreenOff(false);
    gui::setPlainWidgets(false);
    startedprogram::release(previousBox_);
  }

  // The program started on `argument` as main starts it, the layer pages
  // waiting or built; the screen device suspended while they wait, as main
  // does for such a run; its widgets plain or the toolkit's.
  // Plain widgets report nothing a window system does: `withoutWindowEvents`
  // drops what the toolkit's windows report as they appear (their resize),
  // so that both runs take the same actions.
  void start(const std::string& argument, bool waiting, bool plain = false, bool withoutWindowEvents = false) {
    startedprogram::clearStartUpRecords();
    RecentTaskPaths = RecentTaskPathsRecord{};
    gfx::setScreenOff(waiting);
    WindowSettings.layerPagesOnFirstUse = waiting ? 1 : 0;
    gui::setPlainWidgets(plain);
    ProgramControl.programState = kStateOk;
    startUpMainProgram(argument);
    if (!withoutWindowEvents) {
      drain();
      return;
    }
    for (int guard = 0; guard < 50; ++guard) {
      QApplication::processEvents();
      for (int n = gui::pendingActions(); n > 0; --n) {
        const int value = gui::action();
        const gui::ActionState state = gui::enqActionState();
        if (state.event != gui::kEventResize) gui::postCallbackWithState(value, state);
      }
      if (gui::pendingActions() == 0) break;
      runMainLoopPass();
    }
  }

  // The task records after the task was read from the command line and its
  // pages read back as the calculate command reads them.
  std::string readBack(const std::string& task, bool waiting) {
    start(task, waiting);
    EXPECT_EQ(ProgramControl.programState, kStateOk) << task;
    EXPECT_EQ(WindowSettings.layerPagesBuilt, waiting ? 0 : 1);
    collectInputBeforeSave();
    EXPECT_EQ(WindowSettings.layerPagesBuilt, waiting ? 0 : 1);
    return taskRecordBytes();
  }

  std::string copyOf(const std::string& example_) {
    const std::string to = dir_ + "/" + example_;
    fs::copy_file(example(example_), to, fs::copy_options::overwrite_existing);
    return to;
  }

  // beispiel with 20 layers of awkward values, written as a task file.
  std::string manyLayerTask() {
    const std::string path = copyOf("beispiel.lmv");
    start(path, false);
    SoilLayersRecord& s = SoilLayers;
    s.layerCount = kLayerCapacity;
    const char* names[4] = {"Schluff, tonig   ", "Kies ü. Grundwasser", "", "  Auffüllung ß"};
    for (int i = 1; i <= kLayerCapacity; ++i) {
      s.layerName[i] = W(names[i % 4]);
      for (int k = 1; k <= kSoilParameters; ++k) s.parameters(i, k) = 0.123456f * static_cast<float>(i * k) + 1e-7f;
      const int points = i == 20 ? 30 : 3 + i % 5;
      s.boundaryPointCount[i] = points;
      for (int j = 1; j <= kPolylinePoints; ++j) {
        s.boundaryX(i, j) = j <= points ? -2.000049f + 1.337777f * static_cast<float>(j) : 0.0f;
        s.boundaryY(i, j) = j <= points ? 9.87654f - 0.333333f * static_cast<float>(i) : 0.0f;
      }
    }
    // A point at x = 0 inside a polygon: the table's list goes on after it.
    s.boundaryX(7, 3) = 0.0f;
    TaskPaths.taskPath = dir_ + "/viele-schichten.lmv";
    EXPECT_TRUE(writeTaskFile());
    return dir_ + "/viele-schichten.lmv";
  }

  gui::BoxHandler previousBox_;
  std::string dir_;
  fs::path previousFolder_;
};

TEST_F(WaitingLayerPages, ReadingBackWithoutPagesLeavesTheRecordsAsThePagesDo) {
  std::vector<std::string> tasks = {copyOf("beispiel.lmv"), copyOf("schichten-grundwasser-lasten.lmv"),
                                    manyLayerTask()};
  for (const std::string& task : tasks) {
    const std::string built = readBack(task, false);
    const std::string waiting = readBack(task, true);
    ASSERT_EQ(built.size(), waiting.size());
    EXPECT_EQ(firstDifference(built, waiting), -1) << task;
  }
  // The many-layer task did go through the list end rule: layer 7 keeps its
  // five points with the one at x = 0, layer 20 its 30 points.
  EXPECT_EQ(SoilLayers.layerCount, kLayerCapacity);
  EXPECT_EQ(SoilLayers.boundaryPointCount[7], 5);
  EXPECT_EQ(SoilLayers.boundaryPointCount[20], 30);
  EXPECT_EQ(SoilLayers.layerName[1].trimmed(), W("Kies ü. Grundwasser"));
  EXPECT_EQ(SoilLayers.layerName[3].trimmed(), W("  Auffüllung ß"));
  EXPECT_TRUE(boxes.empty()) << boxes.front().caption << ": " << boxes.front().text;
}

TEST_F(WaitingLayerPages, PagesBuiltOnFirstUseShowTheTaskAsPagesBuiltAtStartUp) {
  const std::string task = manyLayerTask();
  start(task, false);
  const std::string shownBuilt = shownOnLayerPages();
  const std::string recordsBuilt = taskRecordBytes();

  start(task, true);
  ASSERT_EQ(WindowSettings.layerPagesBuilt, 0);
  EXPECT_EQ(PageWidgetIds.layerPolygonTables[1], 0);
  // Entering "Schichten" is a first use.
  ensureLayerPagesBuilt();
  ASSERT_EQ(WindowSettings.layerPagesBuilt, 1);
  EXPECT_NE(PageWidgetIds.layerPolygonTables[20], 0);
  EXPECT_EQ(firstDifference(shownOnLayerPages(), shownBuilt), -1);
  EXPECT_EQ(firstDifference(taskRecordBytes(), recordsBuilt), -1);
  // Read back from the pages now built, the task stays as it was read.
  collectInputBeforeSave();
  start(task, false);
  collectInputBeforeSave();
  const std::string readBuilt = taskRecordBytes();
  start(task, true);
  ensureLayerPagesBuilt();
  collectInputBeforeSave();
  EXPECT_EQ(firstDifference(taskRecordBytes(), readBuilt), -1);
}

// The main loop's handlers that need the layer pages build them on their
// first use; those of the ground-line, groundwater and layer tables leave
// them waiting. Each is called as the loop calls it, through inputHandlers.
TEST_F(WaitingLayerPages, LayerHandlersThatNeedThePagesBuildThem) {
  const std::string task = copyOf("beispiel.lmv");
  struct Case {
    const char* name;
    void (*call)();
    bool builds;
  };
  const Case cases[] = {
      {"GOK table", [] { inputHandlers.onGroundLineTableEvent(CallbackWidgetIds.groundLineTable, 0); }, false},
      {"GW table", [] { inputHandlers.onGroundLineTableEvent(CallbackWidgetIds.waterLineTable, 0); }, false},
      {"layer name table", [] { inputHandlers.onLayerTableEvent(CallbackWidgetIds.layerNameTable, 0); }, false},
      {"GOK in Mauer generieren",
       [] { inputHandlers.onGroundLineTableEvent(CallbackWidgetIds.fitGroundLineButton, 1); }, true},
      {"Polygon kopieren", [] { inputHandlers.copyPreviousLayerPolygon(1); }, true},
      {"Schicht einfügen", [] { inputHandlers.insertLayer(1); }, true},
      {"Schicht löschen", [] { inputHandlers.deleteLayer(1); }, true},
      {"insert on Listen",
       [] {
         ProgramControl.currentSelection = 1;
         inputHandlers.onInsertClickedLayer();
       },
       true},
      {"delete on Listen",
       [] {
         ProgramControl.currentSelection = 1;
         inputHandlers.onDeleteClickedLayer();
       },
       true},
      {"layer page entry", [] { inputHandlers.onLayerPageEvent(0, 1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(task, true);
    ASSERT_EQ(WindowSettings.layerPagesBuilt, 0);
    c.call();
    EXPECT_EQ(WindowSettings.layerPagesBuilt, c.builds ? 1 : 0);
    EXPECT_EQ(PageWidgetIds.layerPolygonTables[1] != 0, c.builds);
  }
}

TEST_F(WaitingLayerPages, PlainWidgetsHoldTheTaskAsToolkitWidgets) {
  std::vector<std::string> tasks = {copyOf("beispiel.lmv"), copyOf("schichten-grundwasser-lasten.lmv"),
                                    manyLayerTask()};
  for (const std::string& task : tasks) {
    SCOPED_TRACE(task);
    // Both runs start from the records a run of this task leaves (a read
    // keeps what lies beyond a table's rows), with windows numbered from 1.
    start(task, false, false, true);
    gui::closeMenu();
    start(task, false, false, true);
    std::vector<std::string> toolkit = widgetdump::allWidgets();
    collectInputBeforeSave();
    const std::string toolkitRecords = taskRecordBytes();
    gui::closeMenu();
    start(task, false, true, true);
    std::vector<std::string> plain = widgetdump::allWidgets();
    collectInputBeforeSave();
    EXPECT_EQ(plain.size(), toolkit.size());
    // The font dialog's list holds the fonts the toolkit finds on the system,
    // chosen from when the dialog opens: a plain one stays empty.
    const auto fonts = static_cast<size_t>(CallbackWidgetIds.fontCombo - 1);
    ASSERT_LT(fonts, plain.size());
    EXPECT_NE(toolkit[fonts].find("Sans"), std::string::npos);
    plain[fonts] = toolkit[fonts] = "";
    int differing = 0;
    for (size_t i = 0; i < std::min(plain.size(), toolkit.size()) && differing < 10; ++i)
      if (plain[i] != toolkit[i]) {
        ++differing;
        ADD_FAILURE() << "plain:   " << cp1252::toUtf8(plain[i]) << "\ntoolkit: " << cp1252::toUtf8(toolkit[i]);
      }
    EXPECT_EQ(firstDifference(taskRecordBytes(), toolkitRecords), -1);
  }
  EXPECT_TRUE(boxes.empty()) << boxes.front().caption << ": " << boxes.front().text;
}

TEST_F(WaitingLayerPages, BatchRunWithWaitingPagesComputesTheSameSummary) {
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    const std::string task = copyOf(name);
    start(task + "-c", false);
    ASSERT_EQ(MainLoopState.stopRequested, 1);
    const int builtExit = MainLoopState.exitCode;
    const std::string builtSummary = summaryOfLastRun();
    const std::string builtRecords = taskRecordBytes();
    start(task + "-c", true);
    ASSERT_EQ(MainLoopState.stopRequested, 1);
    EXPECT_EQ(WindowSettings.layerPagesBuilt, 0);
    EXPECT_EQ(MainLoopState.exitCode, builtExit);
    EXPECT_EQ(summaryOfLastRun(), builtSummary) << name;
    EXPECT_EQ(firstDifference(taskRecordBytes(), builtRecords), -1) << name;
    // As main starts a batch run without a screen: pages waiting, widgets plain.
    start(task + "-c", true, true);
    ASSERT_EQ(MainLoopState.stopRequested, 1);
    EXPECT_EQ(MainLoopState.exitCode, builtExit);
    EXPECT_EQ(summaryOfLastRun(), builtSummary) << name;
    EXPECT_EQ(firstDifference(taskRecordBytes(), builtRecords), -1) << name;
  }
  // The six results lines: each example's three runs wrote the same line.
  std::vector<std::string> lines;
  std::string text = bytes(dir_ + "/lmvaerge.dat");
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_EQ(lines[0], lines[2]);
  EXPECT_EQ(lines[3], lines[4]);
  EXPECT_EQ(lines[3], lines[5]);
  EXPECT_NE(lines[0], lines[3]);
}

}  // namespace
}  // namespace tasktest
