#include "kit/settings/registry.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdlib>

#include "kit/base/cp1252.h"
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

}  // namespace

std::string registryFilePath() { return settingsPath().toStdString(); }

int enqRegistryValue(int /*root*/, std::string_view key, std::string_view name, char* value, int len) {
  QSettings s(settingsPath(), QSettings::IniFormat);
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
  const QString path = settingsPath();
  QSettings s(path, QSettings::IniFormat);
  const QStringList keys = s.allKeys();  // reads the file
  // a file that could not be parsed leaves FormatError standing; Qt still
  // rewrites it, but then no longer records an access error
  const bool unparsable = s.status() == QSettings::FormatError;
  const int used = getTrimmedLength(value.data(), static_cast<int>(value.size()));
  const QString entry = entryName(key, name);
  // a hand-made spelling of the same entry gives way to the program's own
  for (const QString& k : keys)
    if (k != entry && k.compare(entry, Qt::CaseInsensitive) == 0) s.remove(k);
  s.setValue(entry, QString::fromUtf8(cp1252::toUtf8(value.substr(0, used))));
  s.sync();
  if (s.status() == QSettings::NoError) return 0;
  if (s.status() == QSettings::FormatError && unparsable) {
    const QFileInfo file(path);
    return file.isFile() && file.isWritable() ? 0 : 1;
  }
  return 1;
}

}  // namespace gfx
