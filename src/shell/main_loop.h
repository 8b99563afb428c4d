// The main program: start-up, the loop over the callback values, the command
// dispatch and the ends of the program.
#pragma once

#include <string>

// Callback values the shell registers itself.
constexpr int kSelectOffset = 50000;
constexpr int kMoveOffset = 100000;
constexpr int kChangeOffset = 200000;
constexpr int kMasterWindowValue = 100000;
constexpr int kViewerWindowValue = 100001;
constexpr int kKeyValueBase = 900000;
constexpr int kKeyTab = 9;
constexpr int kKeyCopy = 3;    // Ctrl+C
constexpr int kKeyPaste = 22;  // Ctrl+V
constexpr int kKeyFooter = 6;  // Ctrl+F
constexpr int kKeyUndo = 26;   // Ctrl+Z

// The program: start-up with the command-line argument (Windows-1252, as
// commandLineArgument gives it), then the loop until the program ends.
// Returns the exit status: 0, or 1 when start-up failed or, with "-c", when
// the task could not be read or computed.
int runMainProgram(const std::string& argument);

// Start-up: the kits, every window, the start values of the records, the
// task defaults, the key callbacks; `argument` (Windows-1252, as
// commandLineArgument gives it) is kept for the loop's first pass. Leaves
// MainLoopState.stopRequested at 1 when the task defaults could not be set.
void startUpMainProgram(const std::string& argument);

// One pass of the loop: waits for the next callback value and runs the key
// commands, the command chain and the steps after it. MainLoopState says
// when the program is to end.
void runMainLoopPass();

// The command chain: runs the command of the first entry whose value equals
// `value`; false when none matched.
bool dispatchCommand(int value);

// The steps of a pass after the command chain (layer pages, layout, report
// sections, recent tasks, graphics editor, watcher, command line, the
// RTF-command dialog, the end of the program on -1).
void runPostActionSteps(int value);

// The shutdown of a closed master window or "Beenden": asks to save input
// the disk does not hold (shell/save_question.h; yes saves), removes the
// run's scratch file, closes the kits and marks the program to end. The
// program stays open, nothing changed, on "Abbrechen" and when the save
// failed or its browser was cancelled.
void runShutdownSequence();

// The end without the prompt and without closing the kits ("-c"), with its
// exit status; the scratch file is removed.
void stopProgramAtOnce(int exitCode);

// Handles MainLoopState.commandLineArgument once and blanks it.
void handleCommandLine();
