/*
 * Turns a failed file operation into a German message in Windows-1252. systemCauseText names an
 * errno value, with strerror as the fallback. kindText names a non-regular file's kind. causeText,
 * createRefusedText and replaceRefusedText look at the path again when the message is built, to
 * say which part blocked it: a dangling link, a file where a folder should be, an unsearchable
 * folder, a protective attribute or a sticky folder. Paths are converted from UTF-8 before they
 * are shown.
 */
#include "kit/base/file_cause.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kit/base/cp1252.h"

namespace datafile {
namespace {

// A native (UTF-8) path as the message shows it.
std::string shown(const std::string& path) { return cp1252::fromUtf8(path); }

// The folder that holds `path` ("." for a bare name).
std::string folderOf(const std::string& path) {
  // For example, "/a/b" gives "/a", "/x" gives "/" and "name" gives ".".
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The first leading part of `path` that exists but is no folder, so that a
// name under it cannot be reached; empty when there is none.
std::string firstNonFolder(const std::string& path) {
  // The search starts at index 1, so the leading "/" of an absolute path is never tested as an
  // empty prefix. For "/a/b/c" the tested prefixes are "/a" and "/a/b". The full path itself is
  // not tested.
  size_t at = path.find('/', 1);
  while (at != std::string::npos) {
    const std::string prefix = path.substr(0, at);
    struct stat st {};
    if (::stat(prefix.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return prefix;
    at = path.find('/', at + 1);
  }
  return {};
}

// The file's attribute flags (immutable, append-only); 0 when they cannot
// be read.
int attributeFlags(const std::string& path) {
  // With O_NOFOLLOW a symbolic link fails to open, so a link reads as no flags.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return 0;
  int flags = 0;
  // A file system without these flags also gives 0, and the callers then fall through to the
  // general texts.
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
  ::close(fd);
  return flags;
}

}  // namespace

std::string systemCauseText(int error) {
  switch (error) {
    case EACCES: return "keine Berechtigung";
    case EPERM: return "Vorgang nicht erlaubt";
    case EROFS: return W("das Dateisystem ist schreibgeschützt");
    case ENOSPC: return W("kein Platz mehr auf dem Datenträger");
    case EDQUOT: return W("das Speicherkontingent ist erschöpft");
    case EFBIG: return W("die Datei würde größer, als das System erlaubt");
    case ELOOP: return W("zu viele Ebenen von Verweisen (ein Verweis führt im Kreis)");
    case ENOENT: return "nicht vorhanden";
    case ENOTDIR: return "ein Teil des Pfads ist kein Ordner";
    case EISDIR: return "ein Ordner";
    case EBUSY: return "die Datei ist belegt";
    case ETXTBSY: return W("die Datei wird gerade ausgeführt");
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EEXIST: return "die Datei ist schon vorhanden";
    case EWOULDBLOCK: return "die Datei ist von einem anderen Vorgang gesperrt";
    case EIO: return W("Ein-/Ausgabefehler des Datenträgers");
    default: break;
  }
  // Any other error number gives the system's text with the number appended, converted to
  // Windows-1252.
  return cp1252::fromUtf8(std::strerror(error)) + " (Fehler " + std::to_string(error) + ")";
}

std::string kindText(const std::string& path) {
  struct stat st {};
  // Gives an empty text for a regular file, an unknown kind, or a name that stat cannot reach;
  // callers must supply their own word for that case.
  if (::stat(path.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return "ein Ordner";
  if (S_ISFIFO(st.st_mode)) return "eine benannte Pipe";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return W("ein Gerät");
  if (S_ISSOCK(st.st_mode)) return "ein Socket";
  return {};
}

std::string causeText(Check c, const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    // A non-regular file is named by its kind whatever Check says, so the message fits the file as
    // it is now.
    if (!S_ISREG(st.st_mode)) return W("ist keine gewöhnliche Datei, sondern ") + kindText(path);
    if (c == Check::kTooLarge) return causeText(c);
    // errno here comes from the access call just made.
    if (::access(path.c_str(), R_OK) != 0) return "kann nicht gelesen werden: " + systemCauseText(errno);
    return causeText(c);
  }
  const int error = errno;
  if (error == ENOENT) {
    char target[4096];
    // stat follows links, so ENOENT may come from a link whose target is missing; readlink finds
    // out whether the name itself is such a link. A length of 0 or less means it is no link, and
    // the target's text is taken by its length because readlink adds no terminator.
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return "ist nicht vorhanden";
    return "ist ein Verweis auf " + shown(std::string(target, static_cast<size_t>(n))) +
           ", das nicht vorhanden ist";
  }
  if (error == ENOTDIR) {
    // If no prefix turns out to be a non-folder, the text falls through to the general one at the
    // end.
    const std::string blocker = firstNonFolder(path);
    if (!blocker.empty()) {
      const std::string kind = kindText(blocker);
      return "kann nicht erreicht werden: " + shown(blocker) + " ist kein Ordner, sondern " +
             (kind.empty() ? std::string("eine Datei") : kind);
    }
  }
  if (error == EACCES)
    return "kann nicht erreicht werden: ein Ordner auf dem Weg darf nicht durchsucht werden (keine Berechtigung)";
  return W("kann nicht geöffnet werden: ") + systemCauseText(error);
}

std::string createRefusedText(const std::string& path, int error) {
  // The folder is shown in its converted form; a bare name gives ".".
  const std::string folder = shown(folderOf(path));
  switch (error) {
    case EACCES:
    case EPERM: return "im Ordner " + folder + " darf nicht geschrieben werden (" + systemCauseText(error) + ")";
    case EROFS:
      return "der Ordner " + folder + W(" liegt auf einem schreibgeschützten Datenträger (") +
             systemCauseText(error) + ")";
    case ENOSPC:
    case EDQUOT: return W("der Datenträger ist voll (") + systemCauseText(error) + ")";
    case ELOOP: return shown(path) + " ist ein Verweis und wird nicht beschrieben";
    case EISDIR: return shown(path) + " ist ein Ordner";
    case ENOENT:
    // The folder's own cause is worked out again, so a missing folder reads "der Ordner X ist
    // nicht vorhanden", and a dangling link or a file on the way gets its own text.
    case ENOTDIR: return "der Ordner " + folder + " " + causeText(Check::kMissing, folderOf(path));
    default: break;
  }
  return systemCauseText(error);
}

std::string replaceRefusedText(const std::string& target, int error) {
  // For a permission error the more specific causes are tried first, in this order: the immutable
  // attribute, the append-only attribute, then a sticky folder. Only then comes the general text.
  if (error == EPERM || error == EACCES) {
    const int flags = attributeFlags(target);
    if (flags & FS_IMMUTABLE_FL)
      return W("die Datei ist unveränderlich (ihr Attribut „i“ verbietet jede Änderung; chattr -i hebt es auf)");
    if (flags & FS_APPEND_FL)
      return W("die Datei nimmt nur Anhänge an (ihr Attribut „a“ verbietet, sie zu ersetzen)");
    const std::string folder = folderOf(target);
    struct stat dir {}, file {};
    // In a sticky folder, a file that belongs to another user may be replaced only by the file's
    // owner or the folder's owner. lstat judges the name itself, not a link's target.
    if (::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) && ::lstat(target.c_str(), &file) == 0 &&
        file.st_uid != ::geteuid() && dir.st_uid != ::geteuid())
      return "der Ordner " + shown(folder) +
             W(" hat das Sticky-Bit, und die Datei gehört einem anderen Benutzer: nur er darf sie ersetzen");
    return createRefusedText(target, error);
  }
  if (error == EISDIR) return shown(target) + " ist ein Ordner";
  // A rename over a mount point reports EBUSY.
  if (error == EBUSY) return W("die Datei ist belegt (sie ist ein Einhängepunkt)");
  return createRefusedText(target, error);
}

}  // namespace datafile
