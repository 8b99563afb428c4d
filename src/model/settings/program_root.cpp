#include "model/settings/program_root.h"

#include "kit/settings/folders.h"
#include "model/records/settings_records.h"

std::string programRootFolder() {
  std::string root = InstallFolders.progRoot.str();
  if (root.empty()) return folders::installedProgramRoot();
  root = folders::nativePath(root);
  // the setting is expected to end in the separator; one typed without it
  // still names the folder
  if (root.back() != folders::kSeparator) root += folders::kSeparator;
  return root;
}

std::string programRootFile(const std::string& name) { return programRootFolder() + folders::nativePath(name); }
