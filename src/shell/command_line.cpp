/*
 * Turns the program's single argument into a request and gives its task path an absolute form.
 * parseCommandLineArgument removes the batch suffix and checks the path length against the
 * task-path field. absoluteTaskPath then converts the Windows-1252 path to UTF-8 and native form,
 * resolves it against the working folder, normalises it and converts it back.
 */
#include "shell/command_line.h"

#include <filesystem>
#include <system_error>

#include "kit/base/cp1252.h"
#include "kit/settings/folders.h"
#include "model/records/task_paths.h"

CommandLineRequest parseCommandLineArgument(std::string_view argument) {
  CommandLineRequest request;
  size_t n = argument.size();
  while (n > 0 && argument[n - 1] == ' ') --n;
  // Example: for "a.tsk -c  " the trailing blanks go (n = 8), "-c" is found and n becomes 6, then
  // the blank before it goes (n = 5), leaving the path "a.tsk".
  if (n >= 2 && argument[n - 2] == '-' && (argument[n - 1] == 'c' || argument[n - 1] == 'C')) {
    request.batchMode = argument[n - 1] == 'c' ? kBatchAndEnd : kBatchAndStay;
    n -= 2;
    if (n > 0 && argument[n - 1] == ' ') --n;
  }
  const std::string_view path = argument.substr(0, n);
  // Only a longer path is refused, and taskPath then stays empty.
  if (path.size() > sizeof(TaskPaths.taskPath)) {
    request.pathTooLong = true;
    return request;
  }
  request.taskPath = std::string(path);
  return request;
}

std::string absoluteTaskPath(const std::string& path) {
  // An empty or all-blank path comes back unchanged, so no working-folder path is made up for it.
  if (path.find_first_not_of(' ') == std::string::npos) return path;
  std::error_code ec;
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::path(folders::nativePath(cp1252::toUtf8(path))), ec);
  if (ec) return path;
  return cp1252::fromUtf8(absolute.lexically_normal().string());
}
