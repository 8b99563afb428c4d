// The "Nachweise" and "Ausgabeumf." pages in the main loop's handler table.
#pragma once

// Puts onCalculationSettingsEvent and onOutputOptionsEvent into
// inputHandlers (shell/input_handlers.h). installInputHandlers calls it.
void installSettingsPages();
