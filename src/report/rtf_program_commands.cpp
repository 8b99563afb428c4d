// Command lines of the outside word processor (rtf_program_commands.h).
#include "report/rtf_program_commands.h"

#include <cctype>
#include <initializer_list>
#include <utility>

#include "report/report_streams.h"

namespace {

constexpr const char* kPlaceholder = "%1";
// A "%1" of a user's command counts within its first 256 characters.
constexpr size_t kPlaceholderLastStart = 254;
// The Word viewer's program ends at the first double quote from the fifth
// character on (the first four may open the quoted program path).
constexpr size_t kViewerQuoteFirstIndex = 4;
constexpr const char* kWordPrintSwitch = "/mFilePrintDefault";
constexpr const char* kDesktopOpener = "xdg-open";

bool holds(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (text.find(w) != std::string::npos) return true;
  return false;
}

bool isWordViewer(const std::string& a) { return holds(a, {"WordView", "wordview"}); }
bool isWord(const std::string& a) { return holds(a, {"Word", "word", "WORD"}); }
bool isOfficeWriter(const std::string& a) { return holds(a, {"swriter", "soffice", "libreoffice", "lowriter"}); }

bool isBlank(const std::string& text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\0') return false;
  return true;
}

RtfProgramCommand started(gui::CommandLine command) {
  RtfProgramCommand r;
  r.start = !command.program.empty();
  r.command = std::move(command);
  return r;
}

// A user's command: "%1" within its first 256 characters takes the path,
// otherwise the path comes last.
RtfProgramCommand userCommand(const std::string& text, const std::string& path) {
  gui::CommandLine c = gui::splitCommandLine(text);
  const size_t at = text.find(kPlaceholder);
  if (at != std::string::npos && at <= kPlaceholderLastStart)
    gui::replaceInArguments(c, path);
  else
    c.arguments.push_back(path);
  return started(std::move(c));
}

// The association up to its first "%1" with the path in that place (what
// followed is dropped), or the whole association and the path.
gui::CommandLine associationUpToPath(const std::string& association, const std::string& path) {
  const size_t at = association.find(kPlaceholder);
  if (at == std::string::npos) {
    gui::CommandLine c = gui::splitCommandLine(association);
    c.arguments.push_back(path);
    return c;
  }
  // Split with the placeholder still in place, so the path never passes
  // through the splitter; an open quote before it closes at the end.
  gui::CommandLine c = gui::splitCommandLine(association.substr(0, at) + kPlaceholder);
  gui::replaceInArguments(c, path);
  return c;
}

// The Word viewer: its program up to the quote that ends it, then the path.
RtfProgramCommand wordViewerCommand(const std::string& association, const std::string& path) {
  const size_t quote = association.find('"', kViewerQuoteFirstIndex);
  if (quote == std::string::npos) return {};
  gui::CommandLine c = gui::splitCommandLine(association.substr(0, quote));
  c.arguments.push_back(path);
  return started(std::move(c));
}

// The office writer prints with "-p" where the association opens with "-o".
std::string withPrintSwitch(const std::string& association, bool& switched) {
  const size_t end = association.find(kPlaceholder);
  const std::string head = association.substr(0, end);
  std::string out;
  switched = false;
  size_t i = 0;
  while (i < head.size()) {
    const bool wordStart = i == 0 || head[i - 1] == ' ' || head[i - 1] == '\t' || head[i - 1] == '"';
    const bool wordEnd = i + 2 >= head.size() || head[i + 2] == ' ' || head[i + 2] == '\t' || head[i + 2] == '"';
    if (wordStart && wordEnd && head.compare(i, 2, "-o") == 0) {
      out += "-p";
      switched = true;
      i += 2;
      continue;
    }
    out += head[i++];
  }
  if (end != std::string::npos) out += association.substr(end);
  return out;
}

std::string withoutSurroundingQuotes(std::string text) {
  size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  text.resize(n);
  if (!text.empty() && text[0] == '"') {
    text.erase(0, 1);
    const size_t close = text.find('"');
    if (close != std::string::npos) text.resize(close);
  }
  return text;
}

bool startsWithDrive(const std::string& p) {
  return p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':';
}

}  // namespace

RtfProgramCommand buildOpenCommand(const RtfProgramSettings& s, const std::string& path) {
  const bool own = !s.rtfCommand.empty() && s.rtfCommand[0] == '1';
  if (own && !isBlank(s.openCommand)) return userCommand(s.openCommand, path);
  const std::string& a = s.association;
  if (isWordViewer(a)) return wordViewerCommand(a, path);
  if (isWord(a) || isOfficeWriter(a)) return started(associationUpToPath(a, path));
  if (!isBlank(s.openCommand)) return userCommand(s.openCommand, path);
  if (!isBlank(a)) return userCommand(a, path);
  return started(gui::CommandLine{kDesktopOpener, {path}});
}

RtfProgramCommand buildPrintCommand(const RtfProgramSettings& s, const std::string& path) {
  const bool own = !s.rtfCommand.empty() && s.rtfCommand[0] == '1';
  if (own && !isBlank(s.printCommand)) return userCommand(s.printCommand, path);
  const std::string& a = s.association;
  if (isWordViewer(a)) {
    RtfProgramCommand r = wordViewerCommand(a, path);
    r.wordViewerNotice = true;
    return r;
  }
  if (isOfficeWriter(a)) {
    bool switched = false;
    gui::CommandLine c = associationUpToPath(withPrintSwitch(a, switched), path);
    if (!switched && !c.arguments.empty()) c.arguments.insert(c.arguments.end() - 1, "-p");
    return started(std::move(c));
  }
  if (isWord(a)) {
    gui::CommandLine c = associationUpToPath(a, path);
    c.arguments.push_back(kWordPrintSwitch);
    return started(std::move(c));
  }
  const std::string program = withoutSurroundingQuotes(s.wordRoot);
  if (holds(s.wordRoot, {"winword", "WINWORD"}))
    return started(gui::CommandLine{program, {path, kWordPrintSwitch}});
  if (isBlank(program)) {
    RtfProgramCommand r;
    r.noPrintProgram = true;
    return r;
  }
  return started(gui::CommandLine{program, {path}});
}

std::string deriveReportPath(std::string& taskPath, const std::string& lastTaskFolder) {
  size_t n = taskPath.size();
  while (n > 0 && (taskPath[n - 1] == ' ' || taskPath[n - 1] == '\0')) --n;
  std::string t = taskPath.substr(0, n);
  if (t.empty()) {
    taskPath = t;
    return {};
  }
  if (t[0] == '\\' && (t.size() < 2 || t[1] != '\\')) t.erase(0, 1);
  if (!t.empty() && t.find_first_of("/\\") == std::string::npos) {
    std::string folder = withoutSurroundingQuotes(lastTaskFolder);
    const bool given = !folder.empty();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    if (given) t = folder + '/' + t;
  }
  taskPath = t;
  std::string report = reportPathForTask(t);
  if (report.empty()) return report;
  if (report[0] == '\\') {
    if (report.size() < 2 || report[1] != '\\') report.insert(0, 1, '\\');
  } else if (report[0] != '/' && !startsWithDrive(report) && report.find('\\') != std::string::npos) {
    report.insert(0, "\\\\");
  }
  return report;
}
