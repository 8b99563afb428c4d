// The frame's registry as a whole (model/records/frame_registry.h): its
// phases in the order a calculation runs them. The slope subsystem is the
// last whose records a frame moves, so the registry is walked from here.
#pragma once

#include "model/records/frame_registry.h"

constexpr int kFramePhaseCount = 4;

// The phases: the task, the wall check, the bearing check, the slope phase.
const FramePhase& framePhase(int k);  // k 0..kFramePhaseCount - 1
