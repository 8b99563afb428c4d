/*
 * Reports a slope-check message, then sets the run's error state.
 */
#include "slope/slope_messages.h"

#include "model/messages/messages.h"
#include "model/records/program_control.h"

void raiseSlopeError(int number) {
  reportMessage(number);
  ProgramControl.programState = kStateError;
}
