// The ranges the input check holds an element's values to, one value at a
// time: the values of the selected catalogue element and of every element
// row (count per metre, B and H in cm, G in kg, V in litres, and a row's
// friction coefficient). The input check (report/input_check_wall.cpp,
// input_check_ranges.cpp) raises their messages for the stored values; the
// element-row table of the window (input/wall/value_refusal.h) refuses a
// typed value outside them with the same message. Reads no record.
#pragma once

#include "model/input_rules/input_rule_messages.h"

// The message of element value `value` of column `column` (kRowElementCount
// .. kRowFriction, model/records/wall.h) below its least value: 5500 a count
// of 0 or less, 5501 B of 0 or less, 5502 H below 2 cm, 5503 G of 0 or less,
// 5504 V negative, 5515 a friction coefficient below 0.001 (a value that is
// no number counts as below, except for V); 0 when it is not below.
int elementValueBelowLeast(int column, float value);

// The message of the value beyond its largest: 5570 a count, B, H, G or V
// wider than its field of the catalogue file (99.99, 999.99 cm, 999.99 cm,
// 99999.9 kg, 9999.9 l), 5575 a friction coefficient above 5 (a value
// that is no number counts as beyond); 0 when it is not beyond.
int elementValueBeyondMost(int column, float value);
