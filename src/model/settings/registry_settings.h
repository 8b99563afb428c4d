// The machine-wide settings under the key "software\Tornvik": where things
// are installed, the widget font, where the main window sits, which programs
// show and print a report, the colour scheme and the folder last used for a
// task.
// All values are strings; a missing value leaves its field blank.
#pragma once

#include <string_view>

namespace settingsKey {
constexpr std::string_view kKey = "software\\Tornvik";
// The reads of "wintype" and "winsize" spell it so; names are case-insensitive.
constexpr std::string_view kKeyCapital = "Software\\Tornvik";
constexpr int kRoot = 0;
}  // namespace settingsKey

// Reads the folders, the font, the last task folder, the report programs and
// the screen size, and fits the main window into the screen. Sets
// InstallFolders, WidgetFont, RegistryFolders, UiState.widgetFontSize,
// WindowSettings (screen size, main-window x and y) and the device size of
// ProgramControl. The settings file is read once for all the values (each
// opened task comes here through initTaskDefaults).
//  - "FontSize": one or two characters give the size, anything else keeps it;
//    then a size outside 4..32 becomes 8.
//  - "ScreenRes": " <width> X <height>". A missing value, one without "X", or
//    a part that is not a number or below 100 pixels: the real screen size
//    (1280 x 1024 when the GUI kit knows none).
//  - The main window: wider than the screen less 50 pixels gives the screen's
//    width at x 1, as high as the screen less 80 or more gives that height at
//    y 60 (else y at least 60); then the whole window is fitted into the
//    real screen it is on (gui::fitPlacementIntoScreen), which the stored
//    screen size need not match. Without a main window (batch runs, tests)
//    nothing is fitted, and a maximised or minimised one keeps its state.
void loadSettingsFromRegistry();

// Writes the folders, the font size and face, the last task folder, the
// main-window placement ("winsize", not when "wintype" is "1", no main
// window exists or the windows are not on a screen, gui::windowsOnScreen;
// x at least 15 and y at least 100 as far as the whole window stays on its
// screen) and the report programs: as one group, so the settings file
// is written once at most and not at all when no value changed (nor in a run
// with the settings writes off, a batch calculation).
void saveSettingsToRegistry();

// Switches the colour scheme: "Farben" flips between "1" and "0"; when the
// key cannot be written only WindowSettings.colourScheme flips, for this run.
void toggleColourScheme();

// Stores the text of a text entry as the command that opens ("rtfOpen") or
// prints ("rtfPrnt") a report.
void saveRtfOpenProgram(int widget);
void saveRtfPrintProgram(int widget);

// Repairs the German characters of a path that reached the program read as
// code page 850: each of the first length bytes is replaced at most once
// (õ->ä, ÷->ö, ³->ü, Í->Ö, ?->Ü, ¯->ß, ¦->°, ¾->ó, ß->á, Ý->í). A length
// below 1 leaves the text alone.
void repairOemMangledText(char* text, int length);
