/*
 * Registers the settings pages by storing the addresses of their two event handlers in the shared
 * inputHandlers table.
 */
#include "input/settings/settings_pages.h"

#include "input/settings/calculation_settings_page.h"
#include "input/settings/output_options_page.h"
#include "shell/input_handlers.h"

void installSettingsPages() {
  inputHandlers.onCalculationSettingsEvent = &onCalculationSettingsEvent;
  inputHandlers.onOutputOptionsEvent = &onOutputOptionsEvent;
}
