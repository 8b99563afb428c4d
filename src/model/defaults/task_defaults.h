// Putting the task records into a known state, and starting a calculation.
#pragma once

// Sets the base values of the task records (newTask 0), or the base values
// followed by the values of a new task (any other value; the outline of the
// new task is built). Reloads the settings and the element catalogue, clears
// the results of the last calculation and refreshes the widgets. Fields that
// neither sets keep what they held.
void initTaskDefaults(const int& newTask);

// The reset for a new or about-to-be-opened task: initTaskDefaults(1), then
// the colour scheme from the setting "Farben" ("1" or "0"; anything else
// leaves it as it is).
void resetTaskData();

// Puts the records of the task (texts and footer, wall, outline, soil,
// groundwater, loads, switches, parameters, partial factors, report
// switches) back to their state at program start: every field zero, every
// text blank. "Aufgabe neu" calls it before resetTaskData, so that a new task
// is the same whatever task was open or deleted before (the reset for a new
// task keeps the project name, the element rows and other fields).
void clearTaskRecords();

// The report switches that neither the base nor the new-task values set
// (the two summaries and the colour of the figures), as the output page
// shows them at program start: no summaries, figures in colour. "Aufgabe
// neu" sets them after resetTaskData; left at 0 they would take the state the
// page's toggles kept from the task before.
void setNewTaskSummarySwitches();

// Runs the calculation of the current task with the widgets of the
// calculation page and of the results viewer.
void startCalculation();

// PI as the task defaults set it: the 32-bit value 3.1415925 (bits 0x40490FDA).
float defaultPi();
