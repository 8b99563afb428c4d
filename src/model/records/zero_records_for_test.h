// Test support: puts every record of records.h back to its program-start
// state (all zero, every text NUL), so that tests do not depend on each other.
// Not for the program itself.
#pragma once

void zeroAllRecordsForTest();
