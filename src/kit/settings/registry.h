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
int createRegistryValue(int root, std::string_view key, std::string_view name, std::string_view value);

// The path of the settings file in use (native, UTF-8).
std::string registryFilePath();

}  // namespace gfx
