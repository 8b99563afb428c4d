#include "kit/base/cp1252.h"
#include "kit/settings/folders.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"

std::string taskFileNativePath() {
  // The record holds Windows-1252 bytes; the file system takes UTF-8.
  return folders::nativePath(cp1252::toUtf8(TaskPaths.taskPath.trimmed()));
}
