// Outside programs (kit/gui/sys_command.h).
#include "kit/gui/sys_command.h"

namespace gui {

bool executeSysCommand(const std::string&, const std::vector<std::string>&) { return false; }

SysCommandLauncher setSysCommandLauncher(SysCommandLauncher) { return {}; }

CommandLine splitCommandLine(const std::string&) { return {}; }

bool replaceInArguments(CommandLine&, const std::string&) { return false; }

std::string getFileAssociation(const std::string&) { return {}; }

}  // namespace gui
