#include "input/manual_page.h"

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/sys_command.h"
#include "kit/settings/folders.h"
#include "model/settings/program_root.h"

namespace {
constexpr const char* kManualFolder = "Doku";
constexpr size_t kHelpFolderNameLength = 4;  // "Hilf"
}  // namespace

std::string manualPagePath(const char* productCode) {
  std::string folder = folders::nativePath(cp1252::toUtf8(helpRootFolder()));
  // The help folder's last four characters ("Hilf") give way to "Doku".
  folder.resize(folder.size() > kHelpFolderNameLength ? folder.size() - kHelpFolderNameLength : 0);
  return folder + kManualFolder + folders::kSeparator + cp1252::toUtf8(productCode) + ".htm";
}

void openManualPage(const char* productCode) {
  const std::string path = manualPagePath(productCode);
  // The path is one argument of the desktop's opener, never a shell command.
  if (!gui::executeSysCommand("xdg-open", {path}))
    gui::displayErrorBox(W("Fehler beim Programmaufruf"),
                         W("Das Handbuch konnte nicht geöffnet werden: ") + cp1252::fromUtf8(path));
}
