/*
 * Implements the length-framed record file on a stdio stream opened from a raw descriptor. Writing
 * gathers one record's items in record_ between beginRecord and endRecord, which then emits
 * length, data and length in one go. Reading loads a whole record into the same buffer, and the
 * getters consume it through pos_, with take() guarding the end. create leaves the file in write
 * mode, rewind or seek switches it to read mode, and close resets all per-file state except
 * systemError_.
 */
#include "kit/base/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kit/base/files_in_use.h"

namespace recfile {
namespace {

// Least significant byte first, whatever the host's byte order: 0x01020304 is stored as 04 03 02
// 01.
void storeLe(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

uint32_t loadLe(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// memcpy reinterprets the bits without any numeric conversion, so NaN and negative zero survive
// the round trip.
uint32_t floatBits(float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  return u;
}

float bitsFloat(uint32_t u) {
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}

}  // namespace

RecordFile::~RecordFile() { close(); }

bool RecordFile::create(const std::string& path) {
  close();
  // Bumping changes_ makes any place kept with tell() on the old contents invalid.
  ++changes_;
  // Opened without waiting and refused unless it is a regular file, so that
  // a named pipe or a device under the name cannot block the program.
  systemError_ = 0;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    systemError_ = errno;
    return false;
  }
  struct stat st {};
  // Clearing the flags with F_SETFL 0 drops O_NONBLOCK again, so later writes wait normally. A
  // refusal here leaves systemError_ at 0.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return false;
  }
  // On success the stream owns fd. On failure the descriptor is still ours and must be closed
  // here.
  file_ = ::fdopen(fd, "w+b");
  if (!file_) {
    systemError_ = errno;
    ::close(fd);
    return false;
  }
  mode_ = Mode::kWrite;
  return true;
}

bool RecordFile::openRead(const std::string& path) {
  close();
  ++changes_;
  // Opened without waiting, so that a named pipe or a device given as the
  // file cannot block the program; anything but a regular file is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return false;
  }
  file_ = ::fdopen(fd, "rb");
  if (!file_) {
    ::close(fd);
    return false;
  }
  // The file read (the task) is never a file the run appends to.
  filesinuse::notePath(path);
  mode_ = Mode::kRead;
  return true;
}

bool RecordFile::close() {
  // A write that failed earlier makes close return false even when fclose succeeds. A fclose
  // failure counts only for a written file.
  bool ok = !writeFailed_;
  if (file_) {
    if (std::fclose(file_) != 0 && mode_ == Mode::kWrite) {
      noteError(errno);
      ok = false;
    }
  }
  file_ = nullptr;
  mode_ = Mode::kClosed;
  record_.clear();
  pos_ = 0;
  inRecord_ = false;
  writeFailed_ = false;
  overrun_ = false;
  sticky_ = kRecordRead;
  return ok;
}

void RecordFile::noteError(int error) {
  if (systemError_ == 0) systemError_ = error;
}

bool RecordFile::flush() {
  if (!file_) return false;
  if (mode_ == Mode::kWrite && std::fflush(file_) != 0) {
    noteError(errno);
    writeFailed_ = true;
  }
  return !writeFailed_;
}

bool RecordFile::rewind() {
  if (!file_) return false;
  bool ok = true;
  // The same w+b stream turns from writing to reading. The flush and the fseek below are what
  // stdio requires between the two directions.
  if (mode_ == Mode::kWrite) ok = flush();
  inRecord_ = false;
  record_.clear();
  pos_ = 0;
  overrun_ = false;
  sticky_ = kRecordRead;
  std::clearerr(file_);
  if (std::fseek(file_, 0, SEEK_SET) != 0) ok = false;
  mode_ = Mode::kRead;
  return ok;
}

// ---- writing -------------------------------------------------------------------

long long RecordFile::tell() const {
  if (!file_ || mode_ != Mode::kRead) return -1;
  return static_cast<long long>(std::ftell(file_));
}

bool RecordFile::seek(long long at) {
  // rewind flushes a written file and clears the sticky end and error state before the jump.
  if (!rewind() || at < 0) return false;
  return std::fseek(file_, static_cast<long>(at), SEEK_SET) == 0;
}

void RecordFile::beginRecord() {
  ++changes_;
  record_.clear();
  pos_ = 0;
  inRecord_ = true;
}

void RecordFile::putBytes(const void* data, size_t n) {
  if (!inRecord_ || n == 0) return;
  const auto* p = static_cast<const unsigned char*>(data);
  record_.insert(record_.end(), p, p + n);
}

void RecordFile::putInt(int32_t v) {
  unsigned char b[4];
  storeLe(b, static_cast<uint32_t>(v));
  putBytes(b, 4);
}

void RecordFile::putFloat(float v) {
  unsigned char b[4];
  storeLe(b, floatBits(v));
  putBytes(b, 4);
}

void RecordFile::putInts(const int32_t* v, int n) {
  for (int k = 0; k < n; ++k) putInt(v[k]);
}

void RecordFile::putFloats(const float* v, int n) {
  for (int k = 0; k < n; ++k) putFloat(v[k]);
}

void RecordFile::putText(std::string_view text, int n) {
  if (n <= 0) return;
  std::string padded(static_cast<size_t>(n), ' ');
  assignPadded(padded.data(), n, text);
  putBytes(padded.data(), padded.size());
}

bool RecordFile::endRecord() {
  const bool wasInRecord = inRecord_;
  inRecord_ = false;
  // An endRecord without beginRecord, or on a file not open for writing, also sets writeFailed_,
  // so close reports false.
  if (!file_ || mode_ != Mode::kWrite || !wasInRecord || record_.size() > static_cast<size_t>(kMaxRecordLength)) {
    writeFailed_ = true;
    record_.clear();
    return false;
  }
  unsigned char frame[4];
  storeLe(frame, static_cast<uint32_t>(record_.size()));
  bool ok = std::fwrite(frame, 1, 4, file_) == 4;
  // An empty record is just the two frames, eight zero bytes.
  if (ok && !record_.empty()) ok = std::fwrite(record_.data(), 1, record_.size(), file_) == record_.size();
  if (ok) ok = std::fwrite(frame, 1, 4, file_) == 4;
  if (!ok) noteError(errno);
  record_.clear();
  if (!ok) writeFailed_ = true;
  return ok;
}

// ---- reading -------------------------------------------------------------------

int RecordFile::readRecord() {
  record_.clear();
  pos_ = 0;
  overrun_ = false;
  if (!file_ || mode_ != Mode::kRead) return kReadError;
  if (sticky_ != kRecordRead) return sticky_;
  unsigned char frame[4];
  const size_t got = std::fread(frame, 1, 4, file_);
  // Only a read that got no bytes at a clean end of file counts as kEndOfFile. A frame cut to two
  // bytes is kReadError.
  if (got == 0 && std::feof(file_) && !std::ferror(file_)) return sticky_ = kEndOfFile;
  if (got != 4) return sticky_ = kReadError;
  // Read as a signed value: a length with the top bit set turns negative and is refused.
  const int32_t length = static_cast<int32_t>(loadLe(frame));
  if (length < 0 || length > kMaxRecordLength) return sticky_ = kReadError;
  // read in pieces, so that an absurd length in a short file costs no large buffer
  constexpr size_t kChunk = 64 * 1024;
  size_t left = static_cast<size_t>(length);
  while (left > 0) {
    const size_t n = left < kChunk ? left : kChunk;
    const size_t at = record_.size();
    record_.resize(at + n);
    if (std::fread(record_.data() + at, 1, n, file_) != n) {
      record_.clear();
      return sticky_ = kReadError;
    }
    left -= n;
  }
  unsigned char trailer[4];
  // A trailer that differs from the leading length exposes a corrupted record or a frame read at
  // the wrong offset.
  if (std::fread(trailer, 1, 4, file_) != 4 || loadLe(trailer) != loadLe(frame)) {
    record_.clear();
    return sticky_ = kReadError;
  }
  return kRecordRead;
}

bool RecordFile::take(size_t n) {
  // Written as n > size - pos so that pos + n cannot overflow. pos_ never exceeds size, so the
  // subtraction cannot wrap. On failure pos_ moves to the end, so later getters fail too.
  if (n > record_.size() - pos_) {
    pos_ = record_.size();
    overrun_ = true;
    return false;
  }
  return true;
}

bool RecordFile::getBytes(void* data, size_t n) {
  if (!take(n)) return false;
  if (n > 0) std::memcpy(data, record_.data() + pos_, n);
  pos_ += n;
  return true;
}

bool RecordFile::getInt(int32_t& v) {
  if (!take(4)) return false;
  v = static_cast<int32_t>(loadLe(record_.data() + pos_));
  pos_ += 4;
  return true;
}

bool RecordFile::getFloat(float& v) {
  if (!take(4)) return false;
  v = bitsFloat(loadLe(record_.data() + pos_));
  pos_ += 4;
  return true;
}

bool RecordFile::getInts(int32_t* v, int n) {
  // One check covers the whole array, so a short record reads nothing at all, and the per-item
  // getInt calls below always succeed.
  if (n < 0 || !take(static_cast<size_t>(n) * 4)) return false;
  for (int k = 0; k < n; ++k) getInt(v[k]);
  return true;
}

bool RecordFile::getFloats(float* v, int n) {
  if (n < 0 || !take(static_cast<size_t>(n) * 4)) return false;
  for (int k = 0; k < n; ++k) getFloat(v[k]);
  return true;
}

}  // namespace recfile
