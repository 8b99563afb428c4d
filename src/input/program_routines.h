// The routines and data the program puts in place before its main program
// runs: one road for main and for every test that starts the program, so that
// no table entry is filled in one and left empty in the other.
#pragma once

// Fills the five routine tables (TaskUiHooks, InputHandlerTable,
// ViewEditorHooks, WallViewHooks, SlopeViewHooks) with the program's routines:
// the views, the shell, the input pages and their handlers, the report and
// the calculation run; and the kit's notice of a refused entry (the status
// line says why). The handler table is emptied first. A test that needs a
// recorder sets it after this call.
void installProgramRoutines();

// installProgramRoutines, then the program's data: the message catalogue must
// be readable (else the box of requireMessageCatalogue and the program ends),
// the element catalogue is read, the report head and foot templates are copied
// into the machine data folder where missing, and the scratch files that runs
// killed outright left there are removed (the slip-circle files, the viewer
// copies and pictures; a live run's files stay). True when all is in place.
bool installProgram();

// A run that ends after its calculation ("-c", `batchAndEnd`) with no window
// on a screen draws nothing anyone sees: the screen device stays off (the
// system view, the help sketch, the phases and the results page go nowhere;
// the report's pictures are drawn), the 20 soil-layer pages wait for a first
// use, and the widgets are plain records that hold the task as the pages
// would. Main calls it after the application is started, before
// installProgram; so does a test that starts such a run as main does. True
// when the run is set up so.
bool setUpRunWithoutScreen(bool batchAndEnd);
