/*
 * Defines the four global records of the run whose types the header declares.
 */
#include "wall/records/resultant_results.h"

ResultantResultsRecord ResultantResults;
LoadResultantRecord LoadResultant;
BaseLineWorkRecord BaseLineWork;
SwitchedOffChecksRecord SwitchedOffChecks;
