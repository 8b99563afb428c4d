// lomavera: design and verification of gravity retaining walls of dry-stacked
// precast elements.
//
// Start-up: the application, the hooks of the subsystems, the message
// catalogue, the element catalogue and the report templates; then the main
// program, which builds the main window, takes the task of the command line and runs until the
// program ends. With "-c" the task is calculated and the program ends; its
// exit status is 0 only when the task was read and calculated, its report
// closed and its batch line appended.
#include <cstdio>
#include <string>

#include "command_line.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/application.h"
#include "kit/gui/boxes.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/messages/messages.h"
#include "model/records/program_control.h"
#include "report/calculation_run.h"
#include "report/report_head.h"
#include "report/report_writer.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"
#include "shell/project_name.h"
#include "views/system_view.h"

int main(int argc, char** argv) {
  std::string argument = commandLineArgument(argc, argv);
  const bool batchAndEnd = parseCommandLineArgument(argument).batchMode == kBatchAndEnd;
  gui::setBatchMode(batchAndEnd);
  gui::startApplication(argc, argv);
  // A run that ends after its calculation, with no window on a screen,
  // draws nothing that anyone sees: the system view of the opened task, the
  // phases and the results page go nowhere (the report's pictures are drawn).
  if (batchAndEnd && !gui::windowsOnScreen()) gfx::setScreenOff(true);

  installViewHooks();
  installShellHooks();
  installInputHooks();
  installInputHandlers();
  installReportHooks();
  installCalculationRun();
  if (!requireMessageCatalogue()) return 1;
  installDefaultElementCatalogue();
  installReportTemplates();
  // A task path with a character Windows-1252 lacks cannot be kept: say so
  // rather than look for a file of another name; the program starts without
  // the task (a batch run ends).
  if (!commandLineRepresentable(argc, argv)) {
    gui::displayErrorBox(W("Fehler beim Datei öffnen"),
                         W("Der Name der Aufgabe enthält Zeichen, die der Zeichensatz Windows-1252 nicht hat; "
                           "das Programm kann ihn nicht speichern.||Bitte die Datei oder ihren Ordner umbenennen."));
    if (batchAndEnd) return 1;
    argument.clear();
  }
  return runMainProgram(argument);
}
