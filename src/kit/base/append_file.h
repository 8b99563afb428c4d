// Appending one record to a text file that several program instances may
// append to at once (the batch results file): the bytes go out in one write
// at the end of the file, so records of parallel runs never interleave.
#pragma once

#include <string>
#include <string_view>

namespace appendfile {

// Opens the file for appending (created when missing, mode 0644 before the
// umask), writes `bytes` in a single write at its end and closes it. The
// file must be a regular file: a named pipe, a device or a folder under the
// name is refused without waiting. False when the file cannot be opened, is
// no regular file, the write is refused or falls short (a full disk, a file
// size limit), or the close fails. A record that does not go out whole is
// taken back: the file is cut back to the length it had before, so it
// never holds a partial record. A file whose last line has no line end
// (cut short by an older program or by hand) gets one before the record, so
// the record stands on a line of its own.
bool appendRecord(const std::string& path, std::string_view bytes);

}  // namespace appendfile
