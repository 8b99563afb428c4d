/*
 * Runs the interactive main window: a "Datei" menu with an open entry and a quit entry above one
 * graphics frame that shows the system view of the current task. runMainWindow builds the widgets
 * and draws once. It then loops on gui::action until the quit entry or -1 arrives. The open entry
 * reads a chosen task file, retitles the window and redraws, and action 100000 redraws. drawTask
 * sets ProgramControl.viewFrameId to the frame before every drawSystemView call.
 */
#include "main_window.h"

#include <string>

#include "draw/frame_services.h"
#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/frames.h"
#include "kit/gui/menus.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/defaults/task_defaults.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "views/system_view.h"

namespace {

struct MainWidgets {
  int window = 0;
  int frame = 0;
  int openEntry = 0;
  int quitEntry = 0;
};

void drawTask(const MainWidgets& w) {
  ProgramControl.viewFrameId = w.frame;
  drawSystemView();
  gfx::flushGraphics();
}

void openTaskFromBrowser(const MainWidgets& w) {
  std::string name;
  std::string folder(RegistryFolders.lastTaskFolder.trimmed());
  gui::fileBrowser(name, folder, W("Aufgaben (*.lmv)|*.lmv"), 0, W("Aufgabe öffnen"));
  // With no name chosen, the current task and its drawing stay as they are.
  if (name.empty()) return;
  // The old task data are reset before the new file is read into them.
  resetTaskData();
  TaskPaths.taskPath = name;
  readTaskFile();
  // A read that leaves a nonzero program state blanks the path, so the title then shows no task
  // name.
  if (ProgramControl.programState != 0) TaskPaths.taskPath.blank();
  gui::WidgetInfo info;
  // The widget info is read first, so only its text changes.
  gui::enqWidgetInfo(w.window, info);
  info.text = W("Lomavera - ") + std::string(TaskPaths.taskPath.trimmed());
  gui::setWidgetInfo(w.window, info);
  drawTask(w);
}

}  // namespace

int runMainWindow() {
  gui::initializeMenu();
  gfx::openGino();
  gfx::oglWin();
  MainWidgets w;
  std::string title = W("Lomavera");
  if (!TaskPaths.taskPath.isBlank()) title += " - " + std::string(TaskPaths.taskPath.trimmed());
  w.window = gui::createMasterWindow(40, 40, 1000, 720, title);
  const int bar = gui::createMenuBar(w.window);
  const int file = gui::createMenuEntry(bar, "Datei", 0, "");
  const int menu = gui::createPulldownMenu(file);
  w.openEntry = gui::createMenuEntry(menu, W("Aufgabe öffnen..."), 0, W("Eine Aufgabendatei öffnen"));
  gui::createMenuSeparator(menu);
  w.quitEntry = gui::createMenuEntry(menu, "Beenden", 0, "Programm beenden");
  // Each entry's callback value is its own id, which the loop compares with the returned action.
  gui::defineCallback(w.openEntry, w.openEntry);
  gui::defineCallback(w.quitEntry, w.quitEntry);
  w.frame = gui::createGraphicsFrame(w.window, 10, 30, 980, 670);
  GraphicsFrames.viewFrame = w.frame;
  gui::drawWindow(w.window);
  initGraphicsStyle();
  drawTask(w);

  for (;;) {
    const int a = gui::action();
    if (a == -1 || a == w.quitEntry) break;
    if (a == w.openEntry) openTaskFromBrowser(w);
    if (a == 100000) drawTask(w);  // the window was resized
  }
  gfx::closeGino();
  gui::closeMenu();
  return 0;
}
