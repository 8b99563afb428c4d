#include "input/page_states/widget_states.h"

#include "input/settings_widget_states.h"

void updateInputWidgetStates(int mode) {
  if (mode == 0 || mode == 3) applyCheckPageStates();
  if (mode == 0 || mode == 4) applyOutputPageStates();
}
