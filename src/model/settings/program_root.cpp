#include "model/settings/program_root.h"

#include "kit/base/cp1252.h"
#include "kit/settings/folders.h"
#include "model/records/settings_records.h"

std::string programRootFolder() {
  if (InstallFolders.progRoot.isBlank()) return folders::installedProgramRoot();
  // the record holds Windows-1252 bytes, the file system takes UTF-8
  std::string root = folders::nativePath(cp1252::toUtf8(InstallFolders.progRoot.trimmed()));
  // the setting is expected to end in the separator; one typed without it
  // still names the folder
  if (root.back() != folders::kSeparator) root += folders::kSeparator;
  return root;
}

std::string programRootFile(const std::string& name) { return programRootFolder() + folders::nativePath(name); }

std::string helpRootFolder() {
  if (InstallFolders.helpRoot.isBlank()) return cp1252::fromUtf8(folders::installedProgramRoot()) + "Hilf";
  std::string root(InstallFolders.helpRoot.trimmed());
  while (root.size() > 1 && (root.back() == folders::kSeparator || root.back() == '\\')) root.pop_back();
  return root;
}
