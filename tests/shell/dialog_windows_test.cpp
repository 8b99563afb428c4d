// The secondary windows through the program's start-up: each exists hidden
// with its title, the prompts stay hidden, the information window shows the
// version, the RTF-command dialog starts on the installed program with its
// commands greyed out, Ctrl+F shows the empty footer window, the viewer's
// empty report has no stray "|", "abbrechen" and "OK" hide their dialog.
// Screenshots of every window go to <build>/screenshots.
// test-timeout: 120
#include "shell/shell_window_fixture.h"

#include "kit/base/cp1252.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/trees.h"
#include "shell/dialog_windows.h"
#include "shell/window_placement.h"

namespace {

// Built at namespace scope with 1920 by 1200, so it exists for the whole test program, before the
// SetUp of any test.
const shelltest::ScreenOfSize kScreen(1920, 1200);

// Each test starts the program afresh and ends it afterwards, so a window shown or hidden by one
// test does not carry over to the next.
class DialogWindows : public ::testing::Test {
 protected:
  void SetUp() override { shelltest::startProgram(); }
  void TearDown() override { shelltest::endProgram(); }

  // Posts a value with its indicator and runs one pass.
  static void pass(int value, int indicator = 0) {
    // The indicator travels in the action state posted together with the value; one main loop pass
    // then handles that single posting.
    gui::ActionState s;
    s.indicator = indicator;
    gui::postCallbackWithState(value, s);
    runMainLoopPass();
  }
};

// The id is read from the records at call time, after start-up has filled them.
struct Window {
  const char* name;  // screenshot file
  int id;
  const char* title;
};

// A function rather than a fixed table: the ids exist only once the fixture's start-up has built
// the windows, so the list must be built inside each test.
std::vector<Window> allWindows() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  return {
      {"dialog_new_task_prompt", w.newTaskPromptWindow, "Neue Aufgabe"},
      {"dialog_modify_task_prompt", w.modifyPromptWindow, "Aufgabe modifizieren"},
      {"dialog_viewer", w.viewerWindow, "Eingabedaten und Ergebnisse"},
      {"dialog_graphik", w.hiddenGraphicsWindow, "Graphik"},
      {"dialog_parallel_shift", c.parallelShiftWindow, "Parallelverschiebung"},
      {"dialog_font_size", w.fontSizeWindow, "Schriftgröße"},
      {"dialog_program_info", c.programInfoWindow, "Programminformationen Stavikon"},
      {"dialog_font", c.fontWindow, "Font-Auswahl"},
      {"dialog_grid_step", c.gridStepWindow, "Rastergenauigkeit"},
      {"dialog_footer", w.footerWindow, "Fußzeilen"},
      {"dialog_recent_tasks", w.recentWindow, "Aufgaben zuletzt verwendet"},
      {"dialog_rtf_command", w.rtfCommandWindow, "Rtf-Datei Aufruf"},
  };
}

// The widget text is converted from cp1252 to UTF-8 before the compare, since titles such as
// "Schriftgröße" hold non-ASCII letters written in UTF-8 in this file.
TEST_F(DialogWindows, EveryWindowExistsHiddenWithItsTitle) {
  for (const Window& w : allWindows()) {
    SCOPED_TRACE(w.title);
    ASSERT_NE(w.id, 0);
    gui::WidgetInfo info;
    gui::enqWidgetInfo(w.id, info);
    EXPECT_EQ(cp1252::toUtf8(info.text), w.title);
    EXPECT_FALSE(shelltest::visible(w.id));
  }
  EXPECT_NE(WidgetIds.hiddenGraphicsPanel, 0);
}

// The viewer is first placed as its menu entry would place it; every window is removed after its
// shot, and a width above 200 shows something was actually drawn.
TEST_F(DialogWindows, ScreenshotsOfEveryWindow) {
  for (const Window& w : allWindows()) {
    SCOPED_TRACE(w.title);
    if (w.id == WidgetIds.viewerWindow) placeInputResultsViewer(w.id);  // as the menu entry shows it
    gui::drawWindow(w.id);
    const QSize size = shelltest::saveScreenshot(w.id, w.name);
    EXPECT_GT(size.width(), 200);
    gui::removeWindow(w.id);
  }
}

// These are the four values that could lead to a task prompt; after all of them both prompt
// windows must still be hidden.
TEST_F(DialogWindows, PromptsAreNeverShown) {
  // Every command of the task files runs without a prompt appearing.
  for (int value : {CallbackWidgetIds.newTaskEntry, CallbackWidgetIds.openTaskEntry,
                    CallbackWidgetIds.deleteTaskEntry, CallbackWidgetIds.newTaskIcon})
    pass(value);
  EXPECT_FALSE(shelltest::visible(WidgetIds.newTaskPromptWindow));
  EXPECT_FALSE(shelltest::visible(WidgetIds.modifyPromptWindow));
}

// The OK button answers to its select value (id plus kSelectOffset), not its bare id.
TEST_F(DialogWindows, InformationWindowShowsTheVersion) {
  EXPECT_EQ(gui::enqTextSetting(CallbackWidgetIds.versionEntry), "Version 8.26.08, 5.11.2026");
  pass(CallbackWidgetIds.programInfoEntry);
  EXPECT_TRUE(shelltest::visible(CallbackWidgetIds.programInfoWindow));
  pass(CallbackWidgetIds.programInfoOkButton + kSelectOffset);
  EXPECT_FALSE(shelltest::visible(CallbackWidgetIds.programInfoWindow));
}

// The standard toggle at 1 means the installed program is used, so both labels and both entries
// have status 0 while the save and close buttons have status 1.
TEST_F(DialogWindows, RtfCommandDialogStartsOnTheInstalledProgram) {
  EXPECT_EQ(gui::enqToggleSwitch(CallbackWidgetIds.rtfStandardToggle), 1);
  for (int id : {WidgetIds.rtfOpenLabel, WidgetIds.rtfPrintLabel, CallbackWidgetIds.rtfOpenEntry,
                 CallbackWidgetIds.rtfPrintEntry}) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(id, info);
    EXPECT_EQ(info.status, 0) << id;
  }
  for (int id : {CallbackWidgetIds.rtfSaveButton, CallbackWidgetIds.rtfCloseButton}) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(id, info);
    EXPECT_EQ(info.status, 1) << id;
  }
  // The menu shows it, "beenden" hides it.
  pass(CallbackWidgetIds.rtfCommandEntry);
  EXPECT_TRUE(shelltest::visible(WidgetIds.rtfCommandWindow));
  pass(CallbackWidgetIds.rtfCloseButton + kSelectOffset);
  EXPECT_FALSE(shelltest::visible(WidgetIds.rtfCommandWindow));
}

// Ctrl+F arrives as kKeyValueBase plus the key's code; with no task loaded the footer text is only
// blanks and newlines.
TEST_F(DialogWindows, CtrlFBeforeAnyTaskShowsTheEmptyFooterWindow) {
  pass(kKeyValueBase + kKeyFooter);
  EXPECT_TRUE(shelltest::visible(WidgetIds.footerWindow));
  const std::string shown = gui::enqTextSetting(WidgetIds.footerText);
  EXPECT_EQ(shown.find_first_not_of(" \n"), std::string::npos) << "[" << shown << "]";
  // Its close box hides it.
  pass(WidgetIds.footerWindow, gui::kIndicatorCloseRequest);
  EXPECT_FALSE(shelltest::visible(WidgetIds.footerWindow));
}

TEST_F(DialogWindows, ViewerStartsWithAnEmptyReportAndTree) {
  const std::string shown = gui::enqTextSetting(WidgetIds.viewerText);
  EXPECT_EQ(shown.find('|'), std::string::npos);
  EXPECT_EQ(shown.find_first_not_of(" \n"), std::string::npos) << "[" << shown << "]";
  EXPECT_EQ(gui::enqTreeEntryCount(WidgetIds.viewerTree), 0);
}

// Index 1 holds "kleiner", index 2 "größer"; the combo starts on 1.
TEST_F(DialogWindows, FontSizeDialogStartsOnSmaller) {
  EXPECT_EQ(gui::enqListSelection(CallbackWidgetIds.fontSizeCombo), 1);
  EXPECT_EQ(gui::enqListEntry(CallbackWidgetIds.fontSizeCombo, 1), "kleiner");
  EXPECT_EQ(gui::enqListEntry(CallbackWidgetIds.fontSizeCombo, 2), W("größer"));
}

// "abbrechen" and "OK" hide their dialog; the values stay as they were.
TEST_F(DialogWindows, CancelAndOkHideTheirDialog) {
  // The grid step dialog appears only with its OK button, all the others with both buttons.
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  struct Case {
    int window, button;
  };
  const Case cases[] = {
      {c.parallelShiftWindow, c.parallelShiftCancelButton}, {c.parallelShiftWindow, c.parallelShiftOkButton},
      {WidgetIds.fontSizeWindow, c.fontSizeCancelButton},   {WidgetIds.fontSizeWindow, c.fontSizeOkButton},
      {c.fontWindow, c.fontCancelButton},                   {c.fontWindow, c.fontOkButton},
      {c.gridStepWindow, c.gridStepOkButton},
  };
  // Set once before every case; it is checked after all of them, so neither a cancel nor an OK of
  // any dialog may change it.
  gui::setValueSetting(c.parallelShiftX0Entry, 2.5f);
  for (const Case& k : cases) {
    gui::drawWindow(k.window);
    ASSERT_TRUE(shelltest::visible(k.window));
    pass(k.button + kSelectOffset);
    EXPECT_FALSE(shelltest::visible(k.window)) << k.button;
  }
  EXPECT_FLOAT_EQ(gui::enqValueSetting(c.parallelShiftX0Entry), 2.5f);
  EXPECT_EQ(gui::enqListSelection(c.fontSizeCombo), 1);
}

}  // namespace
