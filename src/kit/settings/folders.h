// Where the program's files live on this machine.
//
//  - machine data folder (settings, templates, element catalogue, scratch
//    files): $LOMAVERA_DATA_DIR, else $XDG_DATA_HOME/Tornvik/, default
//    ~/.local/share/Tornvik/; created on first use;
//  - installed program data (message catalogue, text database, factor tables
//    under 90/, help): share/lomavera/ next to the executable's bin/ folder,
//    in the build tree as in an install prefix; $LOMAVERA_PROGRAM_ROOT
//    overrides it.
// Every folder is returned as a native path ending in the separator, so a file
// name can follow it directly.
#pragma once

#include <string>

namespace folders {

constexpr char kSeparator = '/';

std::string machineDataDir();
std::string installedProgramRoot();
std::string executableDir();

// A path of the Windows-style programs ("c:\ProgramData\Tornvik\x.dat",
// "90\hsktexte.rnd") in native form: backslashes become the separator.
std::string nativePath(std::string path);

}  // namespace folders
