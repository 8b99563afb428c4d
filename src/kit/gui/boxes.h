// Error, information and message boxes.
//
// Texts are Windows-1252; "|" breaks a line and "||" leaves an empty line.
// Every box goes through one replaceable handler: tests install one that
// records the box and answers it; in batch mode no box waits for a person
// (caption and text go to standard error and the box gets its default answer).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gui {

enum class BoxKind { Error, Info, Message };

// Answer codes of the message boxes.
constexpr int kAnswerCancel = 2;
constexpr int kAnswerOk = 4;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
// Button sets of displayMessageBox. kButtonsOkOnly is OK and "Abbrechen";
// kButtonsYesNoCancel offers "Ja", "Nein" and "Abbrechen", Escape and the
// close box answer kAnswerCancel (the question before changed input would
// go: "Abbrechen" leaves everything as it is).
constexpr int kButtonsOk = 0;
constexpr int kButtonsOkOnly = 1;
constexpr int kButtonsYesNo = 3;
constexpr int kButtonsYesNoCancel = 4;

struct BoxRequest {
  BoxKind kind;
  std::string caption;  // Windows-1252
  std::string text;     // Windows-1252, with the "|" breaks as given
  int icon = 0;
  int buttons = 0;
  // The window the box stands over: the window of ours the user works in
  // when the box is asked (a box asked from a secondary window keeps that
  // window in front), 0 for the main window.
  int owner = 0;
  // The answer of the button that Enter presses (the default button): 0
  // for the first button ("Ja" or OK); kAnswerNo for a question whose "Ja"
  // destroys data (a file deleted or written over), so that one Enter
  // destroys nothing.
  int enterAnswer = 0;
};

using BoxHandler = std::function<int(const BoxRequest&)>;

// Installs a handler for every box; returns the previous one. An empty
// handler restores the default (a real box, or stderr in batch mode).
BoxHandler setBoxHandler(BoxHandler handler);

// Batch mode: no box waits; the default answer is given (OK, or No for a
// yes/no question with or without "Abbrechen": a run nobody watches must
// not stay open for an answer).
void setBatchMode(bool on);
bool batchMode();

void displayErrorBox(std::string_view caption, std::string_view text);
void displayInfoBox(std::string_view caption, std::string_view text);
int displayMessageBox(std::string_view caption, std::string_view text, int icon, int buttons);
// The same with the default button named by its answer (BoxRequest::enterAnswer).
int displayMessageBox(std::string_view caption, std::string_view text, int icon, int buttons, int enterAnswer);

// The default answer of a box that nobody answers.
int defaultAnswer(const BoxRequest& request);

// Ends the program after a fatal error (a missing data file the program
// cannot run without). Replaceable for tests, which must survive it.
using ExitHandler = std::function<void(int code)>;
ExitHandler setExitHandler(ExitHandler handler);
[[noreturn]] void exitProgram(int code);

// The real box display, installed by the GUI kit once the application runs;
// until then (and in batch mode) boxes are written to standard error.
void setInteractiveBoxDisplay(BoxHandler display);

}  // namespace gui
