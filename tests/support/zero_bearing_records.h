// Test support: every bearing record (bearing/records/bearing_records.h) back
// to all zero. Only for tests and benchmarks that link the bearing library.
#pragma once

#include "bearing/records/bearing_records.h"
#include "support/zero_records.h"

inline void zeroBearingRecordsForTest() {
  zeroRecordForTest(FoundationBase);
  zeroRecordForTest(FoundationLoad);
  zeroRecordForTest(LoadSegments);
  zeroRecordForTest(BearingWork);
}
