/*
 * Defines the one shared instance of each bearing-check record that the header declares extern.
 */
#include "bearing/records/bearing_records.h"

FoundationBaseRecord FoundationBase;
FoundationLoadRecord FoundationLoad;
LoadSegmentsRecord LoadSegments;
BearingWorkRecord BearingWork;
