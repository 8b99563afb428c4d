#include "model/texts/text_database.h"

#include <fstream>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/program_control.h"
#include "model/settings/program_root.h"
#include "model/texts/trimmed_length.h"

void readTextRecord(int recordNumber, FixedText<kTextRecordLength>& text, int& length) {
  const std::string path = programRootFile("90\\hsktexte.rnd");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    gui::displayErrorBox(W("Fehler beim Datei öffenen"), W("Die Datei hsktexte.rnd konnte nicht gefunden werden."));
    ProgramControl.programState = kStateError;
    return;
  }
  char bytes[kTextRecordLength];
  bool read = false;
  if (recordNumber >= 1) {
    const std::streamoff offset = static_cast<std::streamoff>(recordNumber - 1) * kTextRecordBytes;
    in.seekg(offset, std::ios::beg);
    read = in.good() && in.read(bytes, kTextRecordLength) && in.gcount() == kTextRecordLength;
  }
  if (!read) {
    text.blank();
    length = 0;
    return;
  }
  std::memcpy(text.c, bytes, kTextRecordLength);
  length = forwardTrimmedLength(text.c, kTextRecordLength);
}

std::string textRecord(int recordNumber) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(recordNumber, text, length);
  return std::string(text.c, static_cast<size_t>(length));
}
