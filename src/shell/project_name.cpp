/*
 * Fills a blank project name from the folder part of the open task's path, and puts this routine
 * and three shell routines into taskUiHooks at start-up.
 */
#include "shell/project_name.h"

#include <filesystem>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "kit/settings/folders.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "draw/world_window.h"
#include "shell/dialog_windows.h"
#include "shell/window_placement.h"

void deriveProjectNameFromPath(char* name, int length) {
  // A non-positive length leaves nothing to fill, and a trimmed length above zero means a name is
  // already there.
  if (length <= 0 || getTrimmedLength(name, length) > 0) return;
  std::error_code ec;
  const std::filesystem::path native(folders::nativePath(cp1252::toUtf8(TaskPaths.taskPath.trimmed())));
  const auto absolute = std::filesystem::absolute(native, ec);
  // If std::filesystem::absolute fails, the native path as given is used; the result is turned
  // back to CP1252 for the fixed field.
  const std::string full = cp1252::fromUtf8((ec ? native : absolute).string());
  int separators = 0;
  size_t second = std::string::npos;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] != folders::kSeparator) continue;
    if (++separators == 2) second = i;
  }
  if (separators <= 2) return;
  const size_t last = full.rfind(folders::kSeparator);
  // With "/Projekte/Mauer/a.lmv" there are separators at 0, 9 and 15, so second is 9, last is 15
  // and the five characters "Mauer" are copied.
  assignPadded(name, length, std::string_view(full).substr(second + 1, last - second - 1));
}

void installShellHooks() {
  taskUiHooks.deriveProjectNameFromPath = &deriveProjectNameFromPath;
  taskUiHooks.initGraphicsStyle = &initGraphicsStyle;
  taskUiHooks.placeInputResultsViewer = &placeInputResultsViewer;
  taskUiHooks.removeFooterLinesWindow = &removeFooterLinesWindow;
}
