/*
 * Common error exit: reports the message first, then sets the error state.
 */
#include "wall/wall_messages.h"

#include "model/messages/messages.h"
#include "model/records/program_control.h"

void raiseWallError(int number) {
  reportMessage(number);
  ProgramControl.programState = kStateError;
}
