// A calculation from the window as a user starts it, for counting its
// instructions (bench/window_calculation.py runs it under valgrind's
// callgrind): the program started through the routine main calls
// (installProgram, the fixture of tests/input/tasks), the task of
// LMV_WINDOW_TASK (a file of examples/, beispiel.lmv when unset) opened from
// the menu, then "Aufgabe berechnen" from the menu and the events that follow
// until the window is idle: the calculation, its drawings, the report and
// its viewer shown and painted. Callgrind counts only inside
// `measuredWindowCalculation` (--toggle-collect).
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "input/tasks/task_commands_fixture.h"

using namespace tasktest;

// "Aufgabe berechnen" and every event until the window is idle. Not inlined:
// callgrind's --toggle-collect names it.
__attribute__((noinline)) void measuredWindowCalculation() {
  post(CallbackWidgetIds.computeTaskEntry);
  for (int pass = 0; pass < 5; ++pass) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

class WindowCalculation : public TaskCommands {};

TEST_F(WindowCalculation, CalculatesTheTaskFromTheMenu) {
  const char* chosen = std::getenv("LMV_WINDOW_TASK");
  const std::string name = chosen && *chosen ? chosen : "beispiel.lmv";
  const std::string dir = folder("fenster");
  fs::copy_file(example(name), dir + "/" + name, fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/" + name);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/" + name);
  const auto previous = fs::current_path();
  fs::current_path(dir);  // whatever the run writes beside it lands here
  measuredWindowCalculation();
  fs::current_path(previous);
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_TRUE(fs::exists(dir + "/" + name.substr(0, name.size() - 4) + ".rtf"));
}
