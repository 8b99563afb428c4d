// grid_task: writes a copy of a task whose slope check searches a square
// grid of centres, for the batch benchmark (scripts/bench-batch) and for
// trying grid runs by hand.
//
//   grid_task IN.lmv OUT.lmv N [LEFT BOTTOM RIGHT TOP]
//
// N centres a side (N >= 2, N - 2 divisions), the slope check on, the
// centres "Rechteckraster"; without corners the grid keeps the task's own
// corners. Everything else stays as read. Exit status 0 when OUT was written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 8) {
    std::fprintf(stderr, "usage: grid_task IN.lmv OUT.lmv N [LEFT BOTTOM RIGHT TOP]\n");
    return 2;
  }
  const int n = std::atoi(argv[3]);
  if (n < 2) {
    std::fprintf(stderr, "grid_task: N must be 2 or more\n");
    return 2;
  }
  gui::setBatchMode(true);
  TaskPaths.taskPath = cp1252::fromUtf8(argv[1]);
  readTaskFile();
  if (ProgramControl.programState != kStateOk) {
    std::fprintf(stderr, "grid_task: %s cannot be read\n", argv[1]);
    return 1;
  }
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridDivisionsX = n - 2;
  CalcParameters.gridDivisionsY = n - 2;
  if (argc == 8) {
    const float left = std::strtof(argv[4], nullptr), bottom = std::strtof(argv[5], nullptr);
    const float right = std::strtof(argv[6], nullptr), top = std::strtof(argv[7], nullptr);
    // Corners 1 to 4 counter-clockwise from the lower left.
    CalcParameters.gridCornerX[1] = left, CalcParameters.gridCornerY[1] = bottom;
    CalcParameters.gridCornerX[2] = right, CalcParameters.gridCornerY[2] = bottom;
    CalcParameters.gridCornerX[3] = right, CalcParameters.gridCornerY[3] = top;
    CalcParameters.gridCornerX[4] = left, CalcParameters.gridCornerY[4] = top;
  }
  std::printf("grid %d x %d centres, corners %.2f / %.2f to %.2f / %.2f\n", n, n, CalcParameters.gridCornerX[1],
              CalcParameters.gridCornerY[1], CalcParameters.gridCornerX[3], CalcParameters.gridCornerY[3]);
  TaskPaths.taskPath = cp1252::fromUtf8(argv[2]);
  if (!writeTaskFile()) {
    std::fprintf(stderr, "grid_task: %s cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}
