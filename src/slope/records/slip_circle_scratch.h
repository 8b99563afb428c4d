// The slip-circle scratch file of this program instance (slope/scratch_file.h
// writes and reads it): the open file and the name reserved for it.
#pragma once

#include "kit/base/fixed_text.h"
#include "kit/base/record_file.h"

constexpr int kScratchPathCapacity = 520;

struct SlipCircleScratchRecord {
  recfile::RecordFile file;                // closed before the first run and after the last
  FixedText<kScratchPathCapacity> path;    // native path once reserved; blank before the first open
};

extern SlipCircleScratchRecord SlipCircleScratch;
