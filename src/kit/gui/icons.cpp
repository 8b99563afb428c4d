/*
 * Resolves an icon name to a QIcon, trying three sources in turn: a PNG under the installed
 * program's icons folder, then a fixed table that maps the kit's stock names onto the current
 * style's standard icons, then a generated icon. The name is trimmed and lower-cased first, so the
 * file lookup and the table keys ignore case. Without an application, or for a blank name, the
 * result is a null icon.
 */
#include "kit/gui/icons.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <map>

#include "kit/gui/registry.h"
#include "kit/settings/folders.h"

namespace gui::detail {
namespace {
QIcon stockIcon(const QString& lower) {
  static const std::map<QString, QStyle::StandardPixmap> stock = {
      {"mstd1001", QStyle::SP_FileIcon},          {"mstd1002", QStyle::SP_DialogOpenButton},
      {"mstd1004", QStyle::SP_DialogDiscardButton}, {"mstd1005", QStyle::SP_FileDialogDetailedView},
      {"mstd1006", QStyle::SP_DialogApplyButton}, {"mstd1007", QStyle::SP_DriveFDIcon},
      {"mstd1008", QStyle::SP_DialogHelpButton},  {"msml1069", QStyle::SP_MessageBoxInformation},
      {"msml1086", QStyle::SP_TrashIcon},         {"msml1091", QStyle::SP_ArrowBack},
      {"msml1037", QStyle::SP_MessageBoxQuestion}, {"mbig1069", QStyle::SP_MessageBoxWarning},
      {"gee", QStyle::SP_DesktopIcon},
  };
  auto it = stock.find(lower);
  if (it == stock.end()) return {};
  return QApplication::style()->standardIcon(it->second);
}

// The hue comes from the name's hash, so equal names get the same colour. The icon is a 24-pixel
// rounded square with a darker border and the name's first two letters in bold capitals, for
// example "bere" shows "BE".
QIcon drawnIcon(const QString& name) {
  QPixmap pm(24, 24);
  const uint hash = qHash(name);
  const QColor colour = QColor::fromHsv(static_cast<int>(hash % 360), 120, 200);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(colour.darker(150));
  p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
  QFont f = p.font();
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, name.left(2).toUpper());
  return QIcon(pm);
}
}  // namespace

QIcon kitIcon(const std::string& name) {
  if (!haveApplication()) return {};
  const QString lower = toQ(name).trimmed().toLower();
  if (lower.isEmpty()) return {};
  const QString file = QString::fromStdString(folders::installedProgramRoot()) + "icons/" + lower + ".png";
  if (QFile::exists(file)) return QIcon(file);
  QIcon stock = stockIcon(lower);
  if (!stock.isNull()) return stock;
  return drawnIcon(lower);
}

}  // namespace gui::detail
