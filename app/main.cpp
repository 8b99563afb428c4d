// lomavera: design and verification of gravity retaining walls of dry-stacked
// precast elements.
//
// Start-up: the application, the message catalogue, the element catalogue,
// a new task; then the task of the command line. With "-c" the task is
// calculated and the program ends; otherwise the main window shows the task.
#include <cstdio>
#include <string>

#include "command_line.h"
#include "kit/base/cp1252.h"
#include "kit/gui/application.h"
#include "kit/gui/boxes.h"
#include "main_window.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/defaults/task_defaults.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "shell/project_name.h"
#include "input/task_widgets.h"
#include "views/system_view.h"
#include "calculation.h"

namespace {

bool openTask(const std::string& path) {
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  readTaskFile();
  if (ProgramControl.programState != 0) {
    std::fprintf(stderr, "lomavera: Aufgabe %s kann nicht gelesen werden\n", path.c_str());
    TaskPaths.taskPath.blank();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine cl = parseCommandLine(argc, argv);
  gui::setBatchMode(cl.mode == StartMode::CalculateAndEnd);
  gui::startApplication(argc, argv);

  installViewHooks();
  installShellHooks();
  installInputHooks();
  if (!requireMessageCatalogue()) return 1;
  installDefaultElementCatalogue();
  resetTaskData();

  bool opened = false;
  if (!cl.taskPath.empty()) opened = openTask(cl.taskPath);

  if (cl.mode == StartMode::CalculateAndEnd) {
    if (!opened) return 1;
    return calculateTaskAndPrint(stdout) ? 0 : 1;
  }
  if (opened && cl.mode == StartMode::CalculateAndStay) calculateTaskAndPrint(stdout);
  return runMainWindow();
}
