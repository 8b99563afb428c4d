// The program root: the folder whose "90/" subfolder holds the message
// catalogue, the text database and the factor tables.
#pragma once

#include <string>

// The "progRoot" folder of InstallFolders as a native path (UTF-8, as the
// file system takes it), ending in the separator; when it is blank, the
// installed program data folder (folders::installedProgramRoot()). The record keeps the value as read, so
// saving the settings writes a blank value back as blank.
std::string programRootFolder();

// programRootFolder() followed by a file name in the program's own form
// ("90\hsktexte.rnd"), as a native path to open.
std::string programRootFile(const std::string& name);

// The help folder in the record's form (Windows-1252, no separator at the
// end): InstallFolders.helpRoot, or "Hilf" of the installed program data
// folder when that is blank (as a blank "progRoot" names that folder). The
// help text and sketch files lie in it, the manual in "Doku" beside it.
std::string helpRootFolder();
