// Why a file could not be opened, read, created or replaced, in words for a
// message after the file's name. Each text names what the system reported
// (the error number of the failed call, what stands under the name), so that
// a user is sent to the real cause: a folder without write permission, a
// read-only medium, an immutable file, a loop of links, a folder on the way
// that is a file. Texts are Windows-1252, without a final full stop.
#pragma once

#include <string>

#include "kit/base/data_file.h"

namespace datafile {

// The title of every box about a file that cannot be opened, read or
// written (UTF-8: W() for the box).
inline constexpr char kOpenFailedTitle[] = "Fehler beim Öffnen der Datei";

// The system's error number in words: "keine Berechtigung", "das
// Dateisystem ist schreibgeschützt", ...; an error without words of its own
// gives the system's text and its number.
std::string systemCauseText(int error);

// What stands under `path` (links followed) when it is no regular file:
// "ein Ordner", "eine benannte Pipe", "ein Gerät", "ein Socket"; empty for a
// regular file or nothing.
std::string kindText(const std::string& path);

// What a refusal of `path` means, looked at again on the disk: "ist nicht
// vorhanden", "ist keine gewöhnliche Datei, sondern ein Ordner", "kann nicht
// geöffnet werden: ein Verweis führt im Kreis ...", "kann nicht erreicht
// werden: /x/daten ist kein Ordner, sondern eine Datei", "kann nicht gelesen
// werden: keine Berechtigung", "ist zu groß".
std::string causeText(Check c, const std::string& path);

// Why a new file could not be created in the folder of `path` (the error
// number of the failed open): "im Ordner /x darf nicht geschrieben werden
// (keine Berechtigung)", "der Ordner /x liegt auf einem schreibgeschützten
// Datenträger", ...
std::string createRefusedText(const std::string& path, int error);

// Why `target` could not be replaced by a rename onto it (the error number
// of the failed rename): an immutable or append-only file, a folder with
// the sticky bit whose file belongs to another user, or the system's words.
std::string replaceRefusedText(const std::string& target, int error);

}  // namespace datafile
