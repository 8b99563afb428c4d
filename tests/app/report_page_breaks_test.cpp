// test-timeout: 600
// Where the report's pages break, as a reader sees them: the report of a task
// run through "lomavera <task>-c" converted to PDF by LibreOffice. A heading
// stays with the lines after it, and the first six lines of every block of
// body lines (the lines between two empty paragraphs or headings) stand on
// one page: a table's head with its rule and first rows, a short block (a
// joint check, a message) whole.
//
// The blocks are read from the RTF (its body lines, headings, empty
// paragraphs and pictures), and each is found in the text of the PDF pages
// (pdftotext, without the page head and foot, compared without blanks, since
// the layout text splits and joins columns); the kept part of every block
// must lie on one page. The pages go to <build>/test-output/seitenumbruch/
// as PNG for a person to look at. Skipped without LibreOffice or poppler.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/office_render.h"
#include "support/test_env.h"
#include "support/text_pattern.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kLinesKept = 6;

// The visible text of one RTF line: control words, groups and hidden anchors
// dropped, \'hh as its Windows-1252 character (in UTF-8), \tab as a blank.
std::string visibleText(const std::string& rtf) {
  std::string out;
  for (size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '\\' && i + 1 < rtf.size()) {
      const char n = rtf[i + 1];
      if (n == '\\' || n == '{' || n == '}') {
        out += n;
        i += 2;
      } else if (n == '\'' && i + 3 < rtf.size()) {
        out += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
        i += 4;
      } else {
        size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        const std::string word = rtf.substr(i + 1, j - i - 1);
        while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-')) ++j;
        if (j < rtf.size() && rtf[j] == ' ') ++j;
        if (word == "tab") out += ' ';
        i = j;
      }
    } else {
      if (c != '{' && c != '}') out += c;
      ++i;
    }
  }
  return cp1252::toUtf8(out);
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

struct Block {
  std::vector<std::string> lines;  // the heading before it (if any) first, then its body lines
  size_t kept = 0;                 // lines that must stand on one page
};

// The blocks of body lines of a report, each with the heading it follows.
std::vector<Block> reportBlocks(const std::string& rtf) {
  static const textpattern::Pattern body(R"(^(\\par )?(\\keepn|\\pard[^{]*)?\{\\f2\\fs(22|18)[ \\])");
  std::vector<Block> blocks;
  Block current;
  std::string heading;
  size_t bodyLines = 0;
  auto close = [&] {
    if (bodyLines > 0) {
      current.kept = (current.lines.size() - bodyLines) + std::min(bodyLines, kLinesKept);
      blocks.push_back(current);
    }
    current = Block{};
    bodyLines = 0;
  };
  std::istringstream in(rtf);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool emptyParagraph = line.find("\\par}") != std::string::npos && line.rfind("{\\f2\\fs22", 0) == 0;
    if (emptyParagraph) {
      close();
    } else if (body.foundIn(line)) {
      const std::string text = visibleText(line.substr(line.find('{')));
      if (withoutBlanks(text).empty()) continue;
      if (bodyLines == 0 && !heading.empty()) current.lines.push_back(heading);
      heading.clear();
      current.lines.push_back(text);
      ++bodyLines;
    } else if ((line.find("\\f1") != std::string::npos &&
                (line.find("\\cf2") != std::string::npos || line.find("\\cf6") != std::string::npos)) ||
               line.rfind("{\\keepn\\b0\\fs22\\cf2 ", 0) == 0) {
      close();
      heading = visibleText(line);
    } else if (line.rfind("{{\\pict", 0) == 0) {
      close();
      heading.clear();
    }
  }
  close();
  return blocks;
}

// The characters of the PDF's pages without blanks, the page head and foot,
// each with its page number.
struct PdfStream {
  std::string text;
  std::vector<int> page;
};

PdfStream pdfStream(const std::vector<std::string>& pages) {
  static const textpattern::Pattern furniture(R"(^\s*(Programm:|Projekt:|Datei:|Seite \d+\s*$))");
  PdfStream s;
  for (size_t p = 0; p < pages.size(); ++p) {
    std::istringstream in(pages[p]);
    for (std::string line; std::getline(in, line);) {
      if (furniture.foundIn(line)) continue;
      const std::string t = withoutBlanks(line);
      s.text += t;
      s.page.insert(s.page.end(), t.size(), static_cast<int>(p + 1));
    }
  }
  return s;
}

struct PageBreaksCase {
  const char* label;
  const char* example;
  std::function<void()> change;
  size_t maxPages = 0;  // the most pages the report of the shipped task may take (0: no bound)
};

}  // namespace

TEST(ReportPageBreaks, HeadsAndShortBlocksStayOnOnePage) {
  if (const std::string missing = office::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
  const PageBreaksCase cases[] = {
      // The shipped tasks list their slip circles under "alle": the list
      // shows the most critical circles only, so that the reports stay
      // readable (beispiel took 49 pages when it listed the 2,000 circles
      // the search evaluates).
      {"beispiel", "beispiel", [] {}, 20},
      {"beispiel-verfahren5", "beispiel", [] { CalcOptions.bearingMethod = 5; }, 0},
      {"beispiel-verfahren8", "beispiel", [] { CalcOptions.bearingMethod = 8; }, 0},
      {"schichten", "schichten-grundwasser-lasten", [] {}, 25},
  };
  // Each task calculated by the program, then all reports read by LibreOffice.
  std::vector<std::string> rtfPaths;
  for (const PageBreaksCase& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path folder = programrun::freshFolder(std::string("seitenumbruch-") + c.label);
    TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/" + c.example + ".lmv");
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    c.change();
    const std::string task = (folder / (std::string(c.label) + ".lmv")).string();
    TaskPaths.taskPath = cp1252::fromUtf8(task);
    ASSERT_TRUE(writeTaskFile());
    const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
    ASSERT_TRUE(r.finished);
    const std::string rtfPath = (folder / (std::string(c.label) + ".rtf")).string();
    ASSERT_FALSE(testenv::readFile(rtfPath).empty()) << r.out << r.err;
    rtfPaths.push_back(rtfPath);
  }
  // The four reports at one start of the office.
  const std::string out = office::testOutputDir() + "seitenumbruch/";
  fs::create_directories(out);
  std::vector<std::string> pdfs;
  std::string log;
  ASSERT_TRUE(office::convertRtfsToPdf(rtfPaths, out, pdfs, log)) << log;
  for (size_t k = 0; k < rtfPaths.size(); ++k) {
    const PageBreaksCase& c = cases[k];
    SCOPED_TRACE(c.label);
    const std::string rtf = testenv::readFile(rtfPaths[k]);
    const std::string& pdf = pdfs[k];
    // The pages of an earlier run go first: the report may have fewer now.
    for (const auto& e : fs::directory_iterator(out))
      if (e.path().filename().string().rfind(std::string(c.label) + "-seite-", 0) == 0) fs::remove(e.path());
    EXPECT_FALSE(office::renderPdfPages(pdf, out + c.label + "-seite", 50).empty());
    const std::vector<std::string> pages = office::pdfPageTexts(pdf);
    ASSERT_GT(pages.size(), 3u);
    if (c.maxPages > 0) {
      EXPECT_LE(pages.size(), c.maxPages);
    }
    const PdfStream stream = pdfStream(pages);

    const std::vector<Block> blocks = reportBlocks(rtf);
    ASSERT_GT(blocks.size(), 20u);
    for (const Block& b : blocks) {
      std::string whole, kept;
      for (size_t i = 0; i < b.lines.size(); ++i) {
        whole += withoutBlanks(b.lines[i]);
        if (i < b.kept) kept += withoutBlanks(b.lines[i]);
      }
      size_t at = stream.text.find(whole);
      EXPECT_NE(at, std::string::npos) << "not in the PDF: " << b.lines.front();
      for (; at != std::string::npos; at = stream.text.find(whole, at + 1)) {
        const std::set<int> on(stream.page.begin() + static_cast<long>(at),
                               stream.page.begin() + static_cast<long>(at + kept.size()));
        if (on.size() == 1) continue;
        std::string shown;
        for (size_t i = 0; i < b.kept; ++i) shown += "\n  " + b.lines[i];
        ADD_FAILURE() << "split over pages " << *on.begin() << " and " << *on.rbegin() << ":" << shown;
      }
    }
  }
}
