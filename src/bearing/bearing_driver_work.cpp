/*
 * Defines the single bearing-check work record; clearing zeroes its bytes, which the
 * trivially-copyable assertion permits.
 */
#include "bearing/bearing_driver_work.h"

#include <cstring>
#include <type_traits>

BearingCheckWorkRecord BearingCheck;

static_assert(std::is_trivially_copyable_v<BearingCheckWorkRecord>, "a record is plain data");

void clearBearingCheckWork() { std::memset(static_cast<void*>(&BearingCheck), 0, sizeof BearingCheck); }
