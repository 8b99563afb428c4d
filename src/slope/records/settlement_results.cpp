/*
 * Defines the one global settlement results record declared in the header.
 */
#include "slope/records/settlement_results.h"

SettlementResultsRecord SettlementResults;
