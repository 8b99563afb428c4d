// Appending one record to a text file that several program instances may
// append to at once (the batch results file): the bytes go out in one write
// at the end of the file, so records of parallel runs never interleave.
#pragma once

#include <string>
#include <string_view>

namespace appendfile {

// Why an append was refused.
enum class Refusal : int {
  kNone = 0,
  kFailed = 1,  // could not be opened, no regular file, the write fell short, the close failed
  kInUse = 2,   // the file is one the run reads or works on (filesinuse), under any name or link
  kProtected = 3,  // the file's mode has no write permission bit (for every user, root too)
};

// Opens the file for appending (created when missing, mode 0644 before the
// umask), writes `bytes` in a single write at its end and closes it. The
// file must be a regular file: a named pipe, a device or a folder under the
// name is refused without waiting. A file the user protected (no write
// permission bit in its mode) is refused, judged by the mode so that the
// protection holds for root too. A file the run reads, its task or its
// report (a name noted in filesinuse::FilesInUse that leads to the opened
// file's device and inode, so a symbolic or a hard link to one is refused
// too) is left as it is. False when the file cannot be opened, is no regular file, is such a
// file, the write is refused or falls short (a full disk, a file size
// limit), or the close fails; the cause in *why when given. A record that
// does not go out whole is taken back: the file is cut back to the length
// it had before, so it never holds a partial record. *error, when given,
// takes the system's error number of the call that failed (0 where none
// failed: a file of another kind, in use or protected). A file whose last line
// has no line end (cut short by an older program or by hand) gets one
// before the record, so the record stands on a line of its own.
bool appendRecord(const std::string& path, std::string_view bytes, Refusal* why = nullptr, int* error = nullptr);

}  // namespace appendfile
