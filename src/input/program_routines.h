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
// into the machine data folder where missing. True when all is in place.
bool installProgram();
