// The machine-wide settings key, kept as one INI file (QSettings).
//
// File: $LOMAVERA_SETTINGS, else $XDG_CONFIG_HOME/Tornvik/Tornvik.conf (default
// ~/.config/Tornvik/Tornvik.conf). Key and value names are case-insensitive,
// as in a registry: "software\Tornvik" and "Software\Tornvik", "RtfOpen" and
// "rtfOpen" name the same entries. Values are strings; the records hold them
// as Windows-1252 bytes, the file as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace gfx {

// Reads value `name` under `key` (root code 0 is the only root in use). When
// the value exists it is copied into value[0..len) blank-padded and its length
// returned; when it is missing, value is left as it is and -1 returned.
int enqRegistryValue(int root, std::string_view key, std::string_view name, char* value, int len);

// Writes value `name` under `key` as a string (trailing blanks dropped).
// Returns 0 on success, non-zero when the settings file cannot be written.
// A value the file already holds (under the program's spelling) is not
// written again; with the writes off nothing is written and 0 returned;
// inside a group of writes the value waits for endRegistryWrites.
int createRegistryValue(int root, std::string_view key, std::string_view name, std::string_view value);

// Groups the writes of one command: until the matching endRegistryWrites the
// values are kept in memory (reads see them) and the file is written at most
// once, at the end, and only when a value changed. Groups nest; the
// outermost end writes. endRegistryWrites returns 0, or non-zero when the
// file could not be written.
void beginRegistryWrites();
int endRegistryWrites();

// Groups the reads of one command (all settings loaded at once): the file is
// read at the begin, and every read until the matching endRegistryReads is
// answered from that one reading instead of opening the file again. A read
// group is a group of writes that writes nothing of its own; groups of either
// kind nest.
void beginRegistryReads();
void endRegistryReads();

// A run that must not change the settings file (a batch calculation: several
// may run at once) turns the writes off for the whole process.
void setRegistryWritesOff(bool off);
bool registryWritesOff();

// The path of the settings file in use (native, UTF-8).
std::string registryFilePath();

}  // namespace gfx
