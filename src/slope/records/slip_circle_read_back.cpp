/*
 * Defines the one global record of what the report read back.
 */
#include "slope/records/slip_circle_read_back.h"

SlipCircleReadBackRecord SlipCircleReadBack;
