/*
 * Maps one element value to the message it breaks, with one function for each direction, by a
 * switch over the column. A column other than the six element-row columns gives 0.
 */
#include "model/input_rules/element_value_ranges.h"

#include "model/records/wall.h"

namespace {

// The widest values the catalogue file's fields hold (lmvael.dat).
constexpr float kMostElementsPerMetre = 99.99f;
constexpr float kLargestElementSize = 999.99f;  // B and H, cm
constexpr float kHeaviestElement = 99999.9f;    // G, kg
constexpr float kLargestVoidVolume = 9999.9f;   // V, litres
constexpr float kLargestFrictionCoefficient = 5.0f;

// H in cm: 1.5 gives message 5502, and 2.0 passes because the test is >=.
constexpr float kLowestElement = 2.0f;               // H, cm
constexpr float kLeastFrictionCoefficient = 0.001f;  // a row's joint

}  // namespace

int elementValueBelowLeast(int column, float value) {
  switch (column) {
    // The negated form makes NaN count as below: every comparison with NaN is false, so !(NaN > 0)
    // is true.
    case kRowElementCount: return !(value > 0.0f) ? kMsgElementCount : 0;
    case kRowWidth: return !(value > 0.0f) ? kMsgElementWidth : 0;
    case kRowHeight: return !(value >= kLowestElement) ? kMsgElementHeight : 0;
    case kRowWeight: return !(value > 0.0f) ? kMsgElementWeight : 0;
    case kRowVoidVolume: return value < 0.0f ? kMsgElementVoids : 0;
    case kRowFriction: return !(value >= kLeastFrictionCoefficient) ? kMsgRowFriction : 0;
    default: return 0;
  }
}

int elementValueBeyondMost(int column, float value) {
  switch (column) {
    // Example: 100 elements per metre gives !(100 <= 99.99), which is true, so 5570 is raised; NaN
    // raises it as well.
    case kRowElementCount: return !(value <= kMostElementsPerMetre) ? kMsgElementBeyondCatalogue : 0;
    case kRowWidth:
    // B and H share one field width of 999.99 cm.
    case kRowHeight: return !(value <= kLargestElementSize) ? kMsgElementBeyondCatalogue : 0;
    case kRowWeight: return !(value <= kHeaviestElement) ? kMsgElementBeyondCatalogue : 0;
    case kRowVoidVolume: return !(value <= kLargestVoidVolume) ? kMsgElementBeyondCatalogue : 0;
    case kRowFriction: return !(value <= kLargestFrictionCoefficient) ? kMsgFrictionCoefficientRange : 0;
    default: return 0;
  }
}
