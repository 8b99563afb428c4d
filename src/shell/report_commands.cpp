/*
 * Thin wrappers that pass the task's file filter and extension constants to the report routines,
 * or call the header and footer editors unchanged.
 */
#include "shell/report_commands.h"

#include "report/outside_programs.h"

void showReportInWordProcessor() { showInputAndResults(kTaskFileFilter, kTaskExtension, kTaskExtensionCapital); }

void printReportInWordProcessor() { printResultReport(kTaskFileFilter, kTaskExtension, kTaskExtensionCapital); }

void editReportHeaderTemplate() { editReportHeader(); }

void editReportFooterTemplate() { editReportFooter(); }
