// The program's real start-up for the shell's window tests: the routines and
// data main installs (installProgram), every window built, no task; the
// queued start-up callbacks run. Tests of a screen size start the process
// with a bigger offscreen screen (ScreenOfSize).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "input/program_routines.h"
#include "kit/gui/actions.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "support/test_env.h"
#include "views/system_view.h"

namespace shelltest {

// Before main: the offscreen screen of this test process gets the given
// size through the offscreen platform's screen file (the test main keeps a
// platform already chosen).
struct ScreenOfSize {
  ScreenOfSize(int width, int height) {
    const std::string path = testenv::tempPath("offscreen-screen.json");
    testenv::writeFile(path, "{\"screens\": [{\"name\": \"Bildschirm\", \"x\": 0, \"y\": 0, \"width\": " +
                                 std::to_string(width) + ", \"height\": " + std::to_string(height) +
                                 ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
  }
};

// Runs the queued callbacks through the main loop (a resize lays the windows
// out).
inline void runQueuedPasses() {
  QApplication::processEvents();
  for (int guard = 0; guard < 20 && gui::pendingActions() > 0; ++guard) {
    runMainLoopPass();
    QApplication::processEvents();
  }
}

inline void startProgram() {
  ASSERT_TRUE(installProgram());
  CallbackWidgetIds = CallbackWidgetIdsRecord{};
  WidgetIds = WidgetIdsRecord{};
  PageWidgetIds = PageWidgetIdsRecord{};
  startUpMainProgram("");
  ASSERT_EQ(MainLoopState.stopRequested, 0);
  runQueuedPasses();
}

inline void endProgram() {
  gui::closeMenu();
  inputHandlers = InputHandlerTable{};
  gui::setWindowsOnScreen(-1);
}

// Grabs a window into <build>/test-output/<name>.png; its size.
inline QSize saveScreenshot(int window, const std::string& name) {
  QWidget* w = gui::detail::widgetOf(window);
  if (!w) return {};
#ifdef LMV_DATA_DIR
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
#else
  const std::filesystem::path buildDir = std::filesystem::current_path();
#endif
  std::filesystem::create_directories(buildDir / "test-output");
  QApplication::processEvents();
  const QImage shot = w->grab().toImage();
  shot.save(QString::fromStdString((buildDir / "test-output" / (name + ".png")).string()));
  return shot.size();
}

inline bool visible(int widget) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(widget, info);
  return info.kind != 0 && info.visible;
}

}  // namespace shelltest
