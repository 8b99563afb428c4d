// The redraw of whatever view ProgramControl.currentView names, after every
// action that may change the picture.
#pragma once

// 1 to 7 and 10 redraw their input view; 8 the force arrow without a pause,
// then the system view (the word ends at 1); 9 the batch results page (the
// page only: the batch results line is appended by the run alone); any
// other value (13 included) nothing. While the graphics editor is open its
// edit points are collected and marked; the graphics are flushed in every
// case.
void redrawCurrentView();
