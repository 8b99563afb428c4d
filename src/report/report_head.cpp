#include "report/report_head.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/gui/boxes.h"
#include "kit/settings/folders.h"
#include "model/records/records.h"
#include "model/settings/program_root.h"
#include "report/report_streams.h"
#include "report/report_writer.h"

namespace {

constexpr size_t kTemplateLineLength = 1024;
constexpr const char* kTemplateSourceFolder = "templates";

// The lines of a text file, each cut at 1024 characters, without line ends.
bool readLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in;
  if (!datafile::openStream(in, path)) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kTemplateLineLength) line.resize(kTemplateLineLength);
    lines.push_back(line);
  }
  return !in.bad();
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

}  // namespace

std::string reportTemplatePath(const std::string& name) { return folders::machineDataDir() + name; }

int installReportTemplates() {
  int copied = 0;
  for (const char* name : kReportTemplateNames) {
    const std::string target = reportTemplatePath(name);
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) continue;
    const std::string source = programRootFolder() + kTemplateSourceFolder + folders::kSeparator + name;
    if (datafile::inspect(source) != datafile::Check::kRegular) continue;  // a pipe would block the copy
    if (std::filesystem::copy_file(source, target, std::filesystem::copy_options::skip_existing, ec)) ++copied;
  }
  return copied;
}

std::vector<std::string> processHeadDocument(const std::vector<std::string>& lines, bool footer,
                                             const ReportHeadFields& fields) {
  return HeadDocument(lines, footer, fields).run();
}

bool writeReportHead(const std::string& versionText, const std::string& projectName) {
  installReportTemplates();
  ReportHeadFields fields{versionText, projectName, std::string(TaskPaths.taskPath.trimmed())};
  for (int i = 0; i < 5; ++i) {
    const std::string path = reportTemplatePath(kReportTemplateNames[i]);
    std::vector<std::string> lines;
    if (!readLines(path, lines)) {
      const datafile::Check cause = datafile::inspect(path);
      if (cause != datafile::Check::kMissing)
        headFailure("Die Datei " + shownPath(path) + " " + datafile::causeText(cause, path));
      else if (i == 1)
        headFailure(W("Die Datei für die Kopfzeilen wurde nicht gefunden: ") + shownPath(path));
      else if (i == 3)
        headFailure(W("Die Datei für die Fußzeilen wurde nicht gefunden: ") + shownPath(path));
      else
        headFailure("Folgende Header-Datei wurde nicht gefunden: " + shownPath(path));
      abandonReportStreams();
      return false;
    }
    const bool processed = i == 1 || i == 3;
    if (processed) lines = processHeadDocument(lines, i == 3, fields);
    for (const std::string& line : lines)
      if (!writeReportLine(line)) return false;  // the streams showed the box and ended the report
  }
  // A report file that cannot take its head shows before the body is worked.
  return flushReportStreams();
}
