// Message numbers of the input rules that the input check and the window
// share: the check raises them for a stored value, the window's tables show
// them when they refuse a typed one. Which of them are errors and which
// warnings stands in the message catalogue. The other numbers of the input
// check stand in report/input_check_messages.h, which includes these.
#pragma once

// An element value below its least (element_value_ranges.h).
constexpr int kMsgElementCount = 5500;   // elements per metre 0 or less
constexpr int kMsgElementWidth = 5501;   // width 0 or less
constexpr int kMsgElementHeight = 5502;  // height below 2 cm
constexpr int kMsgElementWeight = 5503;  // weight 0 or less
constexpr int kMsgElementVoids = 5504;   // void volume negative
constexpr int kMsgRowFriction = 5515;    // a friction coefficient below 0.001

// An element value beyond its largest.
constexpr int kMsgElementBeyondCatalogue = 5570;    // an element value wider than its catalogue field
constexpr int kMsgFrictionCoefficientRange = 5575;  // inner or outer friction coefficient above 5
