#include "kit/base/append_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "kit/base/files_in_use.h"

namespace appendfile {

bool appendRecord(const std::string& path, std::string_view bytes, Refusal* why, int* error) {
  if (why) *why = Refusal::kFailed;
  if (error) *error = 0;
  int fd = -1;
  // Opened without waiting (for reading too, to see the last byte): a named
  // pipe, a device or a folder is refused below, never waited on.
  do {
    fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int failed = errno;
    struct stat there {};
    if (failed == EACCES && ::stat(path.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
        (there.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      if (why) *why = Refusal::kProtected;
      return false;
    }
    if (error) *error = failed;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
    if (error && S_ISREG(st.st_mode)) *error = errno;
    ::close(fd);
    return false;
  }
  // The user protected the file: no write permission bit. Root may open it
  // all the same, so the mode decides.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    ::close(fd);
    if (why) *why = Refusal::kProtected;
    return false;
  }
  // The task, the report or a data file under this name (a link to it, a
  // second name): appending would change a file the run works on.
  if (filesinuse::noted(st)) {
    ::close(fd);
    if (why) *why = Refusal::kInUse;
    return false;
  }
  // Runs appending to the same file at once take turns: a write that spans
  // a page boundary shows its first part in the file's size before the rest,
  // so another run looking at the last byte then would take a whole line for
  // a cut one. The turn is waited for two seconds at most (a lock held by
  // some other program never stops the run); the record then goes out as
  // before, in one write.
  bool locked = false;
  for (int attempt = 0; attempt < 2000 && !locked; ++attempt) {
    locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno != EWOULDBLOCK && errno != EINTR) break;
    if (!locked) ::usleep(1000);
  }
  if (locked && ::fstat(fd, &st) != 0) st.st_size = 0;
  // A record starts on a line of its own: after a last line that was cut
  // short (by an earlier program, or by hand) a line end goes first.
  std::string record;
  char last = '\n';
  if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') {
    record.reserve(bytes.size() + 1);
    record += '\n';
    record += bytes;
    bytes = record;
  }
  // A write beyond the process's file size limit must come back as a short
  // write, not end the program.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  const bool swapped = ::sigaction(SIGXFSZ, &ignore, &previous) == 0;
  // O_APPEND moves to the end and writes in one step: a second process
  // appending at the same time writes before or after this record, never
  // into it.
  ssize_t written = -1;
  do {
    written = ::write(fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  const int writeError = written < 0 ? errno : ENOSPC;  // a short write: the space ran out
  if (swapped) ::sigaction(SIGXFSZ, &previous, nullptr);
  const bool complete = written == static_cast<ssize_t>(bytes.size());
  if (!complete && error) *error = writeError;
  if (!complete && written > 0) {
    // The write ended at the file offset; it began `written` bytes before.
    // The partial record is cut off when it still ends the file (a parallel
    // run that appended after it in the meantime is left alone).
    const off_t after = ::lseek(fd, 0, SEEK_CUR);
    struct stat now {};
    if (after >= written && ::fstat(fd, &now) == 0 && now.st_size == after)
      (void)::ftruncate(fd, after - static_cast<off_t>(written));
  }
  if (locked) ::flock(fd, LOCK_UN);
  const bool closed = ::close(fd) == 0;
  if (complete && !closed && error) *error = errno;
  if (why && complete && closed) *why = Refusal::kNone;
  return complete && closed;
}

}  // namespace appendfile
