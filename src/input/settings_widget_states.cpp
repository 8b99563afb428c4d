// Widget states of the checks page and the output-option pages.
#include "input/settings_widget_states.h"

void applyCheckPageStates() {}

void applyOutputPageStates() {}
