// The program's own data files against the code base: every message number
// that the sources raise has a catalogue entry, every text record that they
// read exists and is not blank, and the catalogue is well formed. The sources
// are scanned, so the data cannot fall behind the code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/boxes.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "support/test_env.h"
#include "support/text_pattern.h"

namespace {

namespace fs = std::filesystem;

// Every .cpp and .h under src/ and app/, with comments removed.
std::map<std::string, std::string> sourceFiles() {
  std::map<std::string, std::string> files;
  for (const char* top : {"src", "app"}) {
    const fs::path root = fs::path(testenv::sourceDir()) / top;
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      files[e.path().string()] = testenv::readFile(e.path().string());
    }
  }
  return files;
}

// Removes // and /* */ comments (string literals are kept as they are).
std::string withoutComments(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') {  // copy a string literal whole
      out += s[i++];
      while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\' && i + 1 < s.size()) out += s[i++];
        out += s[i++];
      }
      if (i < s.size()) out += s[i];
    } else if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
      out += '\n';
    } else if (s.compare(i, 2, "/*") == 0) {
      const size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? s.size() : end + 1;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The top-level arguments of every call of `name` in text.
std::vector<std::vector<std::string>> callArguments(const std::string& text, const std::string& name) {
  std::vector<std::vector<std::string>> calls;
  // A plain search (the name at a word start, blanks, an opening
  // parenthesis): a regular expression over every source for every routine
  // took most of these tests' time under the sanitizers.
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    if (at > 0 && word(text[at - 1])) continue;
    size_t i = at + name.size();
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size() || text[i] != '(') continue;
    ++i;
    std::vector<std::string> args(1);
    int depth = 0;
    for (; i < text.size(); ++i) {
      const char ch = text[i];
      if (ch == '(' || ch == '[' || ch == '{') ++depth;
      if (ch == ')' || ch == ']' || ch == '}') {
        if (depth == 0) break;
        --depth;
      }
      if (ch == ',' && depth == 0) {
        args.emplace_back();
        continue;
      }
      args.back() += ch;
    }
    calls.push_back(args);
  }
  return calls;
}

std::string withoutBlanks(std::string arg) {
  arg.erase(std::remove_if(arg.begin(), arg.end(), [](unsigned char c) { return std::isspace(c); }), arg.end());
  return arg;
}

// An integer literal (optionally negative) as the whole argument.
bool literalNumber(const std::string& arg, int& value) {
  static const textpattern::Pattern number("-?[0-9]+");
  const std::string a = withoutBlanks(arg);
  if (!number.matchesWhole(a)) return false;
  value = std::stoi(a);
  return true;
}

// What one source file declares: its integer constants (constexpr int
// kName = N;) and the files it includes (paths relative to src/).
struct FileDeclarations {
  std::vector<std::pair<std::string, int>> constants;
  std::vector<std::string> includes;
};
using Declarations = std::map<std::string, FileDeclarations>;

// The text of `text` from `at` on while `keep` holds for its characters.
template <class Keep>
size_t skipWhile(const std::string& text, size_t at, Keep keep) {
  while (at < text.size() && keep(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// "constexpr int kName = N;" (blanks between the parts, none needed around
// '=' and ';') at `at`, where "constexpr" starts: the name and the value.
bool constantAt(const std::string& text, size_t at, std::string& name, int& value) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto word = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
  size_t i = at + std::string_view("constexpr").size();
  size_t next = skipWhile(text, i, blank);
  if (next == i || text.compare(next, 3, "int") != 0) return false;
  i = next + 3;
  next = skipWhile(text, i, blank);
  if (next == i || next >= text.size() || text[next] != 'k') return false;
  const size_t nameEnd = skipWhile(text, next + 1, word);
  if (nameEnd == next + 1) return false;
  name = text.substr(next, nameEnd - next);
  i = skipWhile(text, nameEnd, blank);
  if (i >= text.size() || text[i] != '=') return false;
  i = skipWhile(text, i + 1, blank);
  const size_t numberStart = i;
  if (i < text.size() && text[i] == '-') ++i;
  const size_t digitsEnd = skipWhile(text, i, digit);
  if (digitsEnd == i) return false;
  const size_t semicolon = skipWhile(text, digitsEnd, blank);
  if (semicolon >= text.size() || text[semicolon] != ';') return false;
  value = std::stoi(text.substr(numberStart, digitsEnd - numberStart));
  return true;
}

// What a source file declares. A plain search for "constexpr" and
// "#include" and a walk over what follows: the regular expressions it
// replaces took three quarters of the two coverage tests' time under the
// sanitizers. The forms found are "constexpr\s+int\s+(k\w+)\s*=\s*(-?[0-9]+)\s*;"
// and "#include\s+\"([^\"]+)\"", as a regular expression would find them.
FileDeclarations declarationsOf(const std::string& text) {
  FileDeclarations d;
  for (size_t at = text.find("constexpr"); at != std::string::npos; at = text.find("constexpr", at + 1)) {
    std::string name;
    int value = 0;
    if (constantAt(text, at, name, value)) d.constants.emplace_back(name, value);
  }
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  for (size_t at = text.find("#include"); at != std::string::npos; at = text.find("#include", at + 1)) {
    const size_t i = at + std::string_view("#include").size();
    const size_t quote = skipWhile(text, i, blank);
    if (quote == i || quote >= text.size() || text[quote] != '"') continue;
    const size_t close = text.find('"', quote + 1);
    if (close == std::string::npos || close == quote + 1) continue;
    d.includes.push_back(text.substr(quote + 1, close - quote - 1));
  }
  return d;
}

// Every file's declarations, each file scanned once.
Declarations declarationsOfAll(const std::map<std::string, std::string>& files) {
  Declarations all;
  for (const auto& [path, text] : files) all.emplace(path, declarationsOf(text));
  return all;
}

// The integer constants a source file sees: its own and those of the
// headers it includes, followed through their own includes.
using Constants = std::map<std::string, int>;
Constants visibleConstants(const std::string& path, const Declarations& declared) {
  const std::string srcRoot = (fs::path(testenv::sourceDir()) / "src").string() + "/";
  Constants found;
  std::set<std::string> seen;
  std::vector<std::string> todo{path};
  while (!todo.empty()) {
    const std::string file = todo.back();
    todo.pop_back();
    const auto it = declared.find(file);
    if (!seen.insert(file).second || it == declared.end()) continue;
    for (const auto& [name, value] : it->second.constants) found.emplace(name, value);
    for (const std::string& inc : it->second.includes) todo.push_back(srcRoot + inc);
  }
  return found;
}

Constants visibleConstants(const std::string& path, const std::map<std::string, std::string>& files) {
  return visibleConstants(path, declarationsOfAll(files));
}

// A literal or a named constant (either optionally negated) as the whole
// argument.
bool numberOrConstant(const std::string& arg, const Constants& constants, int& value) {
  if (literalNumber(arg, value)) return true;
  std::string a = withoutBlanks(arg);
  const bool negative = !a.empty() && a[0] == '-';
  if (negative) a.erase(0, 1);
  const auto it = constants.find(a);
  if (it == constants.end()) return false;
  value = negative ? -it->second : it->second;
  return true;
}

// First (or n-th) arguments of the given calls across the sources that are a
// literal or a named constant, with the value the constant stands for.
std::map<int, std::string> literalArguments(const std::vector<std::pair<std::string, size_t>>& calls, bool absolute) {
  std::map<int, std::string> found;  // number -> first file that uses it
  const auto files = sourceFiles();
  const Declarations declared = declarationsOfAll(files);
  for (const auto& [path, raw] : files) {
    const std::string text = withoutComments(raw);
    const Constants constants = visibleConstants(path, declared);
    for (const auto& [name, index] : calls) {
      for (const auto& args : callArguments(text, name)) {
        int n = 0;
        if (index < args.size() && numberOrConstant(args[index], constants, n)) {
          if (absolute) n = std::abs(n);
          found.emplace(n, path);
        }
      }
    }
  }
  return found;
}

// Calls of the given routines across the sources whose argument is a bare
// number; each as "file: call".
std::vector<std::string> bareNumberCalls(const std::vector<std::pair<std::string, size_t>>& calls,
                                         const std::string& under) {
  std::vector<std::string> bare;
  for (const auto& [path, raw] : sourceFiles()) {
    if (path.find(under) == std::string::npos) continue;
    const std::string text = withoutComments(raw);
    for (const auto& [name, index] : calls) {
      for (const auto& args : callArguments(text, name)) {
        int n = 0;
        if (index < args.size() && literalNumber(args[index], n))
          bare.push_back(path + ": " + name + "(" + withoutBlanks(args[index]) + ")");
      }
    }
  }
  return bare;
}

std::string cataloguePath() { return testenv::dataDir() + "90/HskError.txt"; }

TEST(SourceScanner, FindsEveryCallForm) {
  const std::string text = withoutComments(
      "reportMessage(3522);\n reportMessageInt ( 2, i );\n reportMessageIntReal(\n 5558, i, x);\n"
      " reportMessageReal(1026, lp); // reportMessage(1111)\n /* reportMessage(2222) */ reportMessage(n);\n"
      " reportMessageInt(f(1, 2), 3);");
  std::vector<int> numbers;
  for (const char* name : {"reportMessage", "reportMessageInt", "reportMessageIntReal", "reportMessageReal"})
    for (const auto& args : callArguments(text, name)) {
      int n = 0;
      if (literalNumber(args[0], n)) numbers.push_back(n);
    }
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{2, 1026, 3522, 5558}));
  const auto draw = callArguments("drawTextRecordAt(10, 20, x, y, 0, 712, col(1), 1, 0)", "drawTextRecordAt");
  ASSERT_EQ(draw.size(), 1u);
  ASSERT_EQ(draw[0].size(), 9u);
  EXPECT_EQ(draw[0][5], " 712");
}

TEST(SourceScanner, ResolvesNamedConstantsThroughIncludes) {
  const std::string root = (fs::path(testenv::sourceDir()) / "src").string() + "/";
  const std::map<std::string, std::string> files = {
      {root + "a/a.cpp", "#include \"a/a.h\"\nconstexpr int kOwn = 7;\n"},
      {root + "a/a.h", "#include \"b/b.h\"\nconstexpr int kMsgA = 4630;\n"},
      {root + "b/b.h", "constexpr int kTextB = 1608;  // a caption\n"},
      {root + "c/c.h", "constexpr int kNotSeen = 5;\n"}};
  const Constants seen = visibleConstants(root + "a/a.cpp", files);
  EXPECT_EQ(seen, (Constants{{"kOwn", 7}, {"kMsgA", 4630}, {"kTextB", 1608}}));
  int n = 0;
  EXPECT_TRUE(numberOrConstant(" -kTextB", seen, n));
  EXPECT_EQ(n, -1608);
  EXPECT_FALSE(numberOrConstant("kTextB + k", seen, n));
  EXPECT_FALSE(numberOrConstant("kNotSeen", seen, n));
}

// Message numbers and the text records of the report are named where they
// are used: no routine that raises a message gets a bare number, and no
// report routine that writes a text record does.
TEST(SourceScanner, MessageAndReportTextCallsNameTheirNumbers) {
  const auto messages = bareNumberCalls({{"reportMessage", 0},
                                         {"reportMessageInt", 0},
                                         {"reportMessageIntReal", 0},
                                         {"reportMessageReal", 0},
                                         {"raiseMessage", 1},
                                         {"raiseMessageInt", 1},
                                         {"writeMessageTextToReport", 0},
                                         {"failSwitch", 0},
                                         {"error", 0},
                                         {"raiseWallError", 0},
                                         {"raiseBearingError", 0},
                                         {"raiseSlopeError", 0}},
                                        "");
  EXPECT_TRUE(messages.empty()) << messages.size() << " bare message numbers, first " << messages.front();
  const auto texts = bareNumberCalls({{"readTextRecord", 0},
                                      {"drawTextRecordAt", 5},
                                      {"writeChapterHeading", 0},
                                      {"writeSectionHeading", 0},
                                      {"writeSubsectionHeading", 0},
                                      {"writeCaption", 0},
                                      {"writeTextsWithRule", 0},
                                      {"startWithRecord", 0},
                                      {"writeRecordLine", 0},
                                      {"writeRecordAlone", 0},
                                      {"writeRecordWithF", 0},
                                      {"writeRecordPair", 0},
                                      {"writeRecordPair", 1},
                                      {"putRecord", 1},
                                      {"recordText", 0},
                                      {"on", 0},
                                      {"out", 0}},
                                     "/src/report/");
  EXPECT_TRUE(texts.empty()) << texts.size() << " bare text records or switches, first " << texts.front();
}

TEST(MessageCatalogue, EveryRaisedNumberHasAnEntry) {
  const std::vector<int> listed = listCatalogueNumbers(cataloguePath());
  ASSERT_FALSE(listed.empty()) << "catalogue not built: " << cataloguePath();
  const std::set<int> inCatalogue(listed.begin(), listed.end());
  const auto raised = literalArguments(
      {{"reportMessage", 0},
       {"reportMessageInt", 0},
       {"reportMessageIntReal", 0},
       {"reportMessageReal", 0},
       {"raiseMessage", 1},
       {"raiseMessageInt", 1},
       // the refusal boxes of the input pages
       {"showRefusedValueBox", 0},
       {"showRefusalBox", 0},
       // the raising routines of the wall, bearing and slope checks (one
       // per subsystem) and the local ones left in single files
       {"raiseWallError", 0},
       {"raiseBearingError", 0},
       {"raiseSlopeError", 0},
       {"fail", 0},
       {"failSwitch", 0},
       {"error", 0}},
      false);
  EXPECT_GT(raised.size(), 150u);
  for (const auto& [n, path] : raised) {
    if (n == 0) continue;  // a local routine that only sets the state word
    EXPECT_TRUE(inCatalogue.count(n)) << "message " << n << " raised in " << path;
  }
}

TEST(MessageCatalogue, EntriesAreWellFormed) {
  const std::string bytes = testenv::readFile(cataloguePath());
  ASSERT_FALSE(bytes.empty());
  // The file ends with a bracket line, so the last entry is closed.
  std::string lastLine = bytes.substr(0, bytes.find_last_not_of("\r\n") + 1);
  lastLine = lastLine.substr(lastLine.find_last_of('\n') + 1);
  ASSERT_GE(lastLine.size(), 6u);
  EXPECT_EQ(lastLine[0], '[');
  EXPECT_EQ(lastLine[5], ']');

  const std::vector<int> listed = listCatalogueNumbers(cataloguePath());
  std::set<int> seen;
  static const textpattern::Pattern placeholder("\\$\\(([IF])([0-9]+)(\\.([0-9]+))?\\)");
  for (size_t k = 0; k + 1 < listed.size(); ++k) {  // the last header only closes the file
    const int n = listed[k];
    EXPECT_TRUE(seen.insert(n).second) << "number " << n << " given twice";
    MessageEntry entry;
    ASSERT_EQ(readMessageCatalogueEntry(cataloguePath(), n, entry), CatalogueLookup::Found);
    EXPECT_NE(entry.kind, MessageKind::Note) << n << ": neither Warnung nor Fehler";
    EXPECT_FALSE(entry.title.isBlank()) << n;
    EXPECT_FALSE(entry.lines.empty()) << n;
    for (const auto& line : entry.lines) {
      const std::string text(line.trimmed());
      EXPECT_EQ(text.find_first_of("{}\\|"), std::string::npos) << n << ": " << text;
      // Every "$" starts a placeholder the service can fill.
      size_t dollars = static_cast<size_t>(std::count(text.begin(), text.end(), '$'));
      size_t good = 0;
      for (const auto& m : placeholder.allIn(text)) {
        ++good;
        const std::string format = m[0].substr(1);
        EXPECT_LE(format.size(), 10u) << n;
        int status = 0;
        if (m[1] == "I")
          ftn::format(format, {1}, &status);
        else
          ftn::format(format, {1.0f}, &status);
        EXPECT_EQ(status, ftn::kOk) << n << ": " << format;
      }
      EXPECT_EQ(dollars, good) << n << ": " << text;
    }
  }
}

TEST(MessageCatalogue, TheProgramsCatalogueFillsItsValues) {
  zeroAllRecordsForTest();  // progRoot blank: the installed data folder
  ShownMessages.displayOn = 1;
  std::vector<gui::BoxRequest> boxes;
  gui::setBoxHandler([&](const gui::BoxRequest& r) {
    boxes.push_back(r);
    return gui::defaultAnswer(r);
  });
  reportMessageIntReal(5558, 3, 12.5f);
  reportMessageInt(2, 0);
  gui::setBoxHandler({});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].kind, gui::BoxKind::Info);
  EXPECT_NE(cp1252::toUtf8(boxes[0].text).find("Nr. 3    lag bei x = 12.50  m über"), std::string::npos)
      << cp1252::toUtf8(boxes[0].text);
  EXPECT_EQ(boxes[1].kind, gui::BoxKind::Error);
  EXPECT_NE(boxes[1].text.find("Nr. 0 "), std::string::npos) << boxes[1].text;
  EXPECT_EQ(MessageLog.messageNumbers(1), -5558);
  EXPECT_EQ(MessageLog.messageNumbers(2), 2);
  EXPECT_EQ(ProgramControl.programState, 1);
}

// Record N of the built text database, as the program reads it.
std::string textRecordBytes(const std::string& db, int n) {
  const size_t at = static_cast<size_t>(n - 1) * 320;
  if (n < 1 || at + 80 > db.size()) return {};
  return db.substr(at, 80);
}

TEST(TextDatabaseCoverage, EveryRecordReadInTheSourcesExistsAndIsNotBlank) {
  const std::string db = testenv::readFile(testenv::dataDir() + "90/hsktexte.rnd");
  ASSERT_FALSE(db.empty()) << "text database not built";
  EXPECT_EQ(db.size() % 320, 0u);
  const auto records = literalArguments({{"readTextRecord", 0},
                                         {"textRecord", 0},
                                         {"drawTextRecordAt", 5},
                                         {"writeChapterHeading", 0},
                                         {"writeSectionHeading", 0},
                                         {"writeSubsectionHeading", 0},
                                         {"writeCaption", 0},
                                         {"startWithRecord", 0},
                                         {"writeRecordLine", 0},
                                         {"writeRecordAlone", 0},
                                         {"writeRecordWithF", 0},
                                         {"putRecord", 1}},
                                        true);
  EXPECT_GT(records.size(), 150u);
  for (const auto& [n, path] : records) {
    const std::string text = textRecordBytes(db, n);
    EXPECT_NE(text.find_first_not_of(std::string(" \0", 2)), std::string::npos)
        << "text record " << n << " read in " << path << " is missing or blank";
  }
}

TEST(TextDatabaseCoverage, RecordsKeepTheRulesOfTheReport) {
  const std::string db = testenv::readFile(testenv::dataDir() + "90/hsktexte.rnd");
  ASSERT_FALSE(db.empty());
  static const textpattern::Pattern decimal("[0-9]\\.[0-9]");
  int nonBlank = 0;
  for (int n = 1; static_cast<size_t>(n) * 320 <= db.size(); ++n) {
    const std::string text = textRecordBytes(db, n);
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    ++nonBlank;
    EXPECT_EQ(text.find_first_of("{}\\|"), std::string::npos) << n << ": " << text;
    EXPECT_FALSE(decimal.foundIn(text)) << n << ": " << text;
    EXPECT_EQ(db.substr(static_cast<size_t>(n - 1) * 320 + 80, 240), std::string(240, ' ')) << n;
  }
  EXPECT_GT(nonBlank, 400);
}

}  // namespace
