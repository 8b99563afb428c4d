// The handlers of the page "Texte": the 25-line general description and the
// project name.
#pragma once

// Every callback of the general-text table and its line buttons: the active
// cell noted, the 25 lines read with undo; a line typed longer than 66
// characters gives the box "Eingabefehler" and is cut to 66 in the cell and
// the task (a longer line the task held already, from its file, stays
// whole). Then the help text, sketch 45 and the system view.
void editGeneralText();

// The select callback of the project-name entry: read with undo, the help
// text, sketch 45 and the system view.
void editProjectText();
