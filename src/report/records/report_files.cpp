/*
 * Holds the one shared record of open report streams, reserved report and scratch stem.
 */
#include "report/records/report_files.h"

ReportFilesRecord ReportFiles;
