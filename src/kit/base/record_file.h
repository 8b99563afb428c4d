// Length-framed binary record files: the task file and the slip-circle
// scratch file.
//
// Every record is a 4-byte little-endian signed length L, L bytes of data and
// the same 4-byte length again. The data are the items packed back to back:
// integers as 4-byte little-endian two's complement, reals as 4-byte
// little-endian IEEE single precision, texts as their bytes.
//
// Writing:  f.create(path); f.beginRecord(); f.putInt(n); f.putFloat(x);
//           f.putText(name); f.endRecord(); ... f.close();
// Reading:  f.openRead(path); while (f.readRecord() == recfile::kRecordRead)
//           { f.getInt(n); f.getFloat(x); ... }
// A file made with create() can be read back in the same run after rewind()
// (the scratch file is written during a calculation and read by the report).
//
// Reading never trusts the file: a length below 0 or above kMaxRecordLength,
// a record cut short, or a trailing length that differs from the leading one
// is a read error (kReadError, and every later readRecord gives it too); the
// end of the file is kEndOfFile only at a record boundary. The getters read
// the current record from its start; one that would pass the record's end
// reads nothing, returns false and sets overrun(). Bytes of a record that are
// not read are skipped by the next readRecord.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "kit/base/fixed_text.h"

namespace recfile {

constexpr int kMaxRecordLength = 16 * 1024 * 1024;

enum ReadStatus : int {
  kRecordRead = 0,
  kEndOfFile = -1,
  kReadError = 1,
};

class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Creates or replaces the file for writing (it can be read back after
  // rewind()). False when it cannot be opened or something other than a
  // regular file stands under the name (a named pipe, a device, a folder).
  bool create(const std::string& path);
  // Opens an existing regular file for reading. False when it cannot be
  // opened or is no regular file (a named pipe, a device, a folder).
  bool openRead(const std::string& path);
  // Closes the file; false when written data could not be stored. A record
  // begun and not ended is dropped.
  bool close();
  bool isOpen() const { return file_ != nullptr; }
  // Back to the first record for reading (a written file is flushed first; a
  // record begun and not ended is dropped). Clears the end and error states.
  bool rewind();
  bool flush();
  // Where the next record begins, for seek(): the offset in bytes between
  // two records of a file being read, -1 when it is not open or the
  // system cannot say.
  long long tell() const;
  // To a record boundary that tell() gave while the file held what it
  // holds now (see changes()), for reading, as rewind() does to the first.
  bool seek(long long at);
  // Counts the files created and the records begun on this object: a place
  // kept with tell() holds only while this count stays the same.
  unsigned long long changes() const { return changes_; }

  // ---- writing -------------------------------------------------------------
  void beginRecord();
  void putInt(int32_t v);
  void putFloat(float v);
  void putInts(const int32_t* v, int n);
  void putFloats(const float* v, int n);
  void putBytes(const void* data, size_t n);
  // The text's bytes as they stand, or blank-padded / cut to n bytes.
  void putText(std::string_view text) { putBytes(text.data(), text.size()); }
  void putText(std::string_view text, int n);
  template <int N>
  void putText(const FixedText<N>& t) {
    putBytes(t.c, N);
  }
  // Writes the record begun with beginRecord. False when the file is not open
  // for writing, the record is longer than kMaxRecordLength or the bytes
  // could not be written; the failure also stays in writeFailed().
  bool endRecord();
  bool writeFailed() const { return writeFailed_; }
  // The system's error number of the first failed open, write or close since
  // the last create() (it outlives close(), so that a caller can name the
  // cause after closing); 0 when none, or when create() refused a name that
  // is no regular file.
  int systemError() const { return systemError_; }

  // ---- reading -------------------------------------------------------------
  // Reads the next record into the buffer: kRecordRead, kEndOfFile or kReadError.
  int readRecord();
  int recordLength() const { return static_cast<int>(record_.size()); }
  int remaining() const { return static_cast<int>(record_.size() - pos_); }
  const unsigned char* recordData() const { return record_.data(); }

  bool getInt(int32_t& v);
  bool getFloat(float& v);
  bool getInts(int32_t* v, int n);
  bool getFloats(float* v, int n);
  bool getBytes(void* data, size_t n);
  // n bytes into a text field of n characters.
  bool getText(char* text, int n) { return n >= 0 && getBytes(text, static_cast<size_t>(n)); }
  template <int N>
  bool getText(FixedText<N>& t) {
    return getBytes(t.c, N);
  }
  // A getter passed the end of the current record since the last readRecord.
  bool overrun() const { return overrun_; }
  // A read met the end of the file: at a record boundary (kEndOfFile) or
  // inside a record (a file cut short, kReadError).
  bool endReached() const { return file_ != nullptr && std::feof(file_) != 0; }

 private:
  enum class Mode { kClosed, kWrite, kRead };
  // Keeps the first error number of a failed write or close.
  void noteError(int error);
  std::FILE* file_ = nullptr;
  unsigned long long changes_ = 0;
  Mode mode_ = Mode::kClosed;
  std::vector<unsigned char> record_;  // record being written or last read
  size_t pos_ = 0;                     // read position inside record_
  bool inRecord_ = false;
  bool writeFailed_ = false;
  int systemError_ = 0;  // see systemError()
  bool overrun_ = false;
  int sticky_ = kRecordRead;  // kEndOfFile / kReadError once met

  bool take(size_t n);
};

}  // namespace recfile
