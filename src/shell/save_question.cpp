/*
 * Tells whether the open task holds input that is not on disk, and asks whether to save it. The
 * text of the question depends on which case holds, and changed input takes precedence over a
 * never-written file.
 */
#include "shell/save_question.h"

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"

namespace {
constexpr int kQuestionIcon = 3;
constexpr const char* kCaption = "Daten speichern";
constexpr const char* kChangedText = "Die Eingabedaten wurden verändert.||Sollen die Daten zuvor gespeichert werden ?";
constexpr const char* kNeverWrittenText =
    "Die neue Aufgabe ist noch nicht gespeichert: ihre Datei gibt es noch nicht.||"
    "Soll die Aufgabe zuvor gespeichert werden ?";
}  // namespace

bool inputNotOnDisk() {
  return MessageLog.inputModified != 0 || (TaskPaths.notWritten != 0 && !TaskPaths.taskPath.isBlank());
}

int askToSaveInput() {
  const char* text = MessageLog.inputModified != 0 ? kChangedText : kNeverWrittenText;
  const int answer = gui::displayMessageBox(kCaption, W(text), kQuestionIcon, gui::kButtonsYesNoCancel);
  // Any answer other than yes or no becomes cancel, whatever value the box returned.
  if (answer == gui::kAnswerYes || answer == gui::kAnswerNo) return answer;
  return gui::kAnswerCancel;
}
