#include "bearing/records/bearing_records.h"

#include <cstring>
#include <type_traits>

FoundationBaseRecord FoundationBase;
FoundationLoadRecord FoundationLoad;
LoadSegmentsRecord LoadSegments;
BearingWorkRecord BearingWork;

namespace {
template <class R>
void zero(R& record) {
  static_assert(std::is_trivially_copyable_v<R> && std::is_standard_layout_v<R>, "a record is plain data");
  std::memset(static_cast<void*>(&record), 0, sizeof(R));
}
}  // namespace

void zeroBearingRecordsForTest() {
  zero(FoundationBase);
  zero(FoundationLoad);
  zero(LoadSegments);
  zero(BearingWork);
}
