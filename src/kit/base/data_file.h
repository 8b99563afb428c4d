// Opening the program's data files safely: the task's companions (results
// file, element catalogue, report templates, settings), the installed files
// (message catalogue, text database, factor tables, help) and the files the
// program writes. Every file must be a regular file of a bounded size: a
// named pipe, a device or a folder in its place is refused at once instead
// of blocking the run or being read as data, and a file far beyond any size
// the program writes is refused before it is read into memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace datafile {

// The bound of every data file the program reads (the largest it ships, the
// text database, is about 2.5 MB).
constexpr std::uintmax_t kMaxDataFileBytes = 64u * 1024u * 1024u;

enum class Check : int {
  kRegular = 0,    // a regular file within the bound
  kMissing = 1,    // nothing under the name (or a folder on the way is missing)
  kNotRegular = 2, // a folder, named pipe, device or socket
  kTooLarge = 3,   // a regular file beyond the bound
  kUnreadable = 4, // present, but this user may not read it
};

// What stands under `path` (links followed), judged against `limit` bytes.
Check inspect(const std::string& path, std::uintmax_t limit = kMaxDataFileBytes);

// What a refusal means, for a message after the file's name (Windows-1252):
// "ist nicht vorhanden", "ist keine Datei (...)", "ist zu groß", "kann nicht
// gelesen werden" (also for kRegular: a file that failed while it was read).
std::string causeText(Check c);

// Opens `path` for reading as a regular file within `limit` bytes. The open
// does not wait (a named pipe without a writer cannot block); anything else
// is closed again and refused. nullptr on refusal, with the cause in *why
// when given.
std::FILE* openRead(const std::string& path, std::uintmax_t limit = kMaxDataFileBytes, Check* why = nullptr);

// The same for a stream: `in` is opened only after `path` was found to be a
// regular file within `limit` bytes. False on refusal (in stays closed).
bool openStream(std::ifstream& in, const std::string& path, std::uintmax_t limit = kMaxDataFileBytes,
                Check* why = nullptr);

// Reads the whole of a regular file within `limit` bytes into `bytes`.
// False when it is refused or cannot be read to its end.
bool readWhole(const std::string& path, std::string& bytes, std::uintmax_t limit = kMaxDataFileBytes,
               Check* why = nullptr);

// True when `path` may be written: nothing stands under the name yet, or a
// regular file does. A folder, named pipe or device is refused.
bool writableTarget(const std::string& path);

// True when both names lead to the same file (device and inode, links
// followed). False when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

// Writes `bytes` into a new file beside `target` ("<target>.neu"), hands it
// to the disk and renames it over `target`; on any failure the new file is
// removed and `target` is left as it was. False on failure.
bool replaceWhole(const std::string& target, std::string_view bytes);

}  // namespace datafile
