#include "report/report_templates.h"

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/settings/folders.h"
#include "model/settings/program_root.h"

namespace {

constexpr const char* kTemplateSourceFolder = "templates";

bool blankByte(unsigned char b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; }

// The data folder's copy holds nothing a user could have written there: it
// stands as if missing.
bool installedEmpty(const std::string& target) {
  std::string bytes;
  return datafile::readWhole(target, bytes) && judgeTemplate(bytes, target) == TemplateFault::kEmpty;
}

// Whether every RTF group the text opens closes again, and none closes that
// was not opened (a brace or backslash after a backslash is a character).
bool rtfGroupsClose(const std::string& bytes) {
  int depth = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\\') {
      ++i;
    } else if (bytes[i] == '{') {
      ++depth;
    } else if (bytes[i] == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

}  // namespace

std::string reportTemplatePath(const std::string& name) { return folders::machineDataDir() + name; }

std::string programTemplatePath(const std::string& name) {
  return programRootFolder() + kTemplateSourceFolder + folders::kSeparator + name;
}

TemplateFault judgeTemplate(const std::string& bytes, const std::string& name) {
  bool blank = true;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && !blankByte(b)) return TemplateFault::kNotText;
    if (!blankByte(b)) blank = false;
  }
  if (blank) return TemplateFault::kEmpty;
  const bool rtf = name.size() > 4 && name.compare(name.size() - 4, 4, ".rtf") == 0;
  return rtf && !rtfGroupsClose(bytes) ? TemplateFault::kCut : TemplateFault::kNone;
}

std::string templateFaultText(TemplateFault fault) {
  switch (fault) {
    case TemplateFault::kNone: return {};
    case TemplateFault::kEmpty: return "ist leer";
    case TemplateFault::kNotText:
      return W("ist keine Textdatei (sie enthält Steuerzeichen) und damit keine Vorlage des Berichts");
    case TemplateFault::kCut:
      return W("ist keine vollständige RTF-Vorlage (ihre Gruppen schließen nicht, die Datei ist wohl abgeschnitten)");
  }
  return {};
}

int installReportTemplates() {
  int installed = 0;
  for (const char* name : kReportTemplateNames) {
    const std::string target = reportTemplatePath(name);
    const datafile::Check there = datafile::inspect(target);
    // A folder, a pipe or a file too large under the name is named when the
    // report reads it; a user's template that holds anything stays.
    if (there != datafile::Check::kMissing && !(there == datafile::Check::kRegular && installedEmpty(target))) continue;
    std::string bytes;
    // Only a regular file is read (a pipe would block), and only a template
    // is installed.
    if (!datafile::readWhole(programTemplatePath(name), bytes)) continue;
    if (judgeTemplate(bytes, name) != TemplateFault::kNone) continue;
    // Written beside and renamed: whole or not at all.
    if (datafile::replaceWhole(target, bytes)) ++installed;
  }
  return installed;
}

std::string programTemplateNote(const std::string& name) {
  const std::string source = programTemplatePath(name);
  const std::string head = W(" Die Vorlage des Programms ") + cp1252::fromUtf8(source) + " ";
  std::string bytes;
  datafile::Check cause = datafile::Check::kRegular;
  if (!datafile::readWhole(source, bytes, datafile::kMaxDataFileBytes, &cause))
    return head + datafile::causeText(cause, source) + ".";
  const TemplateFault fault = judgeTemplate(bytes, name);
  if (fault != TemplateFault::kNone) return head + templateFaultText(fault) + ".";
  return head + "kann nicht dorthin kopiert werden.";
}
