#include "model/texts/text_database.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "kit/base/cp1252.h"
#include "kit/base/file_cause.h"
#include "kit/base/data_file.h"
#include "kit/gui/boxes.h"
#include "model/records/program_control.h"
#include "model/settings/program_root.h"
#include "model/texts/trimmed_length.h"

TextDatabaseMemoryRecord TextDatabaseMemory;

namespace {

// The database of path in memory; false when the file cannot be read. A
// file with the size and time of change of the one in memory is not read
// again.
bool loadTextDatabase(const std::string& path) {
  TextDatabaseMemoryRecord& m = TextDatabaseMemory;
  // One look at the file's size and time of change (a look-up costs no more).
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  // Only a regular file within the data file bound: a named pipe would block,
  // a huge file would be read whole into memory.
  if (!S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > datafile::kMaxDataFileBytes) return false;
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  const std::int64_t changed =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  if (!m.path.empty() && m.path == path && m.size == size && m.changed == changed) return true;
  std::FILE* f = datafile::openRead(path);
  if (!f) return false;
  // Only the text (the first 80 bytes) of every record is kept: a quarter of
  // the file. The file is read in pieces, never whole.
  std::string texts;
  texts.reserve(static_cast<size_t>(size / kTextRecordBytes + 1) * kTextRecordLength);
  std::uint64_t offset = 0;
  char buffer[65536];
  size_t n = 0;
  bool tooLarge = false;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    // A file that grows while it is read is held to the bound all the same.
    if (offset + n > datafile::kMaxDataFileBytes) {
      tooLarge = true;
      break;
    }
    for (size_t i = 0; i < n;) {
      const auto inRecord = static_cast<size_t>((offset + i) % kTextRecordBytes);
      if (inRecord < static_cast<size_t>(kTextRecordLength)) {
        const size_t take = std::min(n - i, static_cast<size_t>(kTextRecordLength) - inRecord);
        texts.append(buffer + i, take);
        i += take;
      } else {
        i += std::min(n - i, static_cast<size_t>(kTextRecordBytes) - inRecord);
      }
    }
    offset += n;
  }
  const bool ok = !tooLarge && !std::ferror(f);
  std::fclose(f);
  if (!ok) return false;
  m.path = path;
  m.size = size;
  m.changed = changed;
  m.fileBytes = offset;
  m.texts = std::move(texts);
  m.nonTextRecord = 0;
  return true;
}

// True when the 80 bytes of a record's text are text: no control byte
// (1 to 31) and not all NULs. NULs pad a text as blanks do.
bool holdsText(const char* record) {
  bool allNul = true;
  for (int i = 0; i < kTextRecordLength; ++i) {
    const auto byte = static_cast<unsigned char>(record[i]);
    if (byte != 0) allNul = false;
    if (byte != 0 && byte < 0x20) return false;
  }
  return !allNul;
}

// Why the database at `path` could not be read (Windows-1252): not found
// only when nothing stands under its name; a folder, a pipe, a file too
// large or one this user may not read is named with what it is.
std::string unreadableText(const std::string& path) {
  const datafile::Check cause = datafile::inspect(path);
  if (cause == datafile::Check::kMissing) return W("Die Datei hsktexte.rnd konnte nicht gefunden werden.");
  return "Die Datei " + cp1252::fromUtf8(path) + " " + datafile::causeText(cause, path) + ".";
}

}  // namespace

void readTextRecord(int recordNumber, FixedText<kTextRecordLength>& text, int& length) {
  const std::string path = programRootFile("90\\hsktexte.rnd");
  if (!loadTextDatabase(path)) {
    TextDatabaseMemory.path.clear();
    gui::displayErrorBox(W(datafile::kOpenFailedTitle), unreadableText(path));
    ProgramControl.programState = kStateError;
    return;
  }
  const TextDatabaseMemoryRecord& m = TextDatabaseMemory;
  // A record the file does not hold in full is not read.
  const bool inFile = recordNumber >= 1 && static_cast<std::uint64_t>(recordNumber - 1) * kTextRecordBytes +
                                                   kTextRecordLength <=
                                               m.fileBytes;
  if (recordNumber >= 1 && (!inFile || m.fileBytes % kTextRecordBytes != 0)) ++TextDatabaseMemory.damagedLookups;
  if (!inFile) {
    text.blank();
    length = 0;
    return;
  }
  const size_t offset = static_cast<size_t>(recordNumber - 1) * kTextRecordLength;
  // A record that holds a control byte, or only NULs, holds no text: the
  // file was overwritten (random bytes, zeros). Its bytes would go into the
  // report as they are.
  if (!holdsText(m.texts.data() + offset)) {
    ++TextDatabaseMemory.damagedLookups;
    if (TextDatabaseMemory.nonTextRecord == 0) TextDatabaseMemory.nonTextRecord = recordNumber;
    text.blank();
    length = 0;
    return;
  }
  std::memcpy(text.c, m.texts.data() + offset, kTextRecordLength);
  length = forwardTrimmedLength(text.c, kTextRecordLength);
}

bool clearTextDatabaseFaults() {
  const bool met = TextDatabaseMemory.damagedLookups > 0;
  TextDatabaseMemory.damagedLookups = 0;
  return met;
}

std::string textRecord(int recordNumber) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(recordNumber, text, length);
  return std::string(text.c, static_cast<size_t>(length));
}
