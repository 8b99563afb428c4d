#include "kit/settings/registry.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <memory>

#include "kit/base/data_file.h"
#include "kit/base/cp1252.h"
#include "kit/base/files_in_use.h"
#include "kit/base/fixed_text.h"

namespace gfx {
namespace {

QString settingsPath() {
  if (const char* env = std::getenv("LOMAVERA_SETTINGS"); env && *env) return QString::fromUtf8(env);
  QString base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = QString::fromUtf8(xdg);
  } else {
    const char* home = std::getenv("HOME");
    base = QString::fromUtf8(home ? home : ".") + "/.config";
  }
  return base + "/Tornvik/Tornvik.conf";
}

// "software\Tornvik" + "RtfOpen" -> "software/tornvik/rtfopen"
QString entryName(std::string_view key, std::string_view name) {
  std::string k(key);
  for (char& ch : k)
    if (ch == '\\') ch = '/';
  QString full = QString::fromUtf8(cp1252::toUtf8(k)) + "/" + QString::fromUtf8(cp1252::toUtf8(name));
  return full.toLower();
}

// The spelling under which an entry is stored: the program's own (lower
// case), else one a hand-edited file gives that differs only in case; empty
// when there is none.
QString storedEntry(const QSettings& s, const QString& entry) {
  if (s.contains(entry)) return entry;
  const QStringList keys = s.allKeys();
  for (const QString& k : keys)
    if (k.compare(entry, Qt::CaseInsensitive) == 0) return k;
  return {};
}

// The writes of the process: whether they reach the file at all, and the
// settings held open while writes are grouped (beginRegistryWrites).
struct Writes {
  bool off = false;
  int groupDepth = 0;
  std::unique_ptr<QSettings> group;  // open while groupDepth > 0
  QString groupPath;
  bool groupChanged = false;   // a value of the group differs from the file
  bool groupUnparsable = false;
};

Writes& writes() {
  static Writes w;
  return w;
}

// The settings of path to read or change: those of an open group on the same
// file, else a fresh object (which reads the file).
// A settings file that is missing or a regular file within the data file
// bound; anything else under its name (a named pipe, a device, a folder) is
// neither read nor written, so it can never block the program.
bool usableSettingsFile(const QString& path) {
  const datafile::Check c = datafile::inspect(path.toStdString());
  return c == datafile::Check::kRegular || c == datafile::Check::kMissing;
}

QSettings* openSettings(const QString& path, std::unique_ptr<QSettings>& own) {
  Writes& w = writes();
  if (w.group && w.groupPath == path) return w.group.get();
  if (!usableSettingsFile(path)) return nullptr;
  // The settings file the run reads is never a file it appends to.
  filesinuse::notePath(path.toStdString());
  own = std::make_unique<QSettings>(path, QSettings::IniFormat);
  return own.get();
}

// Whether entry already holds text under the program's own spelling only.
bool holds(const QSettings& s, const QStringList& keys, const QString& entry, const QString& text) {
  for (const QString& k : keys)
    if (k != entry && k.compare(entry, Qt::CaseInsensitive) == 0) return false;
  if (!s.contains(entry)) return false;
  const QVariant v = s.value(entry);
  return v.typeId() == QMetaType::QString && v.toString() == text;
}

// Writes the settings to their file; 0 when that worked (a file that could
// not be parsed before counts as written when it is a writable file).
int syncSettings(QSettings& s, const QString& path, bool unparsable) {
  s.sync();
  if (s.status() == QSettings::NoError) return 0;
  if (s.status() == QSettings::FormatError && unparsable) {
    const QFileInfo file(path);
    return file.isFile() && file.isWritable() ? 0 : 1;
  }
  return 1;
}

}  // namespace

std::string registryFilePath() { return settingsPath().toStdString(); }

void setRegistryWritesOff(bool off) { writes().off = off; }
bool registryWritesOff() { return writes().off; }

void beginRegistryWrites() {
  Writes& w = writes();
  if (w.groupDepth++ > 0) return;
  w.groupPath = settingsPath();
  w.groupChanged = false;
  if (!usableSettingsFile(w.groupPath)) return;  // read as missing, not written
  w.group = std::make_unique<QSettings>(w.groupPath, QSettings::IniFormat);
  w.group->allKeys();  // reads the file
  w.groupUnparsable = w.group->status() == QSettings::FormatError;
}

int endRegistryWrites() {
  Writes& w = writes();
  if (w.groupDepth <= 0) return 0;
  if (--w.groupDepth > 0) return 0;
  int result = 0;
  // Only a group that changed a value touches the file, and only once.
  if (w.groupChanged && !w.off) result = syncSettings(*w.group, w.groupPath, w.groupUnparsable);
  w.group.reset();
  w.groupChanged = false;
  return result;
}

void beginRegistryReads() { beginRegistryWrites(); }

void endRegistryReads() { endRegistryWrites(); }  // nothing changed, nothing is written

int enqRegistryValue(int /*root*/, std::string_view key, std::string_view name, char* value, int len) {
  std::unique_ptr<QSettings> own;
  const QSettings* settings = openSettings(settingsPath(), own);
  if (!settings) return -1;
  const QSettings& s = *settings;
  const QString entry = storedEntry(s, entryName(key, name));
  if (entry.isEmpty()) return -1;
  const QVariant v = s.value(entry);
  QString text;
  // an unquoted comma in a hand-edited file makes a list: take it as written
  if (v.typeId() == QMetaType::QStringList) text = v.toStringList().join(',');
  else text = v.toString();
  const std::string bytes = cp1252::fromUtf8(text.toStdString());
  assignPadded(value, len, bytes);
  return static_cast<int>(std::min<size_t>(bytes.size(), static_cast<size_t>(len > 0 ? len : 0)));
}

int createRegistryValue(int /*root*/, std::string_view key, std::string_view name, std::string_view value) {
  Writes& w = writes();
  if (w.off) return 0;  // a batch run leaves the file alone
  const QString path = settingsPath();
  std::unique_ptr<QSettings> own;
  QSettings* settings = openSettings(path, own);
  if (!settings) return 1;
  QSettings& s = *settings;
  const QStringList keys = s.allKeys();  // reads the file
  // a file that could not be parsed leaves FormatError standing; Qt still
  // rewrites it, but then no longer records an access error
  const bool unparsable = own ? s.status() == QSettings::FormatError : w.groupUnparsable;
  const int used = getTrimmedLength(value.data(), static_cast<int>(value.size()));
  const QString entry = entryName(key, name);
  const QString text = QString::fromUtf8(cp1252::toUtf8(value.substr(0, used)));
  // a value that is already there is not written again
  if (holds(s, keys, entry, text)) return 0;
  // a hand-made spelling of the same entry gives way to the program's own
  for (const QString& k : keys)
    if (k != entry && k.compare(entry, Qt::CaseInsensitive) == 0) s.remove(k);
  s.setValue(entry, text);
  if (!own) {
    w.groupChanged = true;
    return 0;
  }
  return syncSettings(s, path, unparsable);
}

}  // namespace gfx
