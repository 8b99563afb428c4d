#include "report/circle_list_order.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/settings_records.h"
#include "slope/slip_circle_reload.h"

namespace {

constexpr int kEndOfList = 0;
constexpr int kLastCircleTag = 9;

}  // namespace

int listedHundredths(float v) {
  // Exact: a float's 24 significant bits times the 5 of 100 fit a double's
  // 53, so the rounding below is the one of the value itself, as printing it
  // rounds (to the nearest, a tie to the even last digit).
  const double h = static_cast<double>(v) * 100.0;
  double n = std::floor(h);
  const double rest = h - n;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(n, 2.0) != 0.0)) n += 1.0;
  return static_cast<int>(n);
}

bool moreCritical(const CircleListEntry& a, const CircleListEntry& b) {
  const int aOpen = a.circle.notConverged == 1 ? 1 : 0, bOpen = b.circle.notConverged == 1 ? 1 : 0;
  if (aOpen != bOpen) return aOpen < bOpen;
  if (a.circle.eta != b.circle.eta) return a.circle.eta < b.circle.eta;
  return a.ordinal < b.ordinal;
}

int slipCircleRowsWanted() {
  const int rows = ReportSettings.slipCircleRows;
  if (rows == kEverySlipCircle) return kCircleListCapacity;
  if (rows == kSlipCircleRowsRefused) reportMessage(kMsgSlipCircleRowsRefused);
  return rows > 0 ? std::min(rows, kCircleListCapacity) : kDefaultSlipCircleRows;
}

namespace {

constexpr unsigned kSlotMask = kCircleTableSlots - 1;

// The cell of a coordinate or radius (m): the value as the list prints it
// (listedHundredths); a value without a finite figure by its millimetres.
int cellOf(float v) {
  if (!std::isfinite(v) || std::fabs(v) > kListedLimit)
    return static_cast<int>(std::floor(static_cast<double>(v) / ties::kSamePoint));
  return listedHundredths(v);
}

unsigned hashOf(int cx, int cy, int cr) {
  std::uint64_t h = static_cast<std::uint32_t>(cx);
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(cy);
  h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(cr);
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<unsigned>(h >> 40) & kSlotMask;
}

// The index slot of the cell, or the first free one after its hash (-1:
// neither).
int slotOf(int cx, int cy, int cr) {
  unsigned at = hashOf(cx, cy, cr);
  for (int probe = 0; probe < kCircleTableSlots; ++probe, at = (at + 1) & kSlotMask) {
    const int n = CircleTable.slot(static_cast<int>(at));
    if (n == 0) return static_cast<int>(at);
    const CircleTableCell& s = CircleTable.cell(n);
    if (s.cellX == cx && s.cellY == cy && s.cellR == cr) return static_cast<int>(at);
  }
  return -1;
}

// The cell of the circle that c is taken for, or 0: the circle of c's own
// cell (centre and radius print alike in the list, which cannot tell them
// apart) or one within the tie of c (centre and radius within kSamePoint),
// which lies in c's cell or a neighbouring one.
int sameCircleCell(const SlipCircleFileRecord& c) {
  const int cx = cellOf(c.centreX), cy = cellOf(c.centreY), cr = cellOf(c.radius);
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      for (int k = -1; k <= 1; ++k) {
        const int at = slotOf(cx + i, cy + j, cr + k);
        if (at < 0) continue;
        const int n = CircleTable.slot(at);
        if (n == 0) continue;
        const CircleTableCell& s = CircleTable.cell(n);
        if ((i == 0 && j == 0 && k == 0) ||
            (ties::samePoint(s.best.circle.centreX, s.best.circle.centreY, c.centreX, c.centreY) &&
             ties::samePosition(s.best.circle.radius, c.radius)))
          return n;
      }
  return 0;
}

// Keeps a circle not seen before in the table; false when it has no room
// (the table's limit, or a cell taken by a circle a hair outside the tie).
bool keepNewCircle(const CircleListEntry& c) {
  CircleTableRecord& T = CircleTable;
  if (T.count >= kCircleTableLimit) return false;
  const int cx = cellOf(c.circle.centreX), cy = cellOf(c.circle.centreY), cr = cellOf(c.circle.radius);
  const int at = slotOf(cx, cy, cr);
  if (at < 0 || T.slot(at) != 0) return false;
  ++T.count;
  T.cell(T.count) = CircleTableCell{cx, cy, cr, c};
  T.slot(at) = T.count;
  return true;
}

void forgetCircles() {
  CircleTableRecord& T = CircleTable;
  if (T.count == 0) return;
  for (int i = 0; i < kCircleTableSlots; ++i) T.slot(i) = 0;
  T.count = 0;
}

// Offers a circle to the kept ones: a heap with the least critical on top,
// which a more critical circle replaces once `limit` are kept.
void offer(const CircleListEntry& c, int limit) {
  CircleListRecord& L = CircleList;
  ++L.evaluated;
  CircleListEntry* heap = L.entry.data();
  if (L.kept < limit) {
    heap[L.kept++] = c;
    std::push_heap(heap, heap + L.kept, moreCritical);
  } else if (L.kept > 0 && moreCritical(c, heap[0])) {
    std::pop_heap(heap, heap + L.kept, moreCritical);
    heap[L.kept - 1] = c;
    std::push_heap(heap, heap + L.kept, moreCritical);
  }
}

}  // namespace

bool collectCircleList(int rows) {
  CircleListRecord& L = CircleList;
  const int limit = std::clamp(rows, 0, kCircleListCapacity);
  L.evaluated = 0;
  L.kept = 0;
  forgetCircles();
  CircleListEntry c{};
  int records = 0;
  for (;;) {
    if (!readSlipCircleFileRecord(c.circle) || c.circle.tag < kEndOfList || c.circle.tag > kLastCircleTag) {
      noteSlipCircleFileDamaged();
      forgetCircles();
      return false;
    }
    if (c.circle.tag == kEndOfList) break;
    c.ordinal = ++records;
    // A circle evaluated again: its more critical evaluation counts, at the
    // place of the first.
    if (const int n = sameCircleCell(c.circle); n > 0) {
      CircleListEntry& kept = CircleTable.cell(n).best;
      if (moreCritical(c, kept)) kept.circle = c.circle;
      continue;
    }
    if (!keepNewCircle(c)) offer(c, limit);
  }
  for (int n = 1; n <= CircleTable.count; ++n) offer(CircleTable.cell(n).best, limit);
  forgetCircles();
  std::sort_heap(L.entry.data(), L.entry.data() + L.kept, moreCritical);
  return true;
}
