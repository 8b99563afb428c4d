// Generates the program's binary and code-page data files from the readable
// sources in data/.
//
//   lmvdata textdb <source.txt> <out.rnd>
//     Source: UTF-8, one record per line "NNNN<blank>text"; lines starting
//     with '#' and empty lines are comments. Output: record N at byte
//     (N - 1) * 320, its text in the first 80 bytes (Windows-1252, blank
//     padded), the other 240 bytes blank. Missing numbers are blank records.
//   lmvdata cp1252 <source.utf8> <out>
//     Converts a UTF-8 text file to Windows-1252, keeping the line ends.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "kit/base/cp1252.h"

namespace {

int fail(const std::string& msg) {
  std::cerr << "lmvdata: " << msg << "\n";
  return 1;
}

bool readAll(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

int textdb(const char* src, const char* dst) {
  std::ifstream in(src, std::ios::binary);
  if (!in) return fail(std::string("cannot read ") + src);
  std::map<int, std::string> records;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t i = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    if (i == 0) return fail(std::string(src) + ":" + std::to_string(lineNo) + ": no record number");
    const int number = std::atoi(line.substr(0, i).c_str());
    std::string text = i < line.size() ? line.substr(i + 1) : std::string();
    text = cp1252::fromUtf8(text);
    if (number < 1 || number > 99999)
      return fail(std::string(src) + ":" + std::to_string(lineNo) + ": record number out of range");
    if (text.size() > 80)
      return fail(std::string(src) + ":" + std::to_string(lineNo) + ": text longer than 80 characters");
    if (records.count(number))
      return fail(std::string(src) + ":" + std::to_string(lineNo) + ": record " + std::to_string(number) +
                  " given twice");
    records[number] = text;
  }
  const int last = records.empty() ? 0 : records.rbegin()->first;
  std::string out(static_cast<size_t>(last) * 320, ' ');
  for (const auto& [n, text] : records) out.replace(static_cast<size_t>(n - 1) * 320, text.size(), text);
  std::ofstream o(dst, std::ios::binary | std::ios::trunc);
  if (!o.write(out.data(), static_cast<std::streamsize>(out.size()))) return fail(std::string("cannot write ") + dst);
  return 0;
}

int convert(const char* src, const char* dst) {
  std::string text;
  if (!readAll(src, text)) return fail(std::string("cannot read ") + src);
  const std::string out = cp1252::fromUtf8(text);
  std::ofstream o(dst, std::ios::binary | std::ios::trunc);
  if (!o.write(out.data(), static_cast<std::streamsize>(out.size()))) return fail(std::string("cannot write ") + dst);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "textdb") return textdb(argv[2], argv[3]);
  if (argc == 4 && std::string(argv[1]) == "cp1252") return convert(argv[2], argv[3]);
  std::cerr << "usage: lmvdata textdb <source.txt> <out.rnd> | cp1252 <source.utf8> <out>\n";
  return 2;
}
