/*
 * Stores a text entry's content as the command that opens or prints a report. The command goes
 * both into RegistryFolders and at once into the registry, outside any write group.
 */
#include "kit/base/fixed_text.h"
#include "kit/gui/widgets.h"
#include "kit/settings/registry.h"
#include "model/records/settings_records.h"
#include "model/settings/registry_settings.h"

namespace {
void saveCommand(int widget, FixedText<512>& command, std::string_view name) {
  FixedText<512> text;
  text = gui::enqTextSetting(widget);
  command = text;
  gfx::createRegistryValue(settingsKey::kRoot, settingsKey::kKey, name, command.view());
}
}  // namespace

// saveSettingsToRegistry writes this same value as "RtfOpen", and value names are
// case-insensitive.
void saveRtfOpenProgram(int widget) { saveCommand(widget, RegistryFolders.rtfOpenCommand, "rtfOpen"); }

void saveRtfPrintProgram(int widget) { saveCommand(widget, RegistryFolders.rtfPrintCommand, "rtfPrnt"); }
