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

// True when the command line holds words beyond the task and its one flag:
// a stray word, or a task name with blanks not put in quotes ("a b.lmv -c"
// gives the program "a", "b.lmv" and "-c"). Such a line is refused, never
// read as the task "a" alone.
bool commandLineHasStrayWords(int argc, char** argv);

// True when any word of the command line is, or ends in, "-c": the caller
// asked for a run that ends after its calculation, so that a refusal of the
// line must end the run too rather than open the window.
bool commandLineAsksToEnd(int argc, char** argv);
