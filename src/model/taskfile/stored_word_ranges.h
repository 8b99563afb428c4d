// The values a task file may hold in its selectors and switches: the words
// that choose among a list (a wall type, a method, a design situation, a
// "ja"/"nein" choice, a report switch) and the counts that name rows. A value
// outside them is none the program writes, and the calculation would take it
// for another choice (slope method 5 as method 1, wall type 4 as no type) or
// read a text the database does not hold; the task file's reader refuses the
// file instead, naming the record, the field and the values it may hold.
//
// 0 stays accepted wherever a read or the input check gives it a meaning
// (a switch the reader turns into its default, a method or an end-wedge
// choice the check refuses with its own message when the check needs it).
// Words that no calculation or report reads (the reserved words) and
// numbers that are no choice (the scale of a figure, the grid divisions,
// which the input check bounds) have no entry here.
#pragma once

namespace taskfile {

// A stored word's field as a reader of the refusal sees it: its name and
// the group of the task it belongs to (UTF-8, for W()), and its values
// low..high.
struct StoredWordRange {
  const char* field;
  const char* group;
  int low;
  int high;
};

// Calculation switch n (1..20) of CalcOptions, groundwaterOn to
// earthResistance.
StoredWordRange calcSwitchRange(int n);
// Report switch n (1..60) of OutputOptions.
StoredWordRange reportSwitchRange(int n);
// The full-page word of report figure j (1..12).
StoredWordRange figureFullSizeRange();

// The single words, by what they choose.
StoredWordRange wallTypeRange();
StoredWordRange doubleRowsRange();
StoredWordRange loadFlagRange(const char* loadKind);
StoredWordRange minimumEarthPressureRange();
StoredWordRange endWedgesRange();
StoredWordRange variableLoadsRange();
StoredWordRange verticalEarthResistanceRange();
StoredWordRange bearingSituationRange();
StoredWordRange slopeMethodRange();
StoredWordRange slopeLoadCaseRange();
StoredWordRange inclinationFaceRange();
StoredWordRange slopeSituationRange();
StoredWordRange consequenceClassRange();

// True when `value` lies within `range`.
inline bool withinStoredRange(int value, const StoredWordRange& range) {
  return value >= range.low && value <= range.high;
}

}  // namespace taskfile
