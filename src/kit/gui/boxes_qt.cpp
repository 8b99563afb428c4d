// Boxes shown with QMessageBox (kit/gui/boxes.h decides when).
#include "kit/gui/boxes_qt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "kit/gui/boxes.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"

namespace gui {
namespace {

QString boxText(const std::string& text) {
  QString t = detail::toQ(text);
  t.replace('|', '\n');  // "||" leaves an empty line
  return t;
}

int showQtBox(const BoxRequest& r) {
  if (!detail::haveApplication()) return defaultAnswer(r);
  // Over the window the user works in: a box over the main window would
  // bring the main window up and hide a secondary window behind it.
  QWidget* owner = r.owner != 0 ? detail::widgetOf(r.owner) : nullptr;
  if (owner == nullptr || !owner->isVisible()) owner = detail::widgetOf(kMasterWindow);
  QMessageBox box(owner);
  box.setWindowTitle(detail::toQ(r.caption));
  box.setText(boxText(r.text));
  const bool yesNoCancel = r.kind == BoxKind::Message && r.buttons == kButtonsYesNoCancel;
  const bool yesNo = (r.kind == BoxKind::Message && r.buttons == kButtonsYesNo) || yesNoCancel;
  const bool okCancel = r.kind == BoxKind::Message && r.buttons == kButtonsOkOnly;
  if (r.kind == BoxKind::Error)
    box.setIcon(QMessageBox::Critical);
  else if (yesNo)
    box.setIcon(QMessageBox::Question);
  else if (r.kind == BoxKind::Message && r.icon == 1)
    box.setIcon(QMessageBox::Warning);
  else
    box.setIcon(QMessageBox::Information);
  if (yesNo) {
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    QPushButton* cancel =
        yesNoCancel ? box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(r.enterAnswer == kAnswerNo ? no : yes);
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes) return kAnswerYes;
    if (box.clickedButton() == no) return kAnswerNo;
    // Escape or the close box: "Abbrechen" where it is offered.
    return cancel ? kAnswerCancel : kAnswerNo;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  QPushButton* cancel = nullptr;
  if (okCancel) cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(cancel ? cancel : ok);
  box.exec();
  if (cancel && box.clickedButton() != ok) return kAnswerCancel;
  return kAnswerOk;
}

// Qt's own dialog texts (file browser) in German, when the translations are
// installed.
void loadGermanQtTexts() {
  static QTranslator* translator = nullptr;
  if (translator) return;
  translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}
}  // namespace

void installQtBoxDisplay() {
  loadGermanQtTexts();
  setInteractiveBoxDisplay(showQtBox);
}

}  // namespace gui
