#include "slope/fine_finish.h"

#include <algorithm>
#include <cmath>

#include "slope/centre_search_parts.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"

using namespace centresearch;

namespace {

// Whether the walk ends a and b lie in one valley (one row, closer than
// kFineValleyApart in both directions).
bool sameValley(const Seed& a, const Seed& b) {
  return a.row == b.row && std::fabs(a.x - b.x) < kFineValleyApart && std::fabs(a.y - b.y) < kFineValleyApart;
}

// The row of the memo's entry at the pass minimum's centre (the minimum is
// always an evaluated centre); -1 when the memo does not hold it.
int rowOfMinimum() {
  const int n = std::clamp(W.searchMemoCount, 0, kSearchMemoCapacity);
  for (int k = 1; k <= n; ++k)
    if (W.searchMemoX(k) == W.etaMinCentreX && W.searchMemoY(k) == W.etaMinCentreY &&
        W.searchMemoEta(k) == W.etaMin)
      return W.searchMemoRow(k);
  return -1;
}

// The grid of kFineGridStep about `c`, and a walk from its lowest centre
// when that is lower; `c` becomes the better end. False on the error state.
bool fineGrid(Search& s, Seed& c) {
  Seed low = c;
  for (int i = -kFineGridHalf; i <= kFineGridHalf; ++i) {
    for (int j = -kFineGridHalf; j <= kFineGridHalf; ++j) {
      Seed g = c;
      g.x = c.x + static_cast<float>(i) * kFineGridStep;
      g.y = c.y + static_cast<float>(j) * kFineGridStep;
      if (!evaluateAt(s, g.x, g.y, g.eta)) return false;
      if (safer(g.eta, low.eta)) low = g;
    }
  }
  if (!safer(low.eta, c.eta)) return true;
  if (!walkFrom(s, low, kFineGridStep, kFineLastStep)) return false;
  if (safer(low.eta, c.eta)) c = low;
  return true;
}

// The fine walk and grid about one valley. False on the error state.
bool closeValley(Search& s, Seed c) {
  s.row = c.row;
  if (!walkFrom(s, c, kFineFirstStep, kFineLastStep)) return false;
  return fineGrid(s, c);
}

// The close about the earlier pass's least circle (SlipCircleWork.
// searchOtherCase...), evaluated in this pass's case, unless it lies in the
// valley of this pass's minimum, which the close has just refined. False
// on the error state.
bool closeAboutOtherCase(Search& s) {
  if (W.searchOtherCaseRow < 0) return true;
  Seed c;
  c.row = W.searchOtherCaseRow;
  c.x = W.searchOtherCaseX;
  c.y = W.searchOtherCaseY;
  s.row = c.row;
  Seed least;
  least.row = rowOfMinimum();
  least.x = W.etaMinCentreX;
  least.y = W.etaMinCentreY;
  if (sameValley(least, c)) return true;
  if (!evaluateAt(s, c.x, c.y, c.eta)) return false;
  if (!(c.eta < kNone)) return true;
  return closeValley(s, c);
}

// Keeps the pass minimum's centre for the next pass over the field (none
// when the memo does not hold it).
void keepForOtherCase() {
  W.searchOtherCaseRow = rowOfMinimum();
  W.searchOtherCaseX = W.etaMinCentreX;
  W.searchOtherCaseY = W.etaMinCentreY;
}

}  // namespace

void centresearch::offerWalkEnd(Search& s, const Seed& c) {
  if (!(c.eta < kNone)) return;
  int slot = -1;
  for (int i = 0; i < kFineValleys && slot < 0; ++i)
    if (s.ends.kept[i].eta < kNone && sameValley(s.ends.kept[i], c)) slot = safer(c.eta, s.ends.kept[i].eta) ? i : kFineValleys;
  if (slot == kFineValleys) return;
  if (slot < 0) {
    slot = 0;
    for (int i = 1; i < kFineValleys; ++i)
      if (safer(s.ends.kept[slot].eta, s.ends.kept[i].eta)) slot = i;
    if (!safer(c.eta, s.ends.kept[slot].eta)) return;
  }
  s.ends.kept[slot] = c;
}

bool centresearch::finishFine(Search& s) {
  if (!(W.etaMin < kNone)) return true;
  Seed valleys[kFineValleys + 1];
  int n = 0;
  const int row = rowOfMinimum();
  if (row >= 0) {
    valleys[n].eta = W.etaMin;
    valleys[n].x = W.etaMinCentreX;
    valleys[n].y = W.etaMinCentreY;
    valleys[n].row = row;
    ++n;
  }
  const double limit = static_cast<double>(W.etaMin) * (1.0 + kFineValleyShare);
  for (const Seed& e : s.ends.kept) {
    if (!(e.eta < kNone) || static_cast<double>(e.eta) > limit) continue;
    if (n > 0 && sameValley(valleys[0], e)) continue;
    valleys[n++] = e;
  }
  for (int i = 0; i < n; ++i)
    if (!closeValley(s, valleys[i])) return false;
  if (!closeAboutOtherCase(s)) return false;
  keepForOtherCase();
  return true;
}
