#include "kit/base/append_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace appendfile {

bool appendRecord(const std::string& path, std::string_view bytes) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  // O_APPEND moves to the end and writes in one step: a second process
  // appending at the same time writes before or after this record, never
  // into it.
  ssize_t written = -1;
  do {
    written = ::write(fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  const bool complete = written == static_cast<ssize_t>(bytes.size());
  const bool closed = ::close(fd) == 0;
  return complete && closed;
}

}  // namespace appendfile
