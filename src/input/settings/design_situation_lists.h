// The design-situation lists of the "Nachweise" page and the initial partial
// safety factors of the chosen standard.
#pragma once

// The check whose design situations are listed: 2 bearing capacity, 3
// slope stability. Other values leave the lists alone.
constexpr int kSituationBearing = 2;
constexpr int kSituationSlope = 3;
// Mode 0 loads the standard's factors; mode 1 (bearing) only refills the list.
constexpr int kSituationLoadFactors = 0;
constexpr int kSituationListOnly = 1;

// Kind 2: unless mode is 1, the bearing user factors of PartialFactors take
// the values of the bearing method's standard for CalcOptions.designSituation
// (applyDesignSituationFactors, bearing/foundation_load.h) and the seven
// bearing factor entries show them; then, for a bearing method whose code has
// partial factors, the situation list gets the code's three entries and the
// caption of its label, and the entry of designSituation is selected (the
// global-safety code keeps what the list holds).
// Kind 3: PartialFactors takes the slope factors for CalcParameters.
// slopeMethod with its load-case class, design situation and consequence
// class (setPartialSafetyFactors, wall/partial_safety.h; mode passed on), the
// seven slope factor entries show them, and for a slope method with a
// national annex (SlopeAnnex) the situation list is refilled and CalcOptions.slopeDesignSituation selected.
// Every widget change is a tracked set (recorded for undo; the caller opens
// the undo group). Without widgets (a batch run) only the records change.
// Reports nothing.
void fillDesignSituationCombo(int kind, int mode);
