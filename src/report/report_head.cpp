#include "report/report_head.h"

#include <sstream>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "report/report_streams.h"
#include "report/report_writer.h"

namespace {

constexpr size_t kTemplateLineLength = 1024;

// The lines of a template's bytes, each cut at 1024 characters, without
// line ends.
std::vector<std::string> templateLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kTemplateLineLength) line.resize(kTemplateLineLength);
    lines.push_back(line);
  }
  return lines;
}

// Walks a user-edited head document line by line.
class HeadDocument {
 public:
  HeadDocument(const std::vector<std::string>& lines, bool footer, const ReportHeadFields& fields)
      : lines_(lines), footer_(footer), fields_(fields) {}

  std::vector<std::string> run() {
    std::string line;
    while (next(line)) processLine(line);
    return std::move(out_);
  }

 private:
  // The next line of the document, with the footer's view kind changed.
  bool next(std::string& line) {
    if (at_ >= lines_.size()) return false;
    line = lines_[at_++];
    if (footer_) {
      const size_t p = line.find("\\viewkind4");
      if (p != std::string::npos) line[p + 9] = '1';
    }
    return true;
  }

  void emit(const std::string& line) { out_.push_back(line); }

  // Skips from `line` (searched from `from`) up to the line holding `end`;
  // `line` becomes the text after it. False at the end of the document.
  bool skipTo(std::string& line, size_t from, const char* end) {
    size_t p = line.find(end, from);
    while (p == std::string::npos) {
      if (!next(line)) return false;
      p = line.find(end);
    }
    line = line.substr(p + std::char_traits<char>::length(end));
    return true;
  }

  void emitBefore(const std::string& line, size_t p) {
    if (p > 0) emit(line.substr(0, p));
  }

  void processLine(std::string line) {
    size_t p = line.find("{\\fonttbl");
    if (p != std::string::npos) {
      emitBefore(line, p);
      if (!skipTo(line, p, "}}")) return finish();
    }
    p = line.find("{\\colortbl");
    if (p != std::string::npos) {
      emitBefore(line, p);
      if (!skipTo(line, p, "}")) return finish();
    }
    p = line.find("{\\stylesheet");
    if (p != std::string::npos) {
      emitBefore(line, p);
      if (!skipTo(line, p, "}}")) return finish();
      if (line.empty()) return;
    }
    // A program field split by a word processor: "$Program" ... " m}".
    p = line.find("$Program}");
    if (p != std::string::npos) {
      const size_t m = line.find(" m}", p + 8);
      if (m != std::string::npos) line = line.substr(0, p + 8) + "m}" + line.substr(m + 3);
    }
    if (fillField(line)) return;
    emit(line);
  }

  bool fillField(const std::string& line) {
    struct Field {
      const char* name;
      std::string replacement;
    };
    const Field fields[] = {
        {"$Programm", "Programm: Lomavera V " + versionNumber()},
        {"$Projekt", "Projekt:  " + rtfLiteral(fields_.projectName)},
        {"$Datei", "Datei:  " + rtfLiteral(fields_.taskPath)},
    };
    for (const Field& f : fields) {
      const size_t p = line.find(f.name);
      if (p == std::string::npos) continue;
      emitBefore(line, p);
      emit(f.replacement);
      const std::string after = line.substr(p + std::char_traits<char>::length(f.name));
      if (!after.empty()) emit(after);
      return true;
    }
    return false;
  }

  // Characters 9 to 15 of the version text ("Version 8.26.08, ..." -> "8.26.08").
  std::string versionNumber() const {
    const std::string& v = fields_.versionText;
    return v.size() > 8 ? rtfLiteral(v.substr(8, 7)) : std::string();
  }

  void finish() { at_ = lines_.size(); }

  const std::vector<std::string>& lines_;
  const bool footer_;
  const ReportHeadFields& fields_;
  size_t at_ = 0;
  std::vector<std::string> out_;
};

void headFailure(const std::string& text) {
  gui::displayErrorBox("Dateifehler", text);
  ProgramControl.programState = kStateError;
}

std::string shownPath(const std::string& nativePath) { return cp1252::fromUtf8(nativePath); }

// Why template `i` of the head (at `path`) cannot be used: the cause of a
// file that could not be read, or the fault of one that was; a template
// missing or empty adds why the program's copy is not there, one that is no
// text what the user can do.
std::string templateRefusal(int i, const std::string& path, TemplateFault fault, datafile::Check cause) {
  const std::string name = kReportTemplateNames[i];
  if (fault == TemplateFault::kNotText || fault == TemplateFault::kCut)
    return "Die Datei " + shownPath(path) + " " + templateFaultText(fault) +
           W(". Wird sie gelöscht, legt das Programm seine Vorlage wieder an.");
  if (fault == TemplateFault::kEmpty)
    return "Die Datei " + shownPath(path) + " " + templateFaultText(fault) + "." + programTemplateNote(name);
  if (cause != datafile::Check::kMissing) return "Die Datei " + shownPath(path) + " " + datafile::causeText(cause, path);
  const std::string note = "." + programTemplateNote(name);
  if (i == 1) return W("Die Datei für die Kopfzeilen wurde nicht gefunden: ") + shownPath(path) + note;
  if (i == 3) return W("Die Datei für die Fußzeilen wurde nicht gefunden: ") + shownPath(path) + note;
  return "Folgende Header-Datei wurde nicht gefunden: " + shownPath(path) + note;
}

}  // namespace

std::vector<std::string> processHeadDocument(const std::vector<std::string>& lines, bool footer,
                                             const ReportHeadFields& fields) {
  return HeadDocument(lines, footer, fields).run();
}

bool writeReportHead(const std::string& versionText, const std::string& projectName) {
  installReportTemplates();
  ReportHeadFields fields{versionText, projectName, std::string(TaskPaths.taskPath.trimmed())};
  for (int i = 0; i < 5; ++i) {
    const std::string name = kReportTemplateNames[i];
    const std::string path = reportTemplatePath(name);
    std::string bytes;
    datafile::Check cause = datafile::Check::kRegular;
    const bool read = datafile::readWhole(path, bytes, datafile::kMaxDataFileBytes, &cause);
    const TemplateFault fault = read ? judgeTemplate(bytes, name) : TemplateFault::kNone;
    if (!read || fault != TemplateFault::kNone) {
      headFailure(templateRefusal(i, path, read ? fault : TemplateFault::kNone, cause));
      abandonReportStreams();
      return false;
    }
    std::vector<std::string> lines = templateLines(bytes);
    const bool processed = i == 1 || i == 3;
    if (processed) lines = processHeadDocument(lines, i == 3, fields);
    for (const std::string& line : lines)
      if (!writeReportLine(line)) return false;  // the streams showed the box and ended the report
  }
  // A report file that cannot take its head shows before the body is worked.
  return flushReportStreams();
}
