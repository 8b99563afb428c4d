// Where the ground line in front must begin for the failure body of the
// chosen bearing method to come out on it. A run whose bearing check stopped
// because its bodies left the ground line to the left
// (BearingWork.groundTooShort) names that x to the user. The body's length
// depends on the terrain it is built on and on the earth resistance in
// front, which the wall checks take from the same ground line, so the x is
// found by trial: the wall checks of the first situation and its bearing
// check run again on the lines begun further left, as the user would extend
// them (the first points of the ground line, of every layer boundary and of
// the groundwater line moved to the x), until the bearing check computes.
// Lengths in m.
#pragma once

// Trials from the first estimate BearingWork.exitNeededX on to the left,
// messages silent, without pauses and with nothing drawn on the screen (the
// calculation page keeps the pictures of the task as typed; gfx::screenOff
// as it was afterwards); x gets the first trial x at which the
// bearing check computes, on a grid of 0.1 m, and the result is true. False
// when none of the trials computes (the body does not come out on any line:
// no fault of the line). The task's lines and the message records are put
// back as they were; the results of the trials stay in the result records,
// which the caller refuses or computes anew.
bool findGroundStartByTrials(int startButton, float& x);
