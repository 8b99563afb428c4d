// The task file (".lmv"): every stored field of the task records as a
// sequence of length-framed binary records (kit/base/record_file.h), in a
// fixed order. The file has no magic number and no version: it grew by
// appending records at its end (part B), so a file from an older version
// simply stops sooner and the reader fills in defaults for what is missing.
//
// The file is outside input. Every count read from it is checked against the
// capacity of its record before it is used:
//  - a file that ends, cannot be read, or holds a count out of range inside
//    the first part (part A, present in every version) is refused: the error
//    box "Fehler beim Öffnen der Datei", the state word 1, and the task records
//    with the base values set at the start of the read (as for a file that
//    cannot be opened);
//  - inside the appended part (part B) the same takes the default chain from
//    the record that failed onwards, as for an older file;
//  - a stored selector or switch outside its values
//    (model/taskfile/stored_word_ranges.h), in either part, refuses the file
//    as in part A, the box naming the record, the field, the value and the
//    values allowed.
#pragma once

#include <string>

// Loads the task records from the task file whose path TaskPaths holds first.
// The state word of ProgramControl is 0 afterwards, or 1 when the file could
// not be opened or was refused.
void readTaskFile();

// Saves the task records to the task file whose path TaskPaths holds first.
// The file is written beside the target under a temporary name and renamed
// over it, so a failed save never destroys the previous file. A file that
// cannot be written gives an information box under the title of every file
// box that names the file and the system's cause, and the state word 1; the program goes on and the task in memory (with its modified flag)
// stays as it was. Returns true when the file was written.
bool writeTaskFile();

// The first path of TaskPaths as a native path for the file system.
std::string taskFileNativePath();
