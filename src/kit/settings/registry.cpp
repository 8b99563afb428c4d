#include "kit/settings/registry.h"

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

}  // namespace

std::string registryFilePath() { return settingsPath().toStdString(); }

int enqRegistryValue(int /*root*/, std::string_view key, std::string_view name, char* value, int len) {
  QSettings s(settingsPath(), QSettings::IniFormat);
  const QString entry = entryName(key, name);
  if (!s.contains(entry)) return -1;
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
  QSettings s(settingsPath(), QSettings::IniFormat);
  const int used = getTrimmedLength(value.data(), static_cast<int>(value.size()));
  s.setValue(entryName(key, name), QString::fromUtf8(cp1252::toUtf8(value.substr(0, used))));
  s.sync();
  return s.status() == QSettings::NoError ? 0 : 1;
}

}  // namespace gfx
