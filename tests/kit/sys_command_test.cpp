// Outside programs: a stub program gets its arguments unchanged (no shell
// between), configured commands split by quoting rules, and the default
// program of a file type read from a temporary XDG folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "kit/base/cp1252.h"
#include "kit/gui/sys_command.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Waits until `path` holds `count` NUL-ended words (the stub writes them).
std::vector<std::string> waitForWords(const std::string& path, size_t count) {
  // Polls up to 200 times, 25 ms apart (about five seconds), re-reading the whole file on each
  // try. The stub renames a finished file into place, so a half-written list is never parsed.
  std::vector<std::string> words;
  for (int i = 0; i < 200; ++i) {
    const std::string bytes = testenv::readFile(path);
    words.clear();
    size_t start = 0;
    // Only bytes ended by a NUL become words; anything after the last NUL is dropped. For example,
    // "a\0\0b" yields {"a", ""}.
    for (size_t nul = bytes.find('\0'); nul != std::string::npos; nul = bytes.find('\0', start)) {
      words.push_back(bytes.substr(start, nul - start));
      start = nul + 1;
    }
    // Returns as soon as at least `count` words are there; extra words are kept so the caller's
    // size check can see them.
    if (words.size() >= count) return words;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  // After the last try it returns whatever it read, so the test fails on the size check instead of
  // waiting forever.
  return words;
}

TEST(SysCommand, StubGetsItsArgumentsUnchanged) {
  const std::string out = testenv::tempPath("stub-args.bin");
  const std::string stub = testenv::tempPath("stub.sh");
  // The stub writes each argument followed by NUL, then renames the file into place.
  ASSERT_TRUE(testenv::writeFile(stub, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + out +
                                           ".part\"\nmv \"" + out + ".part\" \"" + out + "\"\n"));
  ::chmod(stub.c_str(), 0755);
  // Blanks, quotes, `;`, command substitution, backticks, a glob and an empty string must each
  // arrive as one unchanged word. The expected value is the UTF-8 form of each CP1252 argument, so
  // the launch converts the text before handing it to the program.
  const std::vector<std::string> args{cp1252::fromUtf8("Bericht mit Blanks.rtf"),
                                      "\"in Anführungszeichen\"",
                                      "a;b",
                                      "$(touch " + testenv::tempPath("injected") + ")",
                                      "`id`",
                                      "'einfach'",
                                      cp1252::fromUtf8("Größe Übermaß"),
                                      "*",
                                      ""};
  ASSERT_TRUE(gui::executeSysCommand(stub, args));
  const std::vector<std::string> got = waitForWords(out, args.size());
  ASSERT_EQ(got.size(), args.size());
  for (size_t i = 0; i < args.size(); ++i) EXPECT_EQ(got[i], cp1252::toUtf8(args[i])) << i;
  // Had a shell evaluated the `$(touch ...)` argument, this file would exist.
  EXPECT_FALSE(fs::exists(testenv::tempPath("injected")));
  // A program that does not exist and an empty program name both make the launch report false.
  EXPECT_FALSE(gui::executeSysCommand(testenv::tempPath("no-such-program"), {}));
  EXPECT_FALSE(gui::executeSysCommand("", {"x"}));
}

TEST(SysCommand, LauncherReplacesTheStartForTests) {
  std::vector<std::string> seen;
  // setSysCommandLauncher returns the launcher it replaces. The replacement records the program
  // and its arguments, and its false result is what executeSysCommand returns.
  gui::SysCommandLauncher previous = gui::setSysCommandLauncher(
      [&seen](const std::string& program, const std::vector<std::string>& arguments) {
        seen.push_back(program);
        seen.insert(seen.end(), arguments.begin(), arguments.end());
        return false;
      });
  EXPECT_FALSE(gui::executeSysCommand("xdg-open", {"/tmp/a b.rtf"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"xdg-open", "/tmp/a b.rtf"}));
  // Puts the earlier launcher back so later tests start real programs again.
  gui::setSysCommandLauncher(previous);
}

TEST(SysCommand, SplitCommandLine) {
  struct Case {
    const char* text;
    std::vector<std::string> words;  // program first
  };
  // Double and single quotes group blanks. Inside double quotes, a backslash escapes only a quote,
  // so d\e keeps its backslash. Quotes in the middle of a word join its parts, "" gives an empty
  // word, shell signs are plain words, and an unclosed quote runs to the end.
  const Case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"soffice", {"soffice"}},
      {"  soffice   --writer  %1 ", {"soffice", "--writer", "%1"}},
      {"\"C:\\Program Files\\Word\\WINWORD.EXE\" \"%1\" /mFilePrintDefault",
       {"C:\\Program Files\\Word\\WINWORD.EXE", "%1", "/mFilePrintDefault"}},
      {"'/opt/mein Programm/bin/rtf' -o x", {"/opt/mein Programm/bin/rtf", "-o", "x"}},
      {"prog \"a \\\"b\\\" c\" d\\e", {"prog", "a \"b\" c", "d\\e"}},
      {"prog a\"b c\"d", {"prog", "ab cd"}},
      {"prog \"\" x", {"prog", "", "x"}},
      {"prog ; rm -rf x", {"prog", ";", "rm", "-rf", "x"}},
      {"prog $(id) `id` $HOME", {"prog", "$(id)", "`id`", "$HOME"}},
      {"prog \"offen bis zum Ende", {"prog", "offen bis zum Ende"}},
  };
  for (const Case& c : cases) {
    const gui::CommandLine line = gui::splitCommandLine(c.text);
    std::vector<std::string> words;
    // The program is counted only when the line is not empty, so empty and blank input compare
    // equal to {}.
    if (!line.program.empty() || !line.arguments.empty()) words.push_back(line.program);
    words.insert(words.end(), line.arguments.begin(), line.arguments.end());
    EXPECT_EQ(words, c.words) << c.text;
  }
}

TEST(SysCommand, ReplaceInArgumentsKeepsAPathWithBlanksOneArgument) {
  gui::CommandLine line = gui::splitCommandLine("\"/usr/bin/prog\" --open=\"%1\" -x");
  // A %1 inside an argument is replaced in place and true is returned; the split has already
  // removed the quotes, so the path with blanks stays one argument.
  EXPECT_TRUE(gui::replaceInArguments(line, "/home/u/Mein Bericht.rtf"));
  EXPECT_EQ(line.arguments, (std::vector<std::string>{"--open=/home/u/Mein Bericht.rtf", "-x"}));
  gui::CommandLine plain = gui::splitCommandLine("xdg-open");
  // Without a %1 the function returns false and appends the path as a new last argument.
  EXPECT_FALSE(gui::replaceInArguments(plain, "/a b.rtf"));
  EXPECT_EQ(plain.arguments, (std::vector<std::string>{"/a b.rtf"}));
}

class FileAssociation : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(testenv::freshTestFolder("xdg")).parent_path();
    fs::create_directories(root / "config");
    fs::create_directories(root / "data" / "applications");
    fs::create_directories(root / "sysdata" / "applications");
    // Saves each of the five variables; nullopt marks one that was unset, so TearDown unsets it
    // again instead of setting it to an empty value.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"}) {
      const char* old = std::getenv(v);
      saved.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
    }
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    // The etc folder is never created, so no system configuration list can take part.
    setenv("XDG_CONFIG_DIRS", (root / "etc").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    // The system's type list stays reachable after our own folder.
    setenv("XDG_DATA_DIRS", ((root / "sysdata").string() + ":/usr/share").c_str(), 1);
    // Unset so that the result does not depend on the desktop of the session running the tests.
    unsetenv("XDG_CURRENT_DESKTOP");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    testenv::removeTestFolder(root.string());
  }
  // ASSERT_TRUE inside this void helper returns only from the helper; the test itself goes on.
  void write(const fs::path& path, const std::string& text) { ASSERT_TRUE(testenv::writeFile(path.string(), text)); }
  fs::path root;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(FileAssociation, DefaultProgramFromTheUsersList) {
  // With no desktop files and no mimeapps.list, the lookup gives an empty string.
  EXPECT_EQ(gui::getFileAssociation("rtf"), "");  // no list names a program
  write(root / "sysdata" / "applications" / "writer.desktop",
        "[Desktop Entry]\nType=Application\nName=Writer\nExec=\"/opt/office/soffice\" --writer %U\n");
  write(root / "data" / "applications" / "wordpad-like.desktop",
        "[Desktop Entry]\nName=Pad\nExec=pad --datei=%f 100%%\n[Desktop Action new]\nExec=pad --new\n");
  // missing.desktop comes first in the defaults but has no file, so writer.desktop is used. The
  // default also wins over the added association. %U becomes %1, and the quotes around the program
  // are kept.
  write(root / "config" / "mimeapps.list",
        "[Added Associations]\napplication/rtf=wordpad-like.desktop;\n"
        "[Default Applications]\napplication/rtf=missing.desktop;writer.desktop;\n");
  EXPECT_EQ(gui::getFileAssociation("rtf"), "\"/opt/office/soffice\" --writer %1");
  // The extension matches with a leading dot and in upper case.
  EXPECT_EQ(gui::getFileAssociation(".RTF"), "\"/opt/office/soffice\" --writer %1");
  // Without a default, an added association serves.
  write(root / "config" / "mimeapps.list", "[Added Associations]\ntext/rtf=wordpad-like.desktop\n");
  EXPECT_EQ(gui::getFileAssociation("rtf"), "pad --datei=%1 100%");
  // An unknown extension and an empty one both give an empty string.
  EXPECT_EQ(gui::getFileAssociation("xyz-unbekannt"), "");
  EXPECT_EQ(gui::getFileAssociation(""), "");
}

}  // namespace
