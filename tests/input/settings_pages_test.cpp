// The "Nachweise" and "Ausgabeumf." pages through the program's real
// start-up and task reader: the user's choices typed, clicked and chosen on
// the real widgets reach the task records through the page readers; the
// design-situation lists and the standard's partial factors follow the
// method; widgets show, grey and hide by the choices and the task; the
// report presets; undo of a whole read pass or preset; screenshots.
// test-timeout: 300
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "input/settings/calculation_settings_page.h"
#include "input/settings/output_options_page.h"
#include "input/settings/output_items.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/windows.h"
#include "kit/gui/widgets.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/defaults/task_defaults.h"
#include "model/messages/messages.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "model/taskfile/task_file.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "views/system_view.h"
#include "input/started_program.h"

namespace {

const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
const WidgetIdsRecord& w = WidgetIds;

std::filesystem::path screenshotDirSettingsPages() {
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(buildDir / "screenshots");
  return buildDir / "screenshots";
}

// What a widget shows: -1 out of view, 0 greyed, 1 usable.
int shown(int widget) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(widget, info);
  if (!info.visible) return -1;
  return info.status == 0 ? 0 : 1;
}

std::string text(int widget) {
  std::string s = cp1252::toUtf8(gui::enqTextSetting(widget));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::vector<std::string> entriesSettingsPages(int list) {
  std::vector<std::string> e;
  for (int i = 1; i <= gui::enqListCount(list); ++i) e.push_back(cp1252::toUtf8(gui::enqListEntry(list, i)));
  return e;
}

class SettingsPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installProgram());
    ASSERT_EQ(inputHandlers.onCalculationSettingsEvent, &onCalculationSettingsEvent);
    ASSERT_EQ(inputHandlers.onOutputOptionsEvent, &onOutputOptionsEvent);
    previousBox_ = gui::setBoxHandler([](const gui::BoxRequest&) { return gui::kAnswerNo; });
    startedprogram::clearStartUpRecords();
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    drain();
  }
  void TearDown() override {
    startedprogram::release(previousBox_);
  }

  // Runs the loop until no callback waits.
  static void drain() {
    QApplication::processEvents();
    while (gui::pendingActions() > 0) runMainLoopPass();
  }

  // A task from the defaults with `setup` applied, saved into the test's
  // folder and opened as a user opens it (the reader fills the widgets).
  static void openTask(const std::function<void()>& setup = [] {}) {
    resetTaskData();
    // The defaults leave the summaries and the colour switch 0; a task the
    // program has saved holds 1 or 2 there, as its toggles show them.
    for (int k : {58, 59, 60}) OutputOptions.reportSwitch[k] = kOmit;
    setup();
    TaskPaths.taskPath = testenv::tempPath("aufgabe.lmv");
    ASSERT_TRUE(writeTaskFile());
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    UndoBuffer.entryCount = 0;
    gui::flushCallbackQueue();
  }

  // Brings a page and one of its inner pages to the front.
  static void front(int page, int inner) {
    gui::setWidgetStatus(page, 2);
    gui::setWidgetStatus(inner, 2);
    QApplication::processEvents();
    gui::flushCallbackQueue();
  }

  // The user chooses entry `entry` (from 1) of a list.
  static void choose(int list, int entry) {
    auto* box = qobject_cast<QComboBox*>(gui::detail::widgetOf(list));
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(entry - 1);
    Q_EMIT box->activated(entry - 1);
    drain();
  }

  // The user types `typed` into a value entry and presses Return.
  static void type(int entry, const char* typed) {
    auto* edit = qobject_cast<QLineEdit*>(gui::detail::widgetOf(entry));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    drain();
  }

  // The user clicks a toggle or a button.
  static void click(int widget) {
    QWidget* button = gui::detail::widgetOf(widget);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    drain();
  }

  // Undo as the undo command does it: the newest group back into its
  // widgets, then the pages read again while undo runs.
  static void undoLastGroup() {
    UndoBufferRecord& u = UndoBuffer;
    ASSERT_GT(u.entryCount, 0);
    while (u.entryCount > 0) {
      const int n = u.entryCount;
      const int group = u.entryGroup[n];
      restoreUndoEntry(n);
      u.entryCount = n - 1;
      if (group == 0 || u.entryCount == 0 || u.entryGroup[u.entryCount] != group) break;
    }
    u.undoRunning = 1;
    readCalculationSettingsPage();
    readOutputOptionsPage();
    u.undoRunning = 0;
  }

  static void save(const char* file) {
    QWidget* window = gui::detail::widgetOf(WidgetIds.masterWindow);
    ASSERT_NE(window, nullptr);
    gui::WidgetProp normal;
    normal.state = gui::kStateNormal;
    gui::setWidgetProp(WidgetIds.masterWindow, normal);
    window->resize(1022, 643);
    QApplication::processEvents();
    gui::flushCallbackQueue();
    const QImage shot = window->grab().toImage();
    EXPECT_GE(shot.width(), 1000);
    EXPECT_TRUE(shot.save(QString::fromStdString((screenshotDirSettingsPages() / file).string())));
  }

  gui::BoxHandler previousBox_;
};

// ---- "Nachweise": lists and factors of the standards --------------------------

TEST_F(SettingsPages, BearingMethodSetsItsSituationListAndFactors) {
  openTask();
  front(c.checksPage, w.bearingPage);
  struct Row {
    int method;
    const char* caption;
    std::vector<std::string> list;
  };
  const std::vector<std::string> method4 = {"1 (Regelfall)", "2 (Ausnahmefall)", "3 (Sonderlastfall)"};
  const Row kRows[] = {
      {8, "Bemess.situation", {"GEO-2, BS-P", "GEO-2, BS-T", "GEO-2, BS-A"}},
      {4, "Lastfallklasse", method4},
      {2, "Lastfallklasse", method4},  // a global method leaves the list as it was
      {5, "Lastfallklasse", {"GZ 1B, LF1", "GZ 1B, LF2", "GZ 1B, LF3"}},
      {7, "Bemess.situation", {"NV 2, BS 1", "NV 2, BS 2", "NV 2, BS 3"}},
      {9, "Bemess.situation", {"NV 2, BS 1", "NV 2, BS 2", "NV 2, BS 3"}},
      {6, "Lastfallklasse", {"GZ 1B, LF1", "GZ 1B, LF2", "GZ 1B, LF3"}},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.method);
    choose(c.bearingMethodCombo, r.method);
    EXPECT_EQ(CalcOptions.bearingMethod, r.method);
    EXPECT_EQ(text(w.bearingSituationLabel), r.caption);
    EXPECT_EQ(entriesSettingsPages(c.bearingSituationCombo), r.list);
    EXPECT_EQ(gui::enqListSelection(c.bearingSituationCombo), CalcOptions.designSituation);
  }

  // EC 7 with the German annex, persistent situation (DIN 1054:2021 A 2.1,
  // A 2.3): gamma_G 1.35, gamma_Q 1.50, gamma_R,v 1.40, gamma_R,h 1.10; the
  // transient situation BS-T: 1.20, 1.30, 1.30, 1.10.
  choose(c.bearingMethodCombo, 8);
  const auto& entry = PageWidgetIds.bearingFactorEntries;
  struct Factors {
    int situation;
    float permanent, variable, bearing, sliding;
  };
  for (const Factors& f : {Factors{1, 1.35f, 1.5f, 1.4f, 1.1f}, Factors{2, 1.2f, 1.3f, 1.3f, 1.1f}}) {
    SCOPED_TRACE(f.situation);
    choose(c.bearingSituationCombo, f.situation);
    EXPECT_NEAR(PartialFactors.brgPermanentFactor, f.permanent, 1e-6f);
    EXPECT_NEAR(PartialFactors.brgVariableFactor, f.variable, 1e-6f);
    EXPECT_NEAR(PartialFactors.brgResistanceFactor, f.bearing, 1e-6f);
    EXPECT_NEAR(PartialFactors.brgSlidingFactor, f.sliding, 1e-6f);
    EXPECT_NEAR(gui::enqValueSetting(entry[3]), f.permanent, 1e-6f);
    EXPECT_NEAR(gui::enqValueSetting(WidgetIds.slidingFactorEntry), f.sliding, 1e-6f);
  }
  EXPECT_EQ(text(w.bearingSituationLabel), "Bemess.situation");
  EXPECT_EQ(gui::enqListSelection(c.bearingSituationCombo), 2);

  // Only method 4 uses factors on the shear parameters: any other method
  // stores 1.0 for them, whatever the hidden entries hold.
  gui::setValueSetting(entry[1], 1.5f);
  gui::setValueSetting(entry[2], 1.6f);
  PartialFactors.brgUnitWeightFactor = 1.7f;
  type(c.baseFrictionEntry, "25");
  EXPECT_FLOAT_EQ(WallModel.baseFrictionAngle, 25.0f);
  EXPECT_FLOAT_EQ(PartialFactors.brgFrictionFactor, 1.0f);
  EXPECT_FLOAT_EQ(PartialFactors.brgCohesionFactor, 1.0f);
  EXPECT_FLOAT_EQ(PartialFactors.brgUnitWeightFactor, 1.0f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(entry[1]), 1.0f);  // the hidden entries follow
  const int entriesBefore = UndoBuffer.entryCount;
  type(c.baseFrictionEntry, "26");
  EXPECT_EQ(UndoBuffer.entryCount, entriesBefore + 1);  // the angle only
  choose(c.bearingMethodCombo, 4);
  gui::setValueSetting(entry[1], 1.5f);
  type(entry[2], "1,6");
  EXPECT_FLOAT_EQ(PartialFactors.brgFrictionFactor, 1.5f);
  EXPECT_FLOAT_EQ(PartialFactors.brgCohesionFactor, 1.6f);
}

TEST_F(SettingsPages, ChoosingTheSameSituationResetsTheFactorsAndUndoBringsThemBack) {
  openTask([] { CalcOptions.bearingMethod = 8; });
  front(c.checksPage, w.bearingPage);
  const int permanent = PageWidgetIds.bearingFactorEntries[3];
  type(permanent, "1,45");
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.45f);
  EXPECT_EQ(MessageLog.inputModified, 1);

  choose(c.bearingSituationCombo, CalcOptions.designSituation);  // the same situation again
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.35f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(permanent), 1.35f);
  undoLastGroup();
  EXPECT_FLOAT_EQ(gui::enqValueSetting(permanent), 1.45f);
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.45f);

  // "Anfangswerte setzen" does the same.
  click(c.bearingStartValuesButton);
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.35f);
  undoLastGroup();
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.45f);

  // A new situation and its factors go back together, the user's factor with them.
  choose(c.bearingSituationCombo, 3);
  EXPECT_EQ(CalcOptions.designSituation, 3);
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.1f);
  while (UndoBuffer.entryCount > 0 && CalcOptions.designSituation == 3) undoLastGroup();
  EXPECT_EQ(CalcOptions.designSituation, 1);
  EXPECT_EQ(gui::enqListSelection(c.bearingSituationCombo), 1);
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.45f);
}

TEST_F(SettingsPages, SlopeMethodsShowTheirListsAndLoadTheirFactors) {
  openTask([] {
    CalcParameters.slopeMethod = 1;
    CalcOptions.centreDefinition = kSlipCentresGrid;
  });
  front(c.checksPage, w.slopePage);
  const auto& factor = WidgetIds.slopeFactorLabels;  // [2] "Schadensfolgeklasse ", [12] "Wasser, Wasserdruck "
  struct Row {
    int method;
    int loadCase, situation, consequence, waterLabel, startValues;
  };
  const Row kRows[] = {
      {3, -1, 1, 1, 1, 1},
      {4, -1, 1, -1, 1, 1},
      {2, 1, -1, -1, 1, 1},  // the water factor's label is shown with its entry
      {1, -1, -1, -1, -1, -1},
  };
  // Consequence class CC 2 under method 3, kept when method 4 hides the list.
  choose(c.slopeMethodCombo, 3);
  choose(c.consequenceClassCombo, 2);
  EXPECT_EQ(CalcOptions.consequenceClass, 2);
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.method);
    choose(c.slopeMethodCombo, r.method);
    EXPECT_EQ(CalcParameters.slopeMethod, r.method);
    EXPECT_EQ(shown(c.slopeLoadCaseCombo), r.loadCase);
    EXPECT_EQ(shown(factor[11]), r.loadCase);
    EXPECT_EQ(shown(c.slopeSituationCombo), r.situation);
    EXPECT_EQ(shown(c.consequenceClassCombo), r.consequence);
    EXPECT_EQ(shown(factor[2]), r.consequence);
    EXPECT_EQ(shown(factor[12]), r.waterLabel);
    EXPECT_EQ(shown(c.slopeWaterFactorEntry), r.waterLabel);
    EXPECT_EQ(shown(c.slopeStartValuesButton), r.startValues);
    EXPECT_EQ(CalcOptions.consequenceClass, 2);
    // The grid, not the spacing of the automatic search.
    EXPECT_EQ(shown(c.gridLeftXEntry), 1);
    EXPECT_EQ(shown(c.centreSpacingEntry), -1);
  }

  // Method 4, EC 7 with the German annex, GEO-3 in the transient situation
  // BS-T (DIN 1054:2021 A 2.1, A 2.2): gamma_Q 1.20, gamma_phi' = gamma_c' 1.15.
  choose(c.slopeMethodCombo, 4);
  EXPECT_EQ(entriesSettingsPages(c.slopeSituationCombo), (std::vector<std::string>{"GEO-3, BS-P", "GEO-3, BS-T", "GEO-3, BS-A"}));
  choose(c.slopeSituationCombo, 2);
  EXPECT_EQ(CalcOptions.slopeDesignSituation, 2);
  EXPECT_NEAR(PartialFactors.slopeVariableFactor, 1.2f, 1e-6f);
  EXPECT_NEAR(PartialFactors.slopeFrictionFactor, 1.15f, 1e-6f);
  EXPECT_NEAR(PartialFactors.slopeCohesionFactor, 1.15f, 1e-6f);
  EXPECT_NEAR(gui::enqValueSetting(c.slopeFrictionFactorEntry), 1.15f, 1e-6f);

  // Edited, then "Anf.werte": the standard's factors again, "GEO-3, BS-T" still chosen.
  type(c.slopeFrictionFactorEntry, "1,4");
  type(c.slopeWaterFactorEntry, "1,05");
  EXPECT_FLOAT_EQ(PartialFactors.slopeFrictionFactor, 1.4f);
  EXPECT_FLOAT_EQ(PartialFactors.slopeWaterFactor, 1.05f);
  EXPECT_FLOAT_EQ(PartialFactors.slopeWaterFactor2, 1.05f);
  click(c.slopeStartValuesButton);
  EXPECT_EQ(gui::enqListSelection(c.slopeSituationCombo), 2);
  EXPECT_EQ(cp1252::toUtf8(gui::enqListEntry(c.slopeSituationCombo, 2)), "GEO-3, BS-T");
  EXPECT_NEAR(PartialFactors.slopeFrictionFactor, 1.15f, 1e-6f);
  EXPECT_NEAR(gui::enqValueSetting(c.slopeFrictionFactorEntry), 1.15f, 1e-6f);

  // Back to method 1: stored without loading factors; the hidden entries
  // keep the task's factors (they are read for every method, so that undo
  // of a method change gives the factors back with it).
  choose(c.slopeMethodCombo, 1);
  type(c.sliceWidthEntry, "0,3");
  EXPECT_NEAR(PartialFactors.slopeFrictionFactor, 1.15f, 1e-6f);
  EXPECT_NEAR(gui::enqValueSetting(c.slopeFrictionFactorEntry), 1.15f, 1e-6f);
}

// ---- "Nachweise": values the reader converts ----------------------------------

TEST_F(SettingsPages, StripWidthSharesAndGridDivisionsAsStored) {
  openTask();
  const int element = WallModel.selectedElement;
  ASSERT_GE(element, 1);
  ElementCatalogue.elementHeight[element] = 60.0f;
  front(c.checksPage, w.earthPressurePage);

  type(c.stripDivisorEntry, "4");
  EXPECT_NEAR(CalcParameters.earthPressureStripWidth, 0.15f, 1e-6f);  // 0.60 m / 4
  type(c.stripDivisorEntry, "0");
  EXPECT_NEAR(CalcParameters.earthPressureStripWidth, 0.15f, 1e-6f);  // a divisor 0 keeps the width
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.stripDivisorEntry), 4.0f);   // and shows it again
  const int entriesBefore = UndoBuffer.entryCount;
  type(c.atRestPressureEntry, "20");
  EXPECT_EQ(UndoBuffer.entryCount, entriesBefore + 1);  // the share only, nothing for the divisor
  type(c.stripDivisorEntry, "3");
  EXPECT_NEAR(CalcParameters.earthPressureStripWidth, 0.2f, 1e-6f);
  ElementCatalogue.elementHeight[element] = 0.0f;
  type(c.stripDivisorEntry, "5");
  EXPECT_NEAR(CalcParameters.earthPressureStripWidth, 0.2f, 1e-6f);  // no element height: kept
  EXPECT_FLOAT_EQ(stripDivisorShown(0.15f, 60.0f), 4.0f);
  EXPECT_FLOAT_EQ(stripDivisorShown(0.13f, 60.0f), 5.0f);  // 4.6 rounds to 5
  EXPECT_FLOAT_EQ(stripDivisorShown(0.0f, 60.0f), 0.0f);
  EXPECT_FLOAT_EQ(stripDivisorShown(0.15f, 0.0f), 0.0f);

  // A task whose stored width is 0 shows the divisor 0, and keeps its width.
  openTask([] { CalcParameters.earthPressureStripWidth = 0.0f; });
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.stripDivisorEntry), 0.0f);
  type(c.atRestPressureEntry, "10");
  EXPECT_FLOAT_EQ(CalcParameters.earthPressureStripWidth, 0.0f);
  front(c.checksPage, w.earthPressurePage);

  type(c.activePressureEntry, "0");
  EXPECT_FLOAT_EQ(CalcParameters.activeShare, 0.001f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.activePressureEntry), 0.0f);  // the entry keeps showing 0
  type(c.atRestPressureEntry, "40");
  EXPECT_FLOAT_EQ(CalcParameters.atRestShare, 40.0f);
  EXPECT_FLOAT_EQ(CalcParameters.activeShare, 0.001f);  // read again, still not 0

  front(c.checksPage, w.slopePage);
  choose(c.centreDefinitionCombo, kSlipCentresGrid);
  type(c.gridDivisionsXEntry, "2,9");  // the entry shows 3, and the task holds what it shows
  EXPECT_EQ(CalcParameters.gridDivisionsX, 3);
  EXPECT_EQ(gui::enqValueSetting(c.gridDivisionsXEntry), 3.0f);
  type(c.gridDivisionsYEntry, "7");
  EXPECT_EQ(CalcParameters.gridDivisionsY, 7);
  type(c.gridRightXEntry, "12,5");
  EXPECT_FLOAT_EQ(CalcParameters.gridCornerX[3], 12.5f);
}

TEST_F(SettingsPages, EarthResistanceNoneClearsItsCoefficientUndoably) {
  openTask([] {
    CalcOptions.earthResistance = 2;
    CalcParameters.earthResistanceFactor = 0.5f;
    CalcParameters.verticalEarthResistanceOn = kYes;
  });
  front(c.checksPage, w.earthPressurePage);
  type(c.slipPlaneFactorEntry, "1,1");  // a first pass shows the page's states
  EXPECT_EQ(shown(c.passiveEarthFactorEntry), 1);
  EXPECT_EQ(shown(c.verticalResistanceToggle), 1);
  EXPECT_EQ(gui::enqToggleSwitch(c.verticalResistanceToggle), 1);

  // "keiner" clears the coefficient at once, in the same undo step (before,
  // the page's next callback cleared it, unasked and as a step of its own).
  choose(c.earthResistanceCombo, 1);  // "keiner"
  EXPECT_EQ(CalcOptions.earthResistance, 1);
  EXPECT_EQ(shown(c.passiveEarthFactorEntry), -1);
  EXPECT_EQ(shown(w.passiveEarthFactorLabel), -1);
  EXPECT_EQ(shown(c.verticalResistanceToggle), -1);
  EXPECT_EQ(shown(w.verticalResistanceLabel), -1);
  EXPECT_FLOAT_EQ(CalcParameters.earthResistanceFactor, 0.0f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.passiveEarthFactorEntry), 0.0f);

  const int entriesSettingsPages = UndoBuffer.entryCount;
  choose(c.earthPressureStandardCombo, CalcOptions.earthPressureStandard);  // the page's next callback
  EXPECT_EQ(UndoBuffer.entryCount, entriesSettingsPages);
  EXPECT_FLOAT_EQ(CalcParameters.earthResistanceFactor, 0.0f);
  undoLastGroup();
  EXPECT_FLOAT_EQ(CalcParameters.earthResistanceFactor, 0.5f);
  EXPECT_EQ(CalcOptions.earthResistance, 2);
  choose(c.earthResistanceCombo, 1);

  // Passive earth pressure again with a coefficient 0: no vertical component.
  choose(c.earthResistanceCombo, 2);
  type(c.passiveEarthFactorEntry, "0");
  EXPECT_EQ(shown(c.passiveEarthFactorEntry), 1);
  EXPECT_EQ(shown(c.verticalResistanceToggle), -1);
}

TEST_F(SettingsPages, VariableLoadsNeedAVariableOrWindLoad) {
  openTask();  // the defaults carry no loads
  front(c.checksPage, w.earthPressurePage);
  type(c.slipPlaneFactorEntry, "1,2");
  EXPECT_EQ(CalcOptions.variableLoadsOn, kNo);
  EXPECT_EQ(gui::enqToggleSwitch(c.variableLoadsToggle), 0);
  EXPECT_EQ(shown(c.variableLoadsToggle), 0);
  EXPECT_EQ(shown(w.variableLoadsHeading), 0);

  openTask([] {
    fixture::setLineLoad(1, 12.0f, 10.0f, kVariableLoad);
    CalcOptions.variableLoadsOn = kYes;
  });
  front(c.checksPage, w.earthPressurePage);
  type(c.slipPlaneFactorEntry, "1,2");
  EXPECT_EQ(shown(c.variableLoadsToggle), 1);
  EXPECT_EQ(CalcOptions.variableLoadsOn, kYes);
  click(c.variableLoadsToggle);
  EXPECT_EQ(CalcOptions.variableLoadsOn, kNo);
  click(c.variableLoadsToggle);
  EXPECT_EQ(CalcOptions.variableLoadsOn, kYes);

  openTask([] { fixture::setLineLoad(1, 12.0f, 10.0f, kPermanentLoad); });
  type(c.slipPlaneFactorEntry, "1,2");
  EXPECT_EQ(shown(c.variableLoadsToggle), 0);

  openTask([] {  // a wind load counts as variable
    WallModel.wallType = kWallTypeNoise;
    CalcOptions.windLoadsOn = kYes;
    LoadTables.windLoadCount = 1;
    LoadTables.windTopY[1] = 2.0f;
    LoadTables.windTopPressure[1] = 0.5f;
    LoadTables.windBottomPressure[1] = 0.5f;
  });
  ASSERT_EQ(LoadTables.windLoadCount, 1);
  type(c.slipPlaneFactorEntry, "1,2");
  EXPECT_EQ(shown(c.variableLoadsToggle), 1);
}

TEST_F(SettingsPages, FoundationChecksShowTheirMethodAndFactorPanel) {
  openTask();
  front(c.checksPage, w.bearingPage);
  const auto& label = WidgetIds.bearingFactorLabels;
  const auto& entry = PageWidgetIds.bearingFactorEntries;
  choose(c.bearingMethodCombo, 4);
  EXPECT_EQ(shown(entry[1]), 1);
  EXPECT_EQ(shown(label[2]), 1);
  EXPECT_EQ(shown(entry[3]), -1);
  EXPECT_EQ(shown(c.baseFrictionEntry), -1);  // method 4 has no base friction angle
  choose(c.bearingMethodCombo, 8);
  EXPECT_EQ(shown(entry[1]), -1);
  EXPECT_EQ(shown(entry[3]), 1);
  EXPECT_EQ(shown(WidgetIds.slidingFactorEntry), 1);
  EXPECT_EQ(shown(c.baseFrictionEntry), 1);
  EXPECT_EQ(shown(c.passiveReductionEntry), 1);
  choose(c.bearingMethodCombo, 7);
  EXPECT_EQ(shown(c.baseFrictionEntry), -1);
  choose(c.bearingMethodCombo, 2);
  EXPECT_EQ(shown(w.bearingFactorsHeading), -1);
  EXPECT_EQ(shown(c.bearingSituationCombo), -1);
  EXPECT_EQ(shown(c.passiveReductionEntry), -1);
  choose(c.bearingMethodCombo, 8);
  click(c.bearingCheckToggle);
  click(c.slidingCheckToggle);
  EXPECT_EQ(CalcOptions.bearingCheckOn, kNo);
  EXPECT_EQ(shown(entry[3]), -1);
  EXPECT_EQ(shown(c.bearingFactorsToggle), 0);  // the output page follows at once
  EXPECT_EQ(shown(c.failureBodyLargeToggle), -1);
  EXPECT_EQ(shown(c.bearingMethodCombo), 1);  // overturning is still checked
  click(c.overturningCheckToggle);
  EXPECT_EQ(shown(c.bearingMethodCombo), -1);
  EXPECT_EQ(shown(w.baseFrictionLabel), -1);

  front(c.checksPage, w.slopePage);
  click(c.settlementCheckToggle);
  EXPECT_EQ(CalcOptions.settlementCheckOn, kNo);
  EXPECT_EQ(shown(c.settlementStripEntry), -1);
  click(c.slopeCheckToggle);
  EXPECT_EQ(CalcOptions.slopeCheckOn, kNo);
  EXPECT_EQ(shown(c.sliceWidthEntry), -1);
  EXPECT_EQ(shown(c.slopeMethodCombo), -1);
  EXPECT_EQ(shown(c.slopeCheckToggle), 1);
  EXPECT_EQ(shown(c.slipCircleListCombo), 0);
  EXPECT_EQ(shown(c.settlementResultToggle), 0);
}

TEST_F(SettingsPages, ATaskReadShowsItsSettingsAndReadsBackUnchanged) {
  openTask([] {
    CalcOptions.bearingMethod = 8;
    CalcOptions.designSituation = 2;
    CalcOptions.earthResistance = 3;
    CalcParameters.earthResistanceFactor = 0.75f;
    CalcParameters.slopeMethod = 2;
    CalcOptions.slopeLoadCase = 3;
    PartialFactors.slopeFrictionFactor = 1.33f;
    CalcParameters.gridDivisionsX = 6;
    OutputOptions.reportSwitch[12] = kOmit;
    OutputOptions.reportSwitch[19] = 2;
    OutputOptions.figureFullSize[kFigureEarthPressure] = 1;
    OutputOptions.figureScale[kFigureEarthPressure] = 75;
  });
  EXPECT_EQ(gui::enqListSelection(c.bearingMethodCombo), 8);
  EXPECT_EQ(gui::enqListSelection(c.bearingSituationCombo), 2);
  EXPECT_EQ(cp1252::toUtf8(gui::enqListEntry(c.bearingSituationCombo, 2)), "GEO-2, BS-T");
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.passiveEarthFactorEntry), 0.75f);
  EXPECT_EQ(gui::enqListSelection(c.slopeLoadCaseCombo), 3);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.slopeFrictionFactorEntry), 1.33f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.gridDivisionsXEntry), 6.0f);
  EXPECT_EQ(gui::enqToggleSwitch(c.stripPressureToggle), 0);
  EXPECT_EQ(gui::enqListSelection(c.slipCircleListCombo), 2);
  EXPECT_EQ(gui::enqToggleSwitch(c.pressureLargeToggle), 1);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.pressureScaleEntry), 75.0f);

  const PartialFactorsRecord factors = PartialFactors;
  MessageLog.inputModified = 0;
  readCalculationSettingsPage();
  readOutputOptionsPage();
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_FLOAT_EQ(PartialFactors.slopeFrictionFactor, 1.33f);  // method 2 keeps its own factors
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, factors.brgPermanentFactor);
  EXPECT_EQ(OutputOptions.figureScale[kFigureEarthPressure], 75);
}

// Stored values the entries cannot hold come back from the pages unchanged:
// a grid division of 2^31 - 1 is shown as the real 2^31 and was read back
// as INT_MIN; a strip width of 1e-45 m gave an infinite divisor cast to int
// (undefined behaviour) and the width of that divisor; a figure scale of
// 2^31 - 1 the same as the division. The entry shows the strip divisor's
// limit; the input check refuses such values.
TEST_F(SettingsPages, ValuesBeyondTheEntriesReadBackUnchanged) {
  constexpr int kLargest = 2147483647;
  openTask([] {
    CalcParameters.gridDivisionsX = kLargest;
    CalcParameters.gridDivisionsY = -kLargest - 1;
    CalcParameters.earthPressureStripWidth = 1.0e-45f;
    OutputOptions.figureScale[kFigureEarthPressure] = kLargest;
  });
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.stripDivisorEntry), static_cast<float>(kStripDivisorLimit));
  MessageLog.inputModified = 0;
  readCalculationSettingsPage();
  readOutputOptionsPage();
  EXPECT_EQ(CalcParameters.gridDivisionsX, kLargest);
  EXPECT_EQ(CalcParameters.gridDivisionsY, -kLargest - 1);
  EXPECT_EQ(CalcParameters.earthPressureStripWidth, 1.0e-45f);
  EXPECT_EQ(OutputOptions.figureScale[kFigureEarthPressure], kLargest);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(UndoBuffer.entryCount, 0);

  EXPECT_FLOAT_EQ(stripDivisorShown(1.0e-45f, 60.0f), static_cast<float>(kStripDivisorLimit));
  EXPECT_FLOAT_EQ(stripDivisorShown(-1.0e-45f, 60.0f), -static_cast<float>(kStripDivisorLimit));
}

// The sample tasks as the program reads them: every setting the pages show
// comes back unchanged from the page readers, but for what the readers are
// there to change (the strip width to H / 100 over the shown divisor, the
// shear-parameter factors outside method 4, words 0 of switches whose toggle
// shows on or off).
TEST_F(SettingsPages, SampleTasksReadBackAsTheTaskHoldsThem) {
  for (const char* sample : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(sample);
    const std::string copy = testenv::tempPath(sample);
    ASSERT_TRUE(testenv::writeFile(copy, testenv::readFile(testenv::sourceDir() + "examples/" + sample)));
    TaskPaths.taskPath = copy;
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    const CalcOptionsRecord o = CalcOptions;
    const CalcParametersRecord p = CalcParameters;
    const PartialFactorsRecord f = PartialFactors;
    const OutputOptionsRecord out = OutputOptions;
    MessageLog.inputModified = 0;
    readCalculationSettingsPage();
    readOutputOptionsPage();

    const CalcOptionsRecord read = CalcOptions;
    for (int n = 1; n <= kCalcOptionsWords; ++n) {
      CalcOptions = o;
      const int stored = calcOptionsWord(n);
      CalcOptions = read;
      EXPECT_EQ(calcOptionsWord(n), stored) << "word " << n;
    }
    EXPECT_EQ(CalcOptions.designSituation, o.designSituation);
    if (p.slopeMethod == 2) { EXPECT_EQ(CalcOptions.slopeLoadCase, o.slopeLoadCase); }
    if (p.slopeMethod >= 3) { EXPECT_EQ(CalcOptions.slopeDesignSituation, o.slopeDesignSituation); }
    const float height = selectedElementHeight();
    const float divisor = stripDivisorShown(p.earthPressureStripWidth, height);
    EXPECT_FLOAT_EQ(CalcParameters.earthPressureStripWidth,
                    divisor == 0.0f ? p.earthPressureStripWidth : height / 100.0f / divisor);
    for (auto field : {&CalcParametersRecord::failurePlaneFactor, &CalcParametersRecord::activeShare,
                       &CalcParametersRecord::atRestShare, &CalcParametersRecord::horizontalSliceWidth,
                       &CalcParametersRecord::earthResistanceFactor, &CalcParametersRecord::passiveReductionFactor,
                       &CalcParametersRecord::centreSpacing, &CalcParametersRecord::verticalSliceWidth})
      EXPECT_EQ(CalcParameters.*field, p.*field);
    EXPECT_EQ(CalcParameters.gridCornerX[1], p.gridCornerX[1]);
    EXPECT_EQ(CalcParameters.gridCornerY[3], p.gridCornerY[3]);
    EXPECT_EQ(CalcParameters.gridDivisionsX, p.gridDivisionsX);
    EXPECT_EQ(CalcParameters.slopeMethod, p.slopeMethod);
    EXPECT_EQ(CalcParameters.endWedges, p.endWedges);
    for (auto field : {&PartialFactorsRecord::brgPermanentFactor, &PartialFactorsRecord::brgVariableFactor,
                       &PartialFactorsRecord::brgWaterFactor, &PartialFactorsRecord::brgResistanceFactor,
                       &PartialFactorsRecord::brgSlidingFactor})
      EXPECT_EQ(PartialFactors.*field, f.*field);
    if (o.bearingMethod == 4) { EXPECT_EQ(PartialFactors.brgFrictionFactor, f.brgFrictionFactor); }
    if (p.slopeMethod >= 2) { EXPECT_EQ(PartialFactors.slopeFrictionFactor, f.slopeFrictionFactor); }
    for (int k = 1; k <= kReportSwitches; ++k) {
      const int word = out.reportSwitch[k];
      if (outputSwitchWidget(k) != 0 && (word == kPrint || word == kOmit || k == 19 || k == 47)) {
        EXPECT_EQ(OutputOptions.reportSwitch[k], word) << "OUT(" << k << ")";
      }
    }
    for (int j = 1; j <= kReportFigures; ++j) {
      if (out.figureFullSize[j] == 1 || out.figureFullSize[j] == 2) {
        EXPECT_EQ(OutputOptions.figureFullSize[j], out.figureFullSize[j]) << j;
      }
      EXPECT_EQ(OutputOptions.figureScale[j], out.figureScale[j]) << j;
    }
  }
}

TEST_F(SettingsPages, EachWidgetShowsItsHelp) {
  openTask([] { CalcParameters.slopeMethod = 4; });
  struct Row {
    int page, inner, widget;
    const char* key;
    int sketch, highlight;
  };
  const Row kRows[] = {
      {c.checksPage, w.earthPressurePage, c.activePressureEntry, "[HELP Ber1]", 47, 1},
      {c.checksPage, w.earthPressurePage, c.slipPlaneFactorEntry, "[HELP Ber2]", 25, 2},
      {c.checksPage, w.bearingPage, PageWidgetIds.bearingFactorEntries[1], "[HELP Wolb10]", 45, 1},
      {c.checksPage, w.slopePage, c.centreSpacingEntry, "[HELP Pirk4]", 37, 1},
      {c.checksPage, w.slopePage, c.slopeFrictionFactorEntry, "[HELP PirkEC7D]", 45, 1},
      {w.outputPage, w.wholeWallPage, c.pressureScaleEntry, "[HELP Ausg4]", -1, -1},
      {w.outputPage, w.jointsPage, c.jointWaterScaleEntry, "[HELP Ausg7]", -1, -1},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.key);
    front(r.page, r.inner);
    type(r.widget, "1");
    EXPECT_EQ(ProgramControl.activeWidget, r.widget);
    EXPECT_EQ(HelpState.lastHelpKey.trimmed(), r.key);
    if (r.sketch > 0) {
      EXPECT_EQ(ProgramControl.shownSketchNumber, r.sketch);
      EXPECT_EQ(ProgramControl.shownSketchHighlight, r.highlight);
    }
  }
}

// ---- "Ausgabeumf." --------------------------------------------------------------

int out(int k) { return OutputOptions.reportSwitch[k]; }

TEST_F(SettingsPages, ShortAndLongPrintPresets) {
  openTask([] {
    OutputOptions.reportSwitch[60] = kOmit;
    OutputOptions.figureFullSize[kFigureWall] = 1;
    OutputOptions.figureFullSize[kFigureGeometry] = 1;
    OutputOptions.figureFullSize[kFigureBasePressure] = 1;
    OutputOptions.figureScale[kFigureBasePressure] = 50;
  });
  front(w.outputPage, w.jointsPage);
  const OutputOptionsRecord before = OutputOptions;

  click(c.shortPrintButton);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(out(k), kOmit) << k;
  for (int k : {10, 31, 11, 17, 18, 20, 21, 27, 41, 46, 48, 52, 53}) EXPECT_EQ(out(k), kOmit) << k;
  EXPECT_EQ(out(19), 3);
  EXPECT_EQ(out(47), 3);
  EXPECT_EQ(out(58), kPrint);
  EXPECT_EQ(out(59), kPrint);
  EXPECT_EQ(out(60), kOmit);  // "Farbige Graphiken" unchanged
  EXPECT_EQ(OutputOptions.figureFullSize[kFigureGeometry], 2);
  EXPECT_EQ(OutputOptions.figureFullSize[kFigureWall], 1);
  EXPECT_EQ(OutputOptions.figureFullSize[kFigureBasePressure], 1);
  EXPECT_EQ(OutputOptions.figureScale[kFigureBasePressure], 50);
  EXPECT_EQ(gui::enqToggleSwitch(c.wallDataToggle), 0);
  EXPECT_EQ(gui::enqToggleSwitch(c.inputSummaryToggle), 1);
  EXPECT_EQ(gui::enqListSelection(c.jointSlipCircleListCombo), 3);

  // One undo takes the whole preset back.
  undoLastGroup();
  // Switch 3 too, which no widget shows: the preset recorded it for undo.
  for (int k = 1; k <= kReportSwitches; ++k) EXPECT_EQ(out(k), before.reportSwitch[k]) << k;
  for (int j = 1; j <= kReportFigures; ++j) EXPECT_EQ(OutputOptions.figureFullSize[j], before.figureFullSize[j]) << j;

  click(c.shortPrintButton);
  click(c.longPrintButton);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(out(k), kPrint) << k;
  for (int k : {10, 31, 11, 16, 18, 20, 25, 27, 41, 46, 48, 49, 53}) EXPECT_EQ(out(k), kPrint) << k;
  EXPECT_EQ(out(19), 1);
  EXPECT_EQ(out(47), 1);
  EXPECT_EQ(out(58), kOmit);
  EXPECT_EQ(out(59), kOmit);
  EXPECT_EQ(out(60), kOmit);
  EXPECT_EQ(OutputOptions.figureFullSize[kFigureWall], 1);  // the first figure keeps its size
  for (int j = 2; j <= kReportFigures; ++j) EXPECT_EQ(OutputOptions.figureFullSize[j], 2) << j;
  EXPECT_EQ(OutputOptions.figureScale[kFigureBasePressure], 50);
  EXPECT_EQ(gui::enqToggleSwitch(c.resultsSummaryToggle), 0);
  EXPECT_EQ(gui::enqToggleSwitch(c.basePressureLargeToggle), 0);
}

TEST_F(SettingsPages, FigureSizeAndScaleFollowTheirSwitches) {
  openTask();
  front(w.outputPage, w.wholeWallPage);
  const int label = WidgetIds.figureScaleLabels[kFigureWall];
  click(c.wallSectionFigureToggle);  // "Querschnitt der Mauer" off
  ASSERT_EQ(out(31), kOmit);
  EXPECT_EQ(shown(c.wallSectionLargeToggle), -1);
  EXPECT_EQ(shown(label), -1);
  EXPECT_EQ(shown(c.wallSectionScaleEntry), -1);
  click(c.wallSectionFigureToggle);  // on again, "groß" off
  EXPECT_EQ(out(31), kPrint);
  EXPECT_EQ(shown(c.wallSectionLargeToggle), 1);
  EXPECT_EQ(shown(c.wallSectionScaleEntry), -1);
  click(c.wallSectionLargeToggle);
  EXPECT_EQ(OutputOptions.figureFullSize[kFigureWall], 1);
  EXPECT_EQ(shown(label), 1);
  EXPECT_EQ(shown(c.wallSectionScaleEntry), 1);
  type(c.wallSectionScaleEntry, "250,7");  // shown as 251, held as shown
  EXPECT_EQ(OutputOptions.figureScale[kFigureWall], 251);

  // "Querschnitt der Geometrie" is report switch 10, not the calculation's switch 10.
  ASSERT_EQ(CalcOptions.switch10, 1);
  click(c.profileFigureToggle);
  EXPECT_EQ(out(10), kOmit);
  EXPECT_EQ(CalcOptions.switch10, 1);
}

TEST_F(SettingsPages, SwitchesOfPartsTheTaskLacksAreGreyed) {
  openTask([] {
    CalcOptions.groundwaterOn = kNo;
    CalcOptions.bearingCheckOn = kNo;
    CalcOptions.slopeCheckOn = kNo;
    CalcOptions.settlementCheckOn = kNo;
    WallModel.wallType = kWallTypeNoise;
  });
  front(w.outputPage, w.wholeWallPage);
  click(c.checkDataToggle);
  for (int toggle : {c.waterLineDataToggle, c.waterPressureToggle, c.jointWaterPressureToggle, c.waterFigureToggle,
                     c.jointWaterFigureToggle, c.surfaceLoadDataToggle, c.wallForceDataToggle, c.bearingFactorsToggle,
                     c.stabilityResultToggle, c.failureBodyFigureToggle, c.slipCircleListCombo, c.sliceValuesToggle,
                     c.slipCircleFigureToggle, c.upperJointStabilityToggle, c.settlementResultToggle})
    EXPECT_EQ(shown(toggle), 0) << toggle;
  for (int hidden : {c.waterLargeToggle, c.jointWaterLargeToggle, c.failureBodyLargeToggle, c.slipCircleLargeToggle,
                     c.jointSlipCircleListCombo, c.jointSliceValuesToggle, c.jointSlipCircleFigureToggle,
                     c.jointSlipCircleLargeToggle, c.jointSlipCircleScaleEntry})
    EXPECT_EQ(shown(hidden), -1) << hidden;
  EXPECT_EQ(out(4), kPrint);  // greyed, the stored switch stays
  EXPECT_EQ(out(14), kPrint);
  EXPECT_EQ(shown(c.pressureLargeToggle), 1);
  save("settings_ausgabe_gesamtmauer_ohne.png");

  openTask([] {
    fixture::setWater("(0 8, 20 8)");
    fixture::setSurfaceLoad(1, 10.0f, 14.0f, 5.0f, 5.0f, kPermanentLoad);
  });
  front(w.outputPage, w.wholeWallPage);
  click(c.checkDataToggle);
  for (int toggle : {c.waterLineDataToggle, c.waterPressureToggle, c.waterFigureToggle, c.surfaceLoadDataToggle,
                     c.bearingFactorsToggle, c.sliceValuesToggle, c.settlementResultToggle})
    EXPECT_EQ(shown(toggle), 1) << toggle;
  EXPECT_EQ(shown(c.wallForceDataToggle), 0);
  EXPECT_EQ(shown(c.slipCircleListCombo), 1);
  EXPECT_EQ(shown(c.jointSlipCircleListCombo), 1);
}

// ---- what a user sees ------------------------------------------------------------

TEST_F(SettingsPages, Screenshots) {
  openTask([] {
    CalcParameters.slopeMethod = 1;
    CalcOptions.centreDefinition = kSlipCentresGrid;
    fixture::setLineLoad(1, 12.0f, 10.0f, kVariableLoad);
  });
  front(c.checksPage, w.slopePage);
  type(c.sliceWidthEntry, "0,25");
  save("settings_nachweise_boeschung_verfahren1.png");
  choose(c.slopeMethodCombo, 4);
  choose(c.centreDefinitionCombo, kSlipCentresSearch);
  save("settings_nachweise_boeschung_verfahren4.png");
  front(c.checksPage, w.bearingPage);
  choose(c.bearingMethodCombo, 8);
  save("settings_nachweise_grundbruch_verfahren8.png");
  front(c.checksPage, w.earthPressurePage);
  choose(c.earthResistanceCombo, 2);
  save("settings_nachweise_erddruck.png");
  front(w.outputPage, w.wholeWallPage);
  click(c.shortPrintButton);
  save("settings_ausgabe_gesamtmauer_kurz.png");
  front(w.outputPage, w.jointsPage);
  save("settings_ausgabe_fugen_kurz.png");
  click(c.longPrintButton);
  save("settings_ausgabe_fugen_lang.png");
}

}  // namespace
