// The five template files of the report's head in the machine data folder
// and the program's own copies of them ("templates/" under the program
// root), which are installed where the data folder lacks one.
//
// A template is installed whole or not at all: the program's copy is read,
// written beside the target and renamed onto it, so that a full disk leaves
// neither an empty nor a partial template behind. A template that holds
// nothing but blanks and line ends, or bytes that no text holds (control
// characters other than tab, CR and LF: random bytes, a file grown with
// zeros), is not what the program installs: an empty one in the data folder
// is installed again, one with such bytes is left to the user and named when
// the report reads it, and the program's own copy is never installed when it
// is so.
#pragma once

#include <string>

// The template file names, in the order the head reads them.
constexpr const char* kReportTemplateNames[5] = {"tvkhdr1.txt", "tvkhead.rtf", "tvkhdr2.txt", "tvkfoot.rtf",
                                                 "tvkhdr3.txt"};

// Path of template `name` in the machine data folder.
std::string reportTemplatePath(const std::string& name);

// Path of the program's own copy of template `name`.
std::string programTemplatePath(const std::string& name);

// What is wrong with the bytes of a template.
enum class TemplateFault : int {
  kNone = 0,
  kEmpty = 1,    // nothing but blanks, tabs and line ends
  kNotText = 2,  // a control character other than tab, CR and LF
  kCut = 3,      // an RTF template whose groups do not close (cut short)
};
// `name` is the template's file name: an ".rtf" template must close every
// group it opens (a cut one makes a report no word processor opens).
TemplateFault judgeTemplate(const std::string& bytes, const std::string& name);

// The fault in words after the file's name (Windows-1252, no full stop):
// "ist leer", "ist keine Textdatei ...". Empty for kNone.
std::string templateFaultText(TemplateFault fault);

// Installs every template the machine data folder lacks, or holds empty,
// from the program's copy (a copy that cannot be read or is not a template
// is not installed); a user's copy that holds anything is never replaced.
// Returns the number installed.
int installReportTemplates();

// Why the program's copy of `name` is not in the data folder, for the end of
// a message about the data folder's file (Windows-1252): " Die Vorlage des
// Programms <path> ist leer." (or what else is wrong with it), or, when it
// is sound, " Die Vorlage des Programms <path> kann nicht dorthin kopiert
// werden."
std::string programTemplateNote(const std::string& name);
