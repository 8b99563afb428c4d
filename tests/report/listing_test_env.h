// What the input listing's tests share: the body lines of a written report
// as a reader sees them (RTF escapes undone, Windows-1252 turned into UTF-8),
// and a sample task read and made ready for a listing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file.h"
#include "report/report_test_env.h"
#include "support/test_env.h"

namespace listingtest {

// The text of one RTF line with the escapes of the report writer undone.
inline std::string plainText(const std::string& rtf) {
  std::string out;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\' && i + 1 < rtf.size()) {
      const char next = rtf[i + 1];
      if (next == '\'' && i + 3 < rtf.size()) {
        out += static_cast<char>(std::strtol(rtf.substr(i + 2, 2).c_str(), nullptr, 16));
        i += 3;
        continue;
      }
      if (next == '\\' || next == '{' || next == '}') {
        out += next;
        ++i;
        continue;
      }
    }
    out += rtf[i];
  }
  return cp1252::toUtf8(out);
}

// The body lines among the lines of a report stream: their text as shown
// (headings and captions not included).
inline std::vector<std::string> bodyLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& marked : lines) {
    const std::string l = reporttest::withoutBlockKeeping(marked);
    if (l == "{\\f2\\fs22  \\par}") continue;  // an empty paragraph
    for (const char* open : {"\\par {\\f2\\fs22 ", "{\\f2\\fs22 "}) {
      const std::string o(open);
      if (l.rfind(o, 0) == 0 && l.size() > o.size() && l.back() == '}') {
        out.push_back(plainText(l.substr(o.size(), l.size() - o.size() - 1)));
        break;
      }
    }
  }
  return out;
}

// A heading line without its keep-with-next mark (before its group or at
// the group's start).
inline std::string withoutKeepMark(std::string l) {
  const std::string mark = "\\keepn";
  if (l.rfind(mark, 0) == 0) l.erase(0, mark.size());
  if (l.rfind("{" + mark, 0) == 0) l.erase(1, mark.size());
  return l;
}

// Heading texts (sections, subsections, chapters) in the order written.
inline std::vector<std::string> headingLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& marked : lines) {
    const std::string l = withoutKeepMark(marked);
    for (const char* open : {"{\\b\\f1\\fs28\\uldb\\cf2", "{\\b0\\f1\\ul\\fs24\\cf2 ", "{\\b0\\f1\\ul\\fs24\\cf6 ",
                             "{\\f1\\fs24\\cf2 ", "{\\b0\\fs22\\cf2 "}) {
      const std::string o(open);
      if (l.rfind(o, 0) != 0) continue;
      std::string t = l.substr(o.size());
      for (const char* end : {"\\par }", "}\\par", "}"}) {
        const std::string e(end);
        if (t.size() >= e.size() && t.compare(t.size() - e.size(), e.size(), e) == 0) {
          t.erase(t.size() - e.size());
          break;
        }
      }
      if (!t.empty() && t[0] == ' ') t.erase(0, 1);
      out.push_back(plainText(t));
      break;
    }
  }
  return out;
}

// A sample task of tests/data/samples/ read into the records; the task path then
// points into the test's temporary folder, where the report goes.
inline void readSample(const std::string& file, const std::string& tempName) {
  zeroAllRecordsForTest();
  ProductFiles.productCode = "LMVA";
  TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/" + file;
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  TaskPaths.taskPath = testenv::tempPath(tempName);
  ShownMessages.displayOn = 1;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  RegistryFolders.pendingValueKind = ' ';
}

}  // namespace listingtest
