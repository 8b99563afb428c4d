/*
 * Opens, reads and writes the program's data files under uniform checks. judge rules on a file's
 * kind, then its size. openRead and openStream open only what passes, and note each opened path in
 * filesinuse, so that appendRecord later refuses to append to a file the run reads. readWhole
 * builds on openRead. replaceWhole writes a new file beside the target and renames it over the
 * target, so the target holds either the old or the new content.
 */
#include "kit/base/data_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "kit/base/cp1252.h"
#include "kit/base/files_in_use.h"

namespace datafile {
namespace {

// Kind is judged before size, so a large folder is reported as kNotRegular and not kTooLarge.
Check judge(const struct stat& st, std::uintmax_t limit) {
  if (!S_ISREG(st.st_mode)) return Check::kNotRegular;
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return Check::kTooLarge;
  return Check::kRegular;
}

void tell(Check* why, Check c) {
  if (why) *why = c;
}

// O_NONBLOCK lets opening a named pipe without a writer return at once. An open interrupted by a
// signal is retried.
int openNoWait(const std::string& path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Every byte of `bytes` to fd; false on a short or failed write.
bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // Short writes are continued from where they stopped. A write that returns 0 counts as a
    // failure, so the loop cannot spin forever.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string causeText(Check c) {
  switch (c) {
    // kRegular gets the general text: the file passed the checks but failed while it was read.
    case Check::kRegular: return "kann nicht gelesen werden";
    case Check::kMissing: return "ist nicht vorhanden";
    case Check::kNotRegular: return W("ist keine gewöhnliche Datei (ein Ordner, eine benannte Pipe oder ein Gerät)");
    case Check::kTooLarge: return W("ist zu groß");
    default: return "kann nicht gelesen werden";
  }
}

Check inspect(const std::string& path, std::uintmax_t limit) {
  struct stat st {};
  // EACCES on stat means a folder on the way cannot be searched. Any other failure counts as
  // missing.
  if (::stat(path.c_str(), &st) != 0) return errno == EACCES ? Check::kUnreadable : Check::kMissing;
  const Check c = judge(st, limit);
  if (c != Check::kRegular) return c;
  return ::access(path.c_str(), R_OK) == 0 ? Check::kRegular : Check::kUnreadable;
}

std::FILE* openRead(const std::string& path, std::uintmax_t limit, Check* why) {
  const int fd = openNoWait(path, O_RDONLY);
  if (fd < 0) {
    const int cause = errno;
    struct stat st {};
    // Some non-regular files fail to open at all, a socket for example, so stat is asked again to
    // name the kind and not just report the failure.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) tell(why, Check::kNotRegular);
    else tell(why, cause == ENOENT || cause == ENOTDIR ? Check::kMissing : Check::kUnreadable);
    return nullptr;
  }
  struct stat st {};
  Check c = ::fstat(fd, &st) == 0 ? judge(st, limit) : Check::kUnreadable;
  // Back to ordinary reads once the file is known to be a regular file.
  if (c == Check::kRegular && ::fcntl(fd, F_SETFL, 0) != 0) c = Check::kUnreadable;
  if (c != Check::kRegular) {
    ::close(fd);
    tell(why, c);
    return nullptr;
  }
  // From here the FILE owns the descriptor, and fclose closes both.
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    tell(why, Check::kUnreadable);
    return nullptr;
  }
  // A file the run reads is never a file it appends to.
  filesinuse::notePath(path);
  tell(why, Check::kRegular);
  return f;
}

// The checks go by the name before the stream opens it. A refusal leaves the stream closed.
bool openStream(std::ifstream& in, const std::string& path, std::uintmax_t limit, Check* why) {
  const Check c = inspect(path, limit);
  tell(why, c);
  if (c != Check::kRegular) return false;
  in.open(path, std::ios::binary);
  if (in) {
    filesinuse::notePath(path);
    return true;
  }
  tell(why, Check::kUnreadable);
  return false;
}

bool readWhole(const std::string& path, std::string& bytes, std::uintmax_t limit, Check* why) {
  bytes.clear();
  std::FILE* f = openRead(path, limit, why);
  if (!f) return false;
  // Room for the whole file at once: growing by doubling would hold up to
  // three times its size while it is read.
  struct stat st {};
  // The reservation is made only for a size within the limit, so an oversized stat result cannot
  // trigger a huge allocation.
  if (::fstat(::fileno(f), &st) == 0 && st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) <= limit)
    bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    // A file that grows while it is read is held to the bound all the same.
    if (bytes.size() + n > limit) {
      std::fclose(f);
      bytes.clear();
      tell(why, Check::kTooLarge);
      return false;
    }
    bytes.append(buffer, n);
  }
  // A read error is told apart from the end of the file, so a partial read never counts as the
  // whole file.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) {
    bytes.clear();
    tell(why, Check::kUnreadable);
  }
  return ok;
}

bool writableTarget(const std::string& path) {
  struct stat st {};
  // A stat failure other than ENOENT, for example missing permission on a folder, refuses the
  // target.
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  // If either name is missing the answer is false, even when both are missing.
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool replaceWhole(const std::string& target, std::string_view bytes) {
  if (!writableTarget(target)) return false;
  // O_NOFOLLOW refuses a link placed under the ".neu" name, and O_TRUNC discards what an earlier
  // failed attempt left there.
  const std::string partial = target + ".neu";
  const int fd = openNoWait(partial, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // The close always runs, even after an earlier failure, and a failed close makes the whole
  // replacement fail.
  ok = ::close(fd) == 0 && ok;
  // The rename is the step that replaces target; before it, target still holds its old content.
  if (ok) ok = std::rename(partial.c_str(), target.c_str()) == 0;
  // On failure, the partial file is removed whether or not it got written.
  if (!ok) std::remove(partial.c_str());
  return ok;
}

}  // namespace datafile
