// Keyboard decisions of the kit that the old Windows kit left to the system.
//
// Accelerators against menu mnemonics: a button's accelerator letter (Alt +
// letter) and a menu title's mnemonic often share a letter ("Kote einfügen"
// and "Einstellungen" both take e, "Start Berechnung" and "Bearbeiten" b).
// Left to Qt, such a key is ambiguous and only moves the focus. The kit
// decides: when exactly one visible, enabled button of the window that has
// the focus carries the letter, Alt + letter presses that button (as the
// button's own accelerator would) and the menu bar does not see the key. Where
// no button of the window shown carries the letter, the menu title takes it
// as before; where several do, Qt's own rule stands (the focus moves from one
// to the next). The menus stay reachable by the keyboard at all times: Alt
// alone marks the first menu title (then letters or arrows open a menu), and
// F10 opens the first menu.
//
// Widget face: the input forms' positions and widths were laid out for the
// narrow Windows dialog font. The kit's widgets therefore use a face with the
// metrics of Arial ("Liberation Sans" where installed, scripts/setup installs
// it) at 8 points, the size of the Windows dialog font, unless a widget is
// given its own font (setWidgetFont).
#pragma once

namespace gui::detail {

// Installs the routing of Alt + letter and F10 into the running application
// (once; later calls do nothing). Called by initializeMenu.
void installKeyboardRouting();

// Makes the kit's widget face the application's font. Called by
// initializeMenu, before any window is built.
void applyKitWidgetFont();

}  // namespace gui::detail
