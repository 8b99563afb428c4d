// Inserting and deleting lines of the 25-line general text ("Texte"). Both
// read the table into the task lines first, move the lines, write all 25
// back into the table and record the changed lines as one undo group.
#pragma once

#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"
#include "model/records/task_texts.h"

using GeneralTextLines = Arr<FixedText<80>, 1, kGeneralLineCount>;

// Deletes the table's active line (0 counts as 1); line 25 becomes blank.
void deleteTextLine(int table, GeneralTextLines& lines);

// Opens a blank line above the active one. Nothing moves when the last
// line, 25, is not blank: the error box "Eingabefehler" tells the user.
void insertTextLine(int table, GeneralTextLines& lines);
