// What every test process gets: a private temporary folder, with the settings
// file and the machine data folder inside it (LOMAVERA_SETTINGS,
// LOMAVERA_DATA_DIR), and the program root pointing at the build tree's data.
#pragma once

#include <string>

namespace testenv {

// The process's temporary folder, ending in '/'. A test process started by
// another one (a death test) shares its parent's folder.
const std::string& tempDir();

// Removes the temporary folder with everything in it, if this process made it.
void removeTempDir();

// HOME and the XDG folders (configuration, data, cache, runtime) inside the
// temporary folder, so that nothing a test runs (Qt's file dialog keeps its
// state in ~/.config/QtProject.conf) writes into the user's own folders.
void pointHomeIntoTempDir();

// A file path inside the temporary folder.
std::string tempPath(const std::string& name);

// A folder of the running test alone, inside the temporary folder, made empty
// and ending in '/': <stem>-<suite>.<test>. A test that leaves files there
// cannot change what a later test of the process finds, in whatever order the
// tests run. Outside a test the stem alone names it.
std::string freshTestFolder(const std::string& stem);

// Removes a folder made by freshTestFolder with everything in it.
void removeTestFolder(const std::string& folder);

// The source tree (for fixtures) and the built data folder, ending in '/'.
std::string sourceDir();
std::string dataDir();

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes);

// Whether this run writes the golden files anew instead of comparing with
// them: LMV_UPDATE_GOLDEN set and not "0" (the one place that reads it).
bool updatingGoldens();

}  // namespace testenv
