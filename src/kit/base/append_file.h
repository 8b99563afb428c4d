// Appending one record to a text file that several program instances may
// append to at once (the batch results file): the bytes go out in one write
// at the end of the file, so records of parallel runs never interleave.
#pragma once

#include <string>
#include <string_view>

namespace appendfile {

// Opens the file for appending (created when missing, mode 0644 before the
// umask), writes `bytes` in a single write at its end and closes it. False
// when the file cannot be opened, the write is refused or falls short (a full
// disk), or the close fails; a short write may leave a partial record.
bool appendRecord(const std::string& path, std::string_view bytes);

}  // namespace appendfile
