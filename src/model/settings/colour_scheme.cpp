/*
 * Flips the colour scheme, both in the registry value "Farben" and in WindowSettings.colourScheme.
 * The value is read and then written back unchanged to test whether the key can be written; only
 * when that works is it switched and stored.
 */
#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "kit/gui/boxes.h"
#include "kit/settings/registry.h"
#include "model/records/shell_state.h"
#include "model/settings/registry_settings.h"

void toggleColourScheme() {
  using namespace settingsKey;
  gui::displayMessageBox("Farbschema",
                         W("Wenn das Programm \"als Administrator\" gestartet wurde, gilt die Einstellung auch "
                           "weiterhin, sonst nur während dieses Programmaufrufes."),
                         3, 0);
  FixedText<8> value;
  // Blanked first, so a missing value reads as blank and falls to the branch that chooses scheme
  // 1.
  value.blank();
  gfx::enqRegistryValue(kRoot, kKey, "Farben", value.c, value.length);
  // written back unchanged: can the key be written at all?
  if (gfx::createRegistryValue(kRoot, kKey, "Farben", value.view()) != 0) {
    // The key cannot be written, so the registry value stays as read and only this run's scheme
    // changes.
    WindowSettings.colourScheme = WindowSettings.colourScheme == 1 ? 0 : 1;  // for this run only
    return;
  }
  // Only a leading '1' counts as scheme 1. A stored "1" becomes "0", while "0", blank or any other
  // text becomes "1".
  if (value.at(1) == '1') {
    WindowSettings.colourScheme = 0;
    gfx::createRegistryValue(kRoot, kKey, "Farben", "0");
  } else {
    WindowSettings.colourScheme = 1;
    gfx::createRegistryValue(kRoot, kKey, "Farben", "1");
  }
}
