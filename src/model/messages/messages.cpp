#include "model/messages/messages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/boxes.h"
#include "model/messages/message_catalogue.h"
#include "model/records/message_records.h"
#include "model/records/program_control.h"
#include "model/settings/program_root.h"

namespace {

// Which entry point raised the message.
enum class MessagesEntry { Plain, Int, IntReal, Real };

constexpr int kTextCapacity = 2000;

bool alreadyShown(MessagesEntry entry, int number, int value) {
  const int count = std::clamp(ShownMessages.shownCount, 0, kMessageCapacity);
  for (int k = 1; k <= count; ++k) {
    if (ShownMessages.shownNumbers(k) != number) continue;
    if (entry != MessagesEntry::Int || ShownMessages.shownInts(k) == value) return true;
  }
  return false;
}

void enterShown(MessagesEntry entry, int number, int value) {
  const int count = std::clamp(ShownMessages.shownCount, 0, kMessageCapacity);
  if (count < kMessageCapacity) {
    ShownMessages.shownCount = count + 1;
    ShownMessages.shownNumbers(count + 1) = number;
    ShownMessages.shownInts(count + 1) = entry == MessagesEntry::Int ? value : 0;
  } else {
    ShownMessages.shownCount = kMessageCapacity;
    gui::displayErrorBox(W("Fehlermeldung, Hinweise"), W("Es treten mehr als 100 Fehler auf."));
  }
}

// The catalogue cannot be read. At start-up that ends the program
// (requireMessageCatalogue); later the message is lost, the box says why and
// the state word stops the calculation or check, but the program and its
// unsaved input stay.
//
// The box comes once per run: ShownMessages keeps the shown-list count at the
// last report, and a new run (the shown list was emptied) reports it again.
void reportMissingCatalogue(const std::string& path) {
  const int count = ShownMessages.shownCount;
  const int reportedAt = ShownMessages.catalogueMissingAt - 1;
  if (reportedAt < 0 || count <= reportedAt) {
    gui::displayInfoBox(W("Fehler mit Datei"),
                        W("Die Datei  ") + W(path) + W(" kann nicht gelesen werden oder ist nicht vorhanden"));
  }
  ShownMessages.catalogueMissingAt = count + 1;
  ProgramControl.programState = kStateError;
}

int substitutionKind(MessagesEntry entry) {
  switch (entry) {
    case MessagesEntry::Int: return kMessageInt;
    case MessagesEntry::IntReal: return kMessageIntReal;
    case MessagesEntry::Real: return kMessageReal;
    case MessagesEntry::Plain: break;
  }
  return kMessageNoValue;
}

void handleMessage(MessagesEntry entry, int number, int intValue, float realValue) {
  if (alreadyShown(entry, number, intValue)) return;
  enterShown(entry, number, intValue);
  if (ShownMessages.displayOn == 0) return;

  const std::string path = messageCataloguePath();
  MessageEntry found;
  const CatalogueLookup lookup = readMessageCatalogueEntry(path, number, found);
  if (lookup == CatalogueLookup::Missing) {
    reportMissingCatalogue(path);
    return;
  }
  ShownMessages.catalogueMissingAt = 0;
  if (lookup == CatalogueLookup::NumberNotFound || lookup == CatalogueLookup::Damaged) {
    // Without its entry the message's kind is unknown: the run cannot tell
    // a warning from an error, so it stops as at an error.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", number % 10000 < 0 ? 0 : number % 10000);
    const std::string why = lookup == CatalogueLookup::Damaged
                                ? W(" ist abgeschnitten: der Eintrag endet ohne die folgende Kopfzeile.")
                                : W(" enthält keinen Eintrag mit dieser Nummer.");
    gui::displayErrorBox(W("Fehler in Fehlerdatei"),
                         W("Unbekannte Fehlernummer. (") + digits + W(") Die Meldungsdatei ") + W(path) + why);
    ProgramControl.programState = kStateError;
    ShownMessages.entryMissing = 1;
    return;
  }

  // The box text: every text line cut to its used length and closed by "|".
  const int valueKind = substitutionKind(entry);
  std::string text;
  for (FixedText<kCatalogueLineLength>& line : found.lines) {
    const int used = line.trimmedLength();
    if (valueKind != kMessageNoValue) substituteMessagePlaceholders(line, used, valueKind, intValue, realValue);
    const std::string_view part = line.view().substr(0, static_cast<size_t>(used));
    if (text.size() + part.size() + 1 > static_cast<size_t>(kTextCapacity)) break;  // text full
    text.append(part);
    text.push_back('|');
  }
  const std::string title(found.title.trimmed());

  if (found.kind == MessageKind::Note) return;
  const bool interactive = ProgramControl.unitTable.outputMode == kOutputInteractive;
  int signedNumber = number;
  if (found.kind == MessageKind::Error) {
    if (interactive) gui::displayErrorBox(title, text);
  } else {
    signedNumber = -number;
    if (interactive && ShownMessages.warningBoxesOff != 1 && entry != MessagesEntry::Real) gui::displayInfoBox(title, text);
  }

  int recordInt = 0;
  float recordReal = 0.0f;
  int recordKind = kMessageNoValue;
  switch (entry) {
    case MessagesEntry::Plain: break;
    case MessagesEntry::Int: recordKind = kMessageInt; recordInt = intValue; break;
    case MessagesEntry::IntReal: recordKind = kMessageIntReal; recordInt = intValue; recordReal = realValue; break;
    case MessagesEntry::Real: recordKind = kMessageReal; recordReal = realValue; break;
  }
  recordMessage(ProgramControl.programState, signedNumber, recordKind, recordInt, recordReal);
}

// Writes one value with a placeholder's format into a field of 10 characters.
// A format that does not fit its value type takes the value converted; a
// format that cannot be applied, or a result wider than the field, gives
// asterisks. A real value that is not finite, or too large for an integer
// format, fills the format's width with asterisks as a value too wide for it
// does: no message shows NaN or an infinity.
std::string formatPlaceholderValue(const std::string& format, bool useInt, int intValue, float realValue) {
  constexpr size_t kField = 10;
  constexpr float kIntLimit = 2147483648.0f;  // 2^31
  char letter = ' ';
  for (char ch : format)
    if (ch != '(' && ch != ' ') {
      letter = static_cast<char>(ch & ~0x20);
      break;
    }
  const bool integer = letter == 'I';
  int status = ftn::kOk;
  std::string out;
  if (!useInt && !(std::fabs(realValue) < (integer ? kIntLimit : std::numeric_limits<float>::infinity()))) {
    out = integer ? ftn::format(format, {0}, &status) : ftn::format(format, {0.0f}, &status);
    out.assign(out.size(), '*');
  } else if (integer) {
    out = ftn::format(format, {useInt ? intValue : static_cast<int>(realValue)}, &status);
  } else {
    out = ftn::format(format, {useInt ? static_cast<float>(intValue) : realValue}, &status);
  }
  if (status != ftn::kOk || out.empty()) return "*";
  if (out.size() > kField) return std::string(kField, '*');
  return out;
}

}  // namespace

void reportMessage(int number) { handleMessage(MessagesEntry::Plain, number, 0, 0.0f); }
void reportMessageInt(int number, int value) { handleMessage(MessagesEntry::Int, number, value, 0.0f); }
void reportMessageIntReal(int number, int intValue, float realValue) {
  handleMessage(MessagesEntry::IntReal, number, intValue, realValue);
}
void reportMessageReal(int number, float value) { handleMessage(MessagesEntry::Real, number, 0, value); }

void resetShownMessages(int displayOn) {
  ShownMessages.shownCount = 0;
  ShownMessages.entryMissing = 0;
  ShownMessages.shownNumbers.fill(0);
  ShownMessages.shownInts.fill(0);
  ShownMessages.displayOn = displayOn;
}

void resetMessageLog() {
  MessageLog.messageCount = 0;
  MessageLog.messageNumbers.fill(0);
  MessageLog.messageInts.fill(0);
  MessageLog.messageValueKinds.fill(0);
  MessageValues.messageReals.fill(0.0f);
  ProgramControl.programState = kStateOk;
}

void recordMessage(int& state, int signedNumber, int valueKind, int intValue, float realValue) {
  if (MessageLog.messageCount < 0) MessageLog.messageCount = 0;
  const int n = ++MessageLog.messageCount;
  if (n > kMessageCapacity) {
    state = kStateError;
    return;
  }
  MessageLog.messageNumbers(n) = signedNumber;
  MessageLog.messageValueKinds(n) = valueKind;
  MessageLog.messageInts(n) = intValue;
  MessageValues.messageReals(n) = realValue;
  if (signedNumber > 0) {
    state = kStateError;
    return;
  }
  state = kStateWarnings;
  for (int k = 1; k < n; ++k)
    if (MessageLog.messageNumbers(k) > 0) state = kStateError;
}

void substituteMessagePlaceholders(FixedText<255>& line, int length, int valueKind, int intValue, float realValue) {
  constexpr int kFormatField = 10;
  const int last = std::min(length, 255);
  bool useInt = valueKind == kMessageInt || valueKind == kMessageIntReal;
  for (int i = 1; i <= last; ++i) {
    if (line.at(i) != '$') continue;
    line.at(i) = ' ';
    std::string format;
    for (int j = i + 1; j <= last; ++j) {
      const char ch = line.at(j);
      if (static_cast<int>(format.size()) < kFormatField) format.push_back(ch);
      line.at(j) = ' ';
      if (ch == ')') break;
    }
    const std::string value = formatPlaceholderValue(format, useInt, intValue, realValue);
    int pos = i + 1;
    for (char ch : value) {
      if (ch == ' ') continue;
      if (pos > 255) break;
      line.at(pos++) = ch;
    }
    if (valueKind == kMessageIntReal) useInt = false;
  }
}

bool containsSubstring(std::string_view text, std::string_view word) {
  const int t = static_cast<int>(text.size());
  const int w = static_cast<int>(word.size());
  for (int p = 1; p <= t - w; ++p)
    if (text.substr(static_cast<size_t>(p - 1), static_cast<size_t>(w)) == word) return true;
  return false;
}

void markFailedCheckLine(char* line, int lineLength, int position) {
  if (position >= 1 && position <= lineLength) line[position - 1] = '\x01';
  if (position + 1 >= 1 && position + 1 <= lineLength) line[position] = '\x02';
  const int savedMode = ProgramControl.unitTable.outputMode;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  reportMessage(kMsgFailedCheckLine);
  ProgramControl.programState = kStateOk;
  ProgramControl.unitTable.outputMode = savedMode;
}

std::string messageCataloguePath() { return programRootFile("90\\HskError.txt"); }

bool requireMessageCatalogue() {
  const std::string path = messageCataloguePath();
  std::ifstream in;
  datafile::Check cause = datafile::Check::kRegular;
  if (datafile::openStream(in, path, datafile::kMaxDataFileBytes, &cause)) {
    in.close();
    // A catalogue emptied or cut short would lose messages, and a batch run
    // without them would pass as a success.
    const std::string damage = catalogueDamage(path);
    if (damage.empty()) return true;
    gui::displayInfoBox(W("Fehler mit Datei"), W("Die Meldungsdatei ") + W(path) + " " + damage + ".");
    gui::exitProgram(1);
  }
  gui::displayInfoBox(W("Fehler mit Datei"), W("Die Datei  ") + W(path) + " " + datafile::causeText(cause));
  gui::exitProgram(1);
}
