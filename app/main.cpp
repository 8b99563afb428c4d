// lomavera: design and verification of gravity retaining walls of dry-stacked
// precast elements.
//
// Start-up: the application, then the program's routines and data
// (installProgram: the routine tables, the message catalogue, the element
// catalogue and the report templates); then the main
// program, which builds the main window, takes the task of the command line and runs until the
// program ends. With "-c" the task is calculated and the program ends; its
// exit status is 0 only when the task was read and calculated, its report
// closed and its batch line appended.
#include <cstdio>
#include <string>

#include "command_line.h"
#include "input/program_routines.h"
#include "kit/base/cp1252.h"
#include "kit/base/file_cause.h"
#include "kit/gui/application.h"
#include "kit/gui/boxes.h"
#include "model/catalogue/element_catalogue_file.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"

int main(int argc, char** argv) {
  std::string argument = commandLineArgument(argc, argv);
  // A line with stray words that asks for "-c" anywhere ends as a batch run
  // does: refused with its cause, never a window that waits.
  const bool strayWords = commandLineHasStrayWords(argc, argv);
  const int batchMode = strayWords && commandLineAsksToEnd(argc, argv) ? kBatchAndEnd
                                                                       : parseCommandLineArgument(argument).batchMode;
  const bool batchAndEnd = batchMode == kBatchAndEnd;
  gui::setBatchMode(batchAndEnd);
  // A run through "-c" changes no catalogue entry: it never writes lmvael.dat.
  if (batchAndEnd) CatalogueFile.writesOff = 1;
  gui::startApplication(argc, argv, batchMode != kInteractive);
  // A run that ends after its calculation, with no window on a screen,
  // draws nothing that anyone sees, builds no soil-layer pages before their
  // first use, and its widgets are plain.
  setUpRunWithoutScreen(batchAndEnd);

  if (!installProgram()) return 1;
  // A task path with a character Windows-1252 lacks cannot be kept: say so
  // rather than look for a file of another name; the program starts without
  // the task (a batch run ends).
  if (!commandLineRepresentable(argc, argv)) {
    gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                         W("Der Name der Aufgabe enthält Zeichen, die der Zeichensatz Windows-1252 nicht hat; "
                           "das Programm kann ihn nicht speichern.||Bitte die Datei oder ihren Ordner umbenennen."));
    if (batchAndEnd) return 1;
    argument.clear();
  }
  // Nor is a command line of more words than the task and its flag: the
  // task it names is not known (a name with blanks not put in quotes, a
  // stray word).
  if (strayWords) {
    gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                         W("Die Befehlszeile enthält mehr als den Namen der Aufgabe und den Schalter -c oder -C; "
                           "ein Name mit Leerzeichen gehört in Anführungszeichen.||Bitte die Befehlszeile prüfen."));
    if (batchAndEnd) return 1;
    argument.clear();
  }
  // Nor is a name that ends in a blank: its trailing blanks would be lost and
  // another file ("a.lmv" for "a.lmv ") opened in its place.
  if (commandLineNameEndsInBlank(argc, argv)) {
    gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                         W("Der Name der Aufgabe endet mit einem Leerzeichen; das Programm würde an ihrer Stelle "
                           "die Datei ohne das Leerzeichen öffnen.||Bitte die Datei umbenennen."));
    if (batchAndEnd) return 1;
    argument.clear();
  }
  return runMainProgram(argument);
}
