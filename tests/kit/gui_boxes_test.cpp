// The real boxes of the GUI kit (QMessageBox, file browser) closed by a
// timer, and the handler and batch paths that never wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/windows.h"
#include "support/test_env.h"
#include "support/test_folder.h"

namespace {

// Runs with real boxes (batch mode off, no handler) and restores the test
// setting afterwards.
class GuiBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::closeMenu();
    gui::initializeMenu();
    gui::setBatchMode(false);
  }
  void TearDown() override {
    gui::setBatchMode(true);
    gui::setBoxHandler({});
    gui::setFileBrowserHandler({});
    gui::closeMenu();
  }
};

struct SeenBox {
  QString title, text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Polls for the modal box, records it and presses the button with `press`
// as its text (Escape when empty). A guard closes any box after 5 s.
void answerNextBox(SeenBox& seen, const QString& press) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, &seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    if (press.isEmpty()) {
      box->reject();
      return;
    }
    for (QAbstractButton* b : box->buttons())
      if (b->text() == press) b->click();
  });
  poll->start();
  QTimer::singleShot(5000, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
}

TEST_F(GuiBoxes, QuestionBoxHasGermanButtonsAndLineBreaks) {
  SeenBox seen;
  answerNextBox(seen, "Ja");
  const int answer = gui::displayMessageBox(
      W("Daten speichern"), W("Die Eingabedaten wurden verändert.||Sollen die Daten zuvor gespeichert werden ?"), 3,
      gui::kButtonsYesNo);
  EXPECT_EQ(answer, gui::kAnswerYes);
  EXPECT_EQ(seen.title, "Daten speichern");
  EXPECT_EQ(seen.text,
            QString::fromUtf8("Die Eingabedaten wurden verändert.\n\nSollen die Daten zuvor gespeichert werden ?"));
  EXPECT_EQ(seen.buttons, QStringList({"Ja", "Nein"}));
  EXPECT_EQ(seen.icon, QMessageBox::Question);

  SeenBox second;
  answerNextBox(second, "");  // Escape / close box: No
  EXPECT_EQ(gui::displayMessageBox("Frage", "Ja?", 3, gui::kButtonsYesNo), gui::kAnswerNo);
}

// The save question with "Abbrechen": each button gives its answer, and
// Escape (the close box) is "Abbrechen", never "Nein", which would let the
// changed input go. A batch run gets "Nein" and never waits.
TEST_F(GuiBoxes, YesNoCancelQuestionEscapeIsCancel) {
  const struct {
    const char* press;
    int answer;
  } kCases[] = {{"Ja", gui::kAnswerYes}, {"Nein", gui::kAnswerNo}, {"Abbrechen", gui::kAnswerCancel},
                {"", gui::kAnswerCancel}};
  for (const auto& c : kCases) {
    SeenBox seen;
    answerNextBox(seen, QString::fromUtf8(c.press));
    EXPECT_EQ(gui::displayMessageBox("Daten speichern", "Speichern?", 3, gui::kButtonsYesNoCancel), c.answer)
        << c.press;
    // The platform's style orders the buttons by their roles.
    seen.buttons.sort();
    EXPECT_EQ(seen.buttons, QStringList({"Abbrechen", "Ja", "Nein"})) << c.press;
    EXPECT_EQ(seen.icon, QMessageBox::Question) << c.press;
  }
  gui::setBatchMode(true);
  EXPECT_EQ(gui::displayMessageBox("Daten speichern", "Speichern?", 3, gui::kButtonsYesNoCancel), gui::kAnswerNo);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GuiBoxes, OkCancelErrorAndInformationBoxes) {
  SeenBox okCancel;
  answerNextBox(okCancel, "Abbrechen");
  EXPECT_EQ(gui::displayMessageBox("Eingabeliste", "Eventuell vorhandene Ergebnisse werden überschrieben", 1, 1), 2);
  EXPECT_EQ(okCancel.buttons, QStringList({"OK", "Abbrechen"}));
  SeenBox ok;
  answerNextBox(ok, "OK");
  EXPECT_EQ(gui::displayMessageBox("Eingabeliste", "x", 1, 1), gui::kAnswerOk);

  SeenBox error;
  answerNextBox(error, "OK");
  gui::displayErrorBox(W("Fehler beim Datei löschen"), "Zeile 1|Zeile 2");
  EXPECT_EQ(error.title, QString::fromUtf8("Fehler beim Datei löschen"));
  EXPECT_EQ(error.text, "Zeile 1\nZeile 2");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.buttons, QStringList({"OK"}));

  SeenBox info;
  answerNextBox(info, "OK");
  gui::displayInfoBox("Hinweis", "Text");
  EXPECT_EQ(info.icon, QMessageBox::Information);
}

TEST_F(GuiBoxes, HandlerAndBatchModeNeverShowABox) {
  std::vector<gui::BoxRequest> seen;
  gui::setBoxHandler([&seen](const gui::BoxRequest& r) {
    seen.push_back(r);
    return gui::kAnswerYes;
  });
  EXPECT_EQ(gui::displayMessageBox("a", "b", 3, gui::kButtonsYesNo), gui::kAnswerYes);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "b");
  gui::setBoxHandler({});
  gui::setBatchMode(true);
  // No timer answers: a box that waited would hang the test.
  EXPECT_EQ(gui::displayMessageBox("a", "b", 3, gui::kButtonsYesNo), gui::kAnswerNo);
  gui::displayErrorBox("a", "b");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GuiBoxes, FileBrowserFilterAndHandler) {
  EXPECT_EQ(gui::qtFilter("*.lmv|Lomavera"), "Lomavera (*.lmv)");
  EXPECT_EQ(gui::qtFilter("*.lmv;*.lma|Aufgaben|*.*|Alle Dateien"), "Aufgaben (*.lmv *.lma);;Alle Dateien (*.*)");
  EXPECT_EQ(gui::qtFilter("*.rtf"), "*.rtf (*.rtf)");
  EXPECT_EQ(gui::qtFilter(""), "");

  gui::FileBrowserRequest asked;
  gui::setFileBrowserHandler([&asked](gui::FileBrowserRequest& r) {
    asked = r;
    r.fileName = W("Stützwand.lmv");
    r.folder = "/tmp/aufgaben";
  });
  std::string name = "   ";
  std::string folder = "/home/x   ";
  gui::fileBrowser(name, folder, "*.lmv|Lomavera", gui::kBrowseSave, "Aufgabe speichern");
  EXPECT_EQ(asked.fileName, "");
  EXPECT_EQ(asked.folder, "/home/x");
  EXPECT_EQ(asked.type, gui::kBrowseSave);
  EXPECT_EQ(asked.title, "Aufgabe speichern");
  EXPECT_EQ(name, W("Stützwand.lmv"));
  EXPECT_EQ(folder, "/tmp/aufgaben");

  // Cancelled: blank name, the folder stays.
  gui::setFileBrowserHandler([](gui::FileBrowserRequest& r) {
    r.fileName = "  ";
    r.folder = "/elsewhere";
  });
  gui::fileBrowser(name, folder, "*.lmv|Lomavera", gui::kBrowseOpen, "Aufgabe modifizieren");
  EXPECT_EQ(name, "");
  EXPECT_EQ(folder, "/tmp/aufgaben");

  // Batch mode without handler: cancelled at once.
  gui::setFileBrowserHandler({});
  gui::setBatchMode(true);
  name = "a.lmv";
  gui::fileBrowser(name, folder, "*.lmv|Lomavera", gui::kBrowseOpen, "x");
  EXPECT_EQ(name, "");
}

TEST_F(GuiBoxes, RealFileBrowserReturnsNameAndFolder) {
  const testenv::TestFolder own("browse");
  const std::filesystem::path dir = own.dir();
  std::ofstream(dir / "aufgabe.lmv") << "x";
  QString title;
  auto* poll = new QTimer;
  poll->setInterval(20);
  // The dialog reads its folder in the background: an accept before it knows
  // the file can be refused with a box of its own. So the whole path is typed
  // into the name field (it needs no folder listing), a refusal box is closed,
  // and the choice is made again on every tick until the dialog has gone.
  const QString path = QString::fromStdString((dir / "aufgabe.lmv").string());
  QObject::connect(poll, &QTimer::timeout, [&title, path] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->reject();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return;
    title = dialog->windowTitle();
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  poll->start();
  QTimer::singleShot(5000, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  std::string name;
  std::string folder = dir.string();
  gui::fileBrowser(name, folder, "*.lmv|Lomavera", gui::kBrowseOpen, "Aufgabe modifizieren");
  poll->stop();
  delete poll;
  EXPECT_EQ(title, "Aufgabe modifizieren");
  EXPECT_EQ(name, "aufgabe.lmv");
  EXPECT_EQ(std::filesystem::path(folder), dir);
}

// A saving browser given the suffix "lmv": a name typed without it is
// taken with it, and the browser's question whether an existing file is
// replaced names the file with the suffix ("p1" while p1.lmv exists: before,
// the browser saw no "p1", asked nothing and the program wrote p1.lmv).
// "Nein" to the question and then "Abbrechen" choose nothing; "Ja" chooses
// p1.lmv.
TEST_F(GuiBoxes, RealSaveBrowserAsksAboutTheNameWithItsSuffix) {
  const testenv::TestFolder own("speichern");
  const std::filesystem::path dir = own.dir();
  std::ofstream(dir / "p1.lmv") << "x";
  const QString typed = QString::fromStdString((dir / "p1").string());
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Ja" : "Nein");
    QStringList questions;
    bool accepted = false;
    auto* poll = new QTimer;
    poll->setInterval(20);
    // The question runs a loop of its own inside the browser's accept: the
    // accept is queued, so that this timer is free to answer it.
    QObject::connect(poll, &QTimer::timeout, [&questions, &accepted, typed, replace] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        questions << box->text();
        if (QAbstractButton* b = box->button(replace ? QMessageBox::Yes : QMessageBox::No))
          b->click();
        else
          box->reject();
        return;
      }
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      if (!questions.isEmpty()) {  // "Nein": the browser is left without a choice
        dialog->reject();
        return;
      }
      if (accepted) return;
      accepted = true;
      if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(typed);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll->start();
    QTimer::singleShot(5000, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    std::string name;
    std::string folder = dir.string();
    gui::fileBrowser(name, folder, "*.lmv|Lomavera", gui::kBrowseSave, "Aufgabe speichern unter", "lmv");
    poll->stop();
    delete poll;
    ASSERT_FALSE(questions.isEmpty()) << "no question before an existing file is replaced";
    EXPECT_TRUE(questions.front().contains(QStringLiteral("p1.lmv"))) << questions.front().toStdString();
    EXPECT_EQ(name, replace ? "p1.lmv" : "");
  }
}

}  // namespace
