/*
 * Runs every test group in a fixed order. Each group raises its messages only for page code
 * kCheckWholeTask or its own page, while the surface-start line-load test and the variable-load
 * switch run for every code.
 */
#include "report/input_check.h"

#include "kit/gui/widgets.h"
#include "model/records/records.h"
#include "report/input_check_steps.h"

namespace {
constexpr int kBringPageToFront = 2;
}  // namespace

void checkInputData(const int& pageCode, const int& pageWidget) {
  auto group = [&pageCode](int page) { return pageCode == kCheckWholeTask || pageCode == page; };
  checkWallInput(group(kCheckWallPage));
  checkBoundaryPointRanges(group(kCheckLayerPage));
  checkLayerInput(group(kCheckLayerPage), pageCode == kCheckWholeTask);
  checkGroundwaterInput(group(kCheckLayerPage));
  checkLoadInput(group(kCheckLoadPage));
  checkLineLoadsAtSurfaceStarts();
  checkCalcInput(group(kCheckCalcPage));
  checkInputRanges(group(kCheckWallPage), group(kCheckLayerPage), group(kCheckLoadPage), group(kCheckCalcPage));
  checkVariableLoadSwitch();
  // Only an error raised while messages are displayed brings the page forward.
  if (pageCode > 0 && ProgramControl.programState > 0 && ShownMessages.displayOn == 1)
    gui::setWidgetStatus(pageWidget, kBringPageToFront);
}
