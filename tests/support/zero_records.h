// Test support: records put back to their program-start state (all zero,
// every text NUL), so that tests do not depend on each other. Not part of the
// program; the tests and the benchmarks link it (lmv_task_fixture).
#pragma once

#include <cstring>
#include <type_traits>

// One record back to all zero.
template <class R>
void zeroRecordForTest(R& record) {
  static_assert(std::is_trivially_copyable_v<R> && std::is_standard_layout_v<R>, "a record is plain data");
  std::memset(static_cast<void*>(&record), 0, sizeof(R));
}

// Every record of model/records/records.h back to all zero.
void zeroAllRecordsForTest();
