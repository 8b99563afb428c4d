// The program's command line as the main program reads it.
#pragma once

#include <string>

// The one argument of the command line, in Windows-1252: the first argument,
// and a flag "-c" or "-C" given as a separate second argument joined to it
// with one blank ("TASK.lmv -c" in quotes and TASK.lmv -c are the same).
// Empty without arguments.
std::string commandLineArgument(int argc, char** argv);

// True when the command line's argument holds only characters that
// Windows-1252 has: a task path is kept in that code, and a character it
// lacks would name another file.
bool commandLineRepresentable(int argc, char** argv);

// True when the task name of the command line ends in a blank: "a.lmv "
// alone, or before a "-c" or "-C" beyond the one blank that separates the
// flag. The task path is kept as a text whose trailing blanks are padding,
// so such a name would open "a.lmv" instead; it is refused.
bool commandLineNameEndsInBlank(int argc, char** argv);
