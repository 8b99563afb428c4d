// The report commands of the main window that start an outside program: the
// toolbar button "word" (the report in the word processor), "Eingaben/
// Ergebnisse drucken", "Kopfzeilen" and "Fußzeilen". They pass the task
// filter and extensions to the report's routines (report/outside_programs.h)
// and are the defaults of their entries in the handler table
// (input_handlers.h).
#pragma once

void showReportInWordProcessor();
void printReportInWordProcessor();
void editReportHeaderTemplate();
void editReportFooterTemplate();
