/*
 * Single error exit of the bearing routines: reports the message, then sets the error state.
 */
#include "bearing/bearing_messages.h"

#include "model/messages/messages.h"
#include "model/records/program_control.h"

void raiseBearingError(int number) {
  reportMessage(number);
  ProgramControl.programState = kStateError;
}
