/*
 * Builds every input form by calling the page builders in this fixed order.
 */
#include "shell/input_forms/input_forms.h"

void buildInputForms() {
  buildTextsPage();
  buildWallPages();
  buildGroundWaterPage();
  buildLoadPages();
  buildChecksPages();
  buildOutputPages();
}
