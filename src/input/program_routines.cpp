#include "input/program_routines.h"

#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/shell_state.h"
#include "report/calculation_run.h"
#include "report/report_head.h"
#include "report/report_streams.h"
#include "report/report_writer.h"
#include "shell/project_name.h"
#include "shell/refusal_notice.h"
#include "slope/scratch_file.h"
#include "views/system_view.h"

// The input's hooks come after the shell's and before the handler table: the
// task commands (installed last by installInputHandlers) replace the page
// loader of installInputHooks by the whole-task loader.
void installProgramRoutines() {
  installViewHooks();
  installShellHooks();
  installInputHooks();
  installInputHandlers();
  installReportHooks();
  installCalculationRun();
  installValueRefusalNotice();
}

bool installProgram() {
  installProgramRoutines();
  if (!requireMessageCatalogue()) return false;
  installDefaultElementCatalogue();
  installReportTemplates();
  // What runs killed outright left behind goes at every start, whatever the
  // run then does (a task refused by the input check never opens the
  // slip-circle file, a task that cannot be read no report).
  removeEndedRunsSlipCircleFiles();
  removeEndedRunsReportFiles();
  return true;
}

bool setUpRunWithoutScreen(bool batchAndEnd) {
  if (!batchAndEnd || gui::windowsOnScreen()) return false;
  gfx::setScreenOff(true);
  WindowSettings.layerPagesOnFirstUse = 1;
  gui::setPlainWidgets(true);
  return true;
}
