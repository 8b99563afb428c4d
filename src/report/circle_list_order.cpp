#include "report/circle_list_order.h"

#include <algorithm>

#include "model/records/settings_records.h"
#include "slope/slip_circle_reload.h"

namespace {

constexpr int kEndOfList = 0;
constexpr int kLastCircleTag = 9;

}  // namespace

bool moreCritical(const CircleListEntry& a, const CircleListEntry& b) {
  const int aOpen = a.circle.notConverged == 1 ? 1 : 0, bOpen = b.circle.notConverged == 1 ? 1 : 0;
  if (aOpen != bOpen) return aOpen < bOpen;
  if (a.circle.eta != b.circle.eta) return a.circle.eta < b.circle.eta;
  return a.ordinal < b.ordinal;
}

int slipCircleRowsWanted() {
  const int rows = ReportSettings.slipCircleRows;
  if (rows == kEverySlipCircle) return kCircleListCapacity;
  return rows > 0 ? std::min(rows, kCircleListCapacity) : kDefaultSlipCircleRows;
}

bool collectCircleList(int rows) {
  CircleListRecord& L = CircleList;
  const int limit = std::clamp(rows, 0, kCircleListCapacity);
  L.evaluated = 0;
  L.kept = 0;
  // The kept circles form a heap with the least critical on top: a circle
  // more critical than that one takes its place.
  CircleListEntry* heap = L.entry.data();
  CircleListEntry c{};
  for (;;) {
    if (!readSlipCircleFileRecord(c.circle) || c.circle.tag < kEndOfList || c.circle.tag > kLastCircleTag) {
      noteSlipCircleFileDamaged();
      return false;
    }
    if (c.circle.tag == kEndOfList) break;
    c.ordinal = ++L.evaluated;
    if (L.kept < limit) {
      heap[L.kept++] = c;
      std::push_heap(heap, heap + L.kept, moreCritical);
    } else if (L.kept > 0 && moreCritical(c, heap[0])) {
      std::pop_heap(heap, heap + L.kept, moreCritical);
      heap[L.kept - 1] = c;
      std::push_heap(heap, heap + L.kept, moreCritical);
    }
  }
  std::sort_heap(heap, heap + L.kept, moreCritical);
  return true;
}
